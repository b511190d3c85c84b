#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

/// The colours of a portrait and of the picture behind it. Black leaves a picture as it is.
struct PortraitTints {
    Color3 front = kBlack;
    Color3 back = kBlack;

    bool operator==(const PortraitTints&) const = default;
};

/// One step of a story dialog.
struct DialogStep {
    enum class Side { Left, Right, Above };

    /// Empty for the narrator, and for a step in which the player acts.
    std::string speaker;
    std::string expression;
    PortraitTints tints;
    Side side = Side::Above;
    std::string text;
};

/// Reads four cells for each step: "name_expression", colours, side and text. Cells that the last step lacks count
/// as empty, and so does a colour that lacks a channel.
std::vector<DialogStep> parseDialogSteps(const std::vector<std::string>& cells);

/// A speaker's portrait. Some characters come in any colour, and some of those in two parts.
Sprite* makeCharacterSprite(const std::string& name, const std::string& expression, PortraitTints tints);

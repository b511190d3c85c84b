#pragma once

#include <string>

#include "engine/Engine.h"

/// White button lettering over its outline, centred on the node's position.
class OutlinedCaption : public Node {
public:
    OutlinedCaption(const std::string& text, float size, Color3 outlineColor, Size maxSize = {});

    void setText(const std::string& text);

private:
    Label* outline_;
    Label* letters_;
};

/// The green button in a gold mount that leads on from a celebration. The caption's size and its limit, if any, are
/// fractions of the button's.
Sprite* goldMountedButton(const std::string& caption, float captionSize, Callback onTap, float captionLimit = 0);

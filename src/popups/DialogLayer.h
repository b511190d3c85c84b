#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "model/GameManager.h"

class DialogDelegate;

/// Plays a scripted conversation over the screen it is added to. A step without a speaker can hand over to the
/// host, which lets the player act and then resumes the dialog.
class DialogLayer : public Layer {
public:
    enum class TextBoxPosition { Top, Bottom, UnderPortrait, TopNarrow, Automatic };

    /// For a box that may stand wherever its position puts it.
    static constexpr float kUnsetBoxY = std::numeric_limits<float>::min();

    /// `cells` holds four texts for each step: speaker, colours, side and text. Null when there are none.
    static DialogLayer* create(const std::vector<std::string>& cells, GameManager::DialogLocation location, int level,
                               DialogDelegate* delegate, TextBoxPosition position, float boxY, bool tappable,
                               int backgroundOpacity);

    void showNextDialog();
    void dialogDelegateHasCompletedInteraction();

    DialogDelegate* delegate = nullptr;
    /// When set, it runs at the end in place of the delegate's `dialogHasEnded`.
    Callback completionCallback;
    Node* textBox = nullptr;
    /// Where the box's centre lies when it stands in the bottom left corner.
    Vec2 boxCentre;
};

#pragma once

#include <deque>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "model/GameManager.h"
#include "popups/dialog/DialogStep.h"
#include "popups/dialog/SpeechBox.h"
#include "ui/GraphicsManager.h"

class DialogDelegate;

/// Plays a scripted conversation over the screen it is added to. A step without a speaker can hand over to the
/// host, which lets the player act and then resumes the dialog. It reports its end once and removes itself.
class DialogLayer : public Layer {
public:
    /// An automatic box stands at the bottom for a speaker, and under the narrator otherwise. A narrow box at the top
    /// never hands over to the host.
    enum class TextBoxPosition { Top, Bottom, UnderPortrait, TopNarrow, Automatic };

    /// For a box that may stand wherever its position puts it.
    static constexpr float kUnsetBoxY = std::numeric_limits<float>::min();

    /// `cells` holds four texts for each step: speaker, colours, side and text. Null when there are none.
    /// `boxY` is the height of the box's lower edge in the first step.
    static DialogLayer* create(const std::vector<std::string>& cells, GameManager::DialogLocation location, int level,
                               DialogDelegate* delegate, TextBoxPosition position, float boxY, bool tappable,
                               int backgroundOpacity);
    ~DialogLayer() override;

    /// Ends the dialog after its last step.
    void showNextDialog();
    /// Once its end has been reported, the layer only fades away.
    bool isOver() const { return endReported_; }
    void dialogDelegateHasCompletedInteraction();

    DialogDelegate* delegate = nullptr;
    /// When set, it runs at the end in place of the delegate's `dialogHasEnded`.
    Callback completionCallback;
    SpeechBox* textBox = nullptr;
    /// Where the box's centre lies when it stands in the bottom left corner.
    Vec2 boxCentre;

private:
    void build();
    void addSkipButton();
    void onTouchEnded(const Touch& touch);
    void skip();

    void beginInteraction();
    void changeSpeaker();
    void bringInSpeaker();
    void continueWithSameSpeaker();
    void moveToRequestedHeight(float boxY);
    void endDialog(bool skipped);
    void reportEnd(bool skipped);

    void setBoxPosition(TextBoxPosition position);
    void FadeCharacterIn(Sprite* portrait, Callback done);
    void FadeCharacterOut(Callback done);
    void showSkipButton(bool shown);
    void showHintIfTappable();
    bool takesTaps() const { return tappable_ && !inInteraction_; }

    SpritesheetGroups sheets_{kCommonSprites};
    std::deque<DialogStep> steps_;
    DialogStep current_{.speaker = "default"};
    GameManager::DialogLocation location_ = GameManager::DialogLocation::None;
    int level_ = 0;
    TextBoxPosition position_ = TextBoxPosition::Automatic;
    bool tappable_ = true;
    int backgroundOpacity_ = 0;
    float figureScale_ = 1;
    /// The part of that scale which comes from a short screen.
    float shrinkage_ = 1;

    /// The last speaker is still fading out, and the current step has yet to appear.
    bool changingSpeaker_ = false;
    bool inInteraction_ = false;
    bool ended_ = false;
    bool endReported_ = false;
    /// Takes the narrator and the box back from the height of the first step.
    std::optional<float> shiftBack_;

    ColorLayer* background_ = nullptr;
    MenuItem* skipButton_ = nullptr;
    Sprite* portrait_ = nullptr;
};

#pragma once

#include <string>

#include "engine/Engine.h"

/// The box that a story dialog speaks in. It pops open and shut, fades from one text to the next, points its tail
/// at the speaker and hints that a tap goes on. It starts shut.
class SpeechBox : public NineSlice {
public:
    static constexpr float kFadeSeconds = 0.35f;

    /// `openScale` is its scale while it is open, and `textSize` that of its text before this scale.
    SpeechBox(float openScale, float textSize);

    /// Of the full-width box while it is open.
    Size openSize() const { return fullSize_ * openScale_; }
    /// The room that it leaves at each side of the screen.
    float margin() const { return margin_; }

    /// Takes this share of the full width.
    void setWidthShare(float share);
    /// `x` is a fraction of the width.
    void showTail(float x, bool flipped);
    void hideTail() { tail_->setVisible(false); }

    void FadeBoxIn();
    void FadeBoxOut();
    bool isMoving() const { return actionCount() > 0; }

    /// A raised text leaves room for the hint.
    void setupNewLabel(const std::string& text, float wait, bool raised);
    /// Fades the text that is shown out first.
    void changeText(const std::string& text, bool raised);
    void showHint();
    void hideHint();

private:
    void animateContinueText();

    float openScale_;
    float textSize_;
    Size fullSize_;
    float margin_ = 0;
    Sprite* tail_ = nullptr;
    Label* hint_ = nullptr;
    float hintScale_ = 1;
    Label* label_ = nullptr;
};

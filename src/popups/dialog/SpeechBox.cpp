/*
 * Draws the speech box with its tail, text and "tap to continue" hint. The box starts transparent
 * and scaled to nothing; `FadeBoxIn` and `FadeBoxOut` animate the whole of it, while label and
 * hint run their own fades inside. A new text means a new label, laid out for the width set at
 * that moment, so `setWidthShare` belongs before `setupNewLabel`.
 */
#include "popups/dialog/SpeechBox.h"

#include "text/I18N.h"
#include "ui/CommonUIElements.h"

namespace {

constexpr float kQuickFade = SpeechBox::kFadeSeconds / 2;
constexpr int kZText = 3;
/// From the top of the box's picture down to the foot of the tail, which covers the rim.
constexpr float kTailDepth = 32;

// Runs from 0 to 1 but peaks at about 1.04 when t is near 0.66, so the box opens slightly too
// large and settles back.
float popOpen(float t) {
    const float x = t - 1;
    return 1 + x * x * (1.05f + 2.05f * x);
}

}  // namespace

SpeechBox::SpeechBox(float openScale, float textSize)
    : openScale_(openScale), textSize_(textSize), fullSize_(frameSize("dialog_textbox_ref")) {
    margin_ = (visibleSize().width - fullSize_.width) / 2;
    // Undoes the scale for the width alone: 900 at a scale of 0.75 is stored as 1200 and shows as
    // 900 again. The margin is taken before this, from the width as shown.
    fullSize_.width /= openScale;

    setFrame(Sprite::fromFile("dialog_textbox.png")->frame());
    setInsets(Insets::fractionOf(size(), 0.3f));
    setOpacity(0);
    setScale(0);

    tail_ = add(Sprite::fromFrame("dialog_textbox_tail"), {}, kAnchorBottom);
    hint_ = add(CommonUIElements::ruderLabel(LabelStyle::Solid, I18N::_x("tap to continue", "Dialog Layer, Hint Text"),
                                             0.125f * fullSize_.height, {kColorTan}),
                {});
    hint_->setOpacity(0);
    hintScale_ = hint_->scale();
    setWidthShare(1);
}

void SpeechBox::setWidthShare(float share) {
    setSize({share * fullSize_.width, fullSize_.height});
    // Uses the resting scale, because the hint may be in the middle of a pulse.
    const Size hint = hint_->size() * hintScale_;
    hint_->setPosition(width() - 1.5f * margin_ - hint.width / 2, 1.75f * margin_ + hint.height / 2);
}

void SpeechBox::showTail(float x, bool flipped) {
    tail_->setVisible(true);
    tail_->setFlippedX(flipped);
    tail_->setPosition(x * width(), height() - kTailDepth);
}

void SpeechBox::FadeBoxIn() {
    stopAllActions();
    run(together(sineInOut(fadeIn(kQuickFade)), eased(scaleTo(kFadeSeconds, openScale_), popOpen)));
}

void SpeechBox::FadeBoxOut() {
    stopAllActions();
    run(together(sequence(delay(kQuickFade), sineInOut(fadeOut(kQuickFade))), sineIn(scaleTo(kFadeSeconds, 0))));
}

void SpeechBox::setupNewLabel(const std::string& text, float wait, bool raised) {
    removeChild(std::exchange(label_, nullptr));
    if (text.empty()) return;

    const Rect area{1.25f * margin_, 1.75f * margin_, width() - 2.5f * margin_, height() - 4.25f * margin_};
    // Room for the hint. With a margin of 20, the text area's top rises by 10 and its height
    // shrinks by 10, so its foot ends 20 higher.
    const float raise = raised ? 0.5f * margin_ : 0;
    label_ = CommonUIElements::ruderLabel(LabelStyle::Solid, text, textSize_,
                                          {kColorBrown, {area.size.width, area.size.height - raise}});
    add(label_, {area.minX(), area.maxY() + raise}, kAnchorTopLeft, kZText);
    label_->setOpacity(0);
    label_->run(sequence(delay(wait), sineInOut(fadeIn(kFadeSeconds))));
}

void SpeechBox::changeText(const std::string& text, bool raised) {
    if (!label_) return setupNewLabel(text, 0, raised);
    // Also drops a change still waiting for its fade, so the latest text wins.
    label_->stopAllActions();
    label_->run(sequence(fadeOut(kQuickFade), call([this, text, raised] { setupNewLabel(text, 0, raised); })));
}

/// May follow `hideHint` at once: the hint has faded out before it comes back.
void SpeechBox::showHint() {
    hint_->run(sequence(delay(0.75f), sineInOut(fadeIn(2)), call([this] { animateContinueText(); })));
}

void SpeechBox::animateContinueText() {
    const auto pulse =
        sequence(sineInOut(scaleTo(0.375f, 1.075f * hintScale_)), sineInOut(scaleTo(0.375f, hintScale_)));
    // Two pulses of 0.75 seconds after a pause of 3.5 make a cycle of 5 seconds.
    hint_->run(forever(sequence(delay(3.5f), repeat(pulse, 2))));
}

void SpeechBox::hideHint() {
    hint_->stopAllActions();
    // The scale is reset after the fade, so a pulse cut short does not visibly jump.
    hint_->run(sequence(sineInOut(fadeOut(kFadeSeconds)), scaleTo(0, hintScale_)));
}

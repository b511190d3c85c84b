/*
 * Runs a dialog from a queue of steps. `showNextDialog` takes one step off and either swaps the
 * text in place or fades the old portrait out and brings in the next speaker from the callback of
 * that fade. A step without a speaker may pause the queue until the host reports back. When the
 * queue is empty or SKIP is pressed, `endDialog` fades everything, and `reportEnd` then tells the
 * owner and removes the layer. The flags `ended_`, `changingSpeaker_` and `inInteraction_` keep
 * taps and late calls from disturbing these phases.
 */
#include "popups/dialog/DialogLayer.h"

#include <cmath>

#include "popups/PopupParts.h"
#include "popups/dialog/DialogDelegate.h"
#include "ui/sound/SoundManager.h"

namespace {

using Side = DialogStep::Side;

constexpr float kFadeSeconds = SpeechBox::kFadeSeconds;
constexpr float kNarrowBoxShare = 0.75f;
constexpr float kRoomyAspect = 16.0f / 9;
constexpr Color3 kSkipTint{255, 42, 48};
constexpr int kZBackground = -1;
constexpr int kZBox = 1;

// Any location other than the first two, None included, is logged as "post-level".
const char* locationName(GameManager::DialogLocation location) {
    if (location == GameManager::DialogLocation::PreLevel) return "pre-level";
    return location == GameManager::DialogLocation::Level ? "level" : "post-level";
}

void fadeAnew(Node* node, int opacity) {
    // Without the stop, an earlier fade would go on pulling the opacity towards its own target. It
    // also ends whatever else the node was running.
    node->stopAllActions();
    node->run(sineInOut(fadeTo(kFadeSeconds, opacity)));
}

}  // namespace

DialogLayer* DialogLayer::create(const std::vector<std::string>& cells, GameManager::DialogLocation location, int level,
                                 DialogDelegate* delegate, TextBoxPosition position, float boxY, bool tappable,
                                 int backgroundOpacity) {
    if (cells.empty()) return nullptr;
    auto* dialog = make<DialogLayer>();
    const std::vector<DialogStep> steps = parseDialogSteps(cells);
    dialog->steps_.assign(steps.begin(), steps.end());
    dialog->location_ = location;
    dialog->level_ = level;
    dialog->delegate = delegate;
    dialog->position_ = position;
    dialog->tappable_ = tappable;
    dialog->backgroundOpacity_ = backgroundOpacity;

    // The order matters: the first step needs the box, background and button that `build` makes,
    // and the requested height is measured from where that step has put the box.
    dialog->build();
    dialog->showNextDialog();
    // The unset value is the smallest positive normal float, not the most negative one, so zero
    // and negative heights count as real requests.
    if (boxY != kUnsetBoxY) dialog->moveToRequestedHeight(boxY);
    return dialog;
}

/// Portraits are large, so they are let go as soon as this layer's children are.
DialogLayer::~DialogLayer() {
    // Posted, because the children still exist while this body runs and would keep their textures
    // in use. The callback captures nothing, as the layer is gone by the time it runs.
    director().post([] { textureCache().removeUnused(); });
}

void DialogLayer::build() {
    // The fourth root dampens the factor: 16 enlarges the figures only twofold.
    const float physicalScale = std::pow(GameManager::getInstance()->getPhysicalScalingFactor(), 0.25f);
    // On a short screen the cat's box would hide the very cells that she talks about.
    const bool overBoard = location_ == GameManager::DialogLocation::Level && position_ == TextBoxPosition::Automatic;
    // A screen 900 wide and 1200 high gives 1200 / 1600 = 0.75; one of 16:9 or taller stays at 1.
    shrinkage_ = overBoard ? std::min(1.0f, height() / (kRoomyAspect * width())) : 1;
    figureScale_ = physicalScale * shrinkage_;
    background_ = add(ColorLayer::create({kBlack, 0}), {}, kZBackground);
    fadeAnew(background_, backgroundOpacity_);
    textBox = add(make<SpeechBox>(figureScale_, 0.07f * width() * physicalScale), {}, kZBox);
    boxCentre = textBox->openSize().center() + Vec2{textBox->margin(), 0};
    addSkipButton();
    setTouchListener({.began = [this](const Touch&) { return takesTaps(); },
                      .ended = [this](const Touch& touch) { onTouchEnded(touch); }});
}

void DialogLayer::addSkipButton() {
    skipButton_ = CommonUIElements::button(kButtonSmall, _x("SKIP", "Dialog Layer, Click to Dismiss Dialog Layer"),
                                           [this] { skip(); }, {.tint = kSkipTint});
    skipButton_->setScale(1.25f * figureScale_);
    skipButton_->setOpacity(0);
    addButton(this, skipButton_, at(1, 1) - skipButton_->at(0.1f, 0.15f), kAnchorTopRight, kZBox);
    showSkipButton(true);
}

void DialogLayer::onTouchEnded(const Touch& touch) {
    // A tap that narrowly misses SKIP does not turn the page.
    const Rect button = skipButton_->worldBox();
    // The guarded zone reaches half a button further left and down. A button of 100 by 40 at (500,
    // 900) guards everything right of 450 and above 880. Once SKIP is disabled, the zone turns
    // pages like the rest of the screen.
    const Vec2 corner = button.origin - button.size.center();
    if (skipButton_->isEnabled() && touch.location.x >= corner.x && touch.location.y >= corner.y) return;
    if (ended_ || changingSpeaker_ || textBox->isMoving()) return;
    SoundManager::playEffect(kSoundButtonConfirm);
    showNextDialog();
}

// Has no check of its own against a second call; it relies on `endDialog` disabling the button.
void DialogLayer::skip() {
    auto* game = GameManager::getInstance();
    game->setSkippedDialogs(game->getSkippedDialogs() + 1);
    endDialog(true);
}

// The steps.

void DialogLayer::showNextDialog() {
    if (ended_) return;
    // The last step stays on screen until the next call, which finds the queue empty and ends the
    // dialog.
    if (steps_.empty()) return endDialog(false);

    const DialogStep previous = std::exchange(current_, std::move(steps_.front()));
    steps_.pop_front();
    // Comes before the step is shown, because `inInteraction_` decides whether its text leaves
    // room for the hint and whether taps count.
    if (current_.speaker.empty() && position_ != TextBoxPosition::TopNarrow) beginInteraction();

    const bool sameSpeaker =
        current_.speaker == previous.speaker && current_.tints == previous.tints && current_.side == previous.side;
    // A new expression alone does not count as a new speaker. During a change the old portrait is
    // still on stage, so even an equal speaker must go through the change again; the restarted
    // fade then brings in the latest step.
    sameSpeaker && !changingSpeaker_ ? continueWithSameSpeaker() : changeSpeaker();
    if (steps_.empty()) showSkipButton(false);
}

void DialogLayer::beginInteraction() {
    fadeAnew(background_, 0);
    showSkipButton(false);
    // Without a host, or when it declines, the flag stays false and the step is read like any
    // other line.
    inInteraction_ = delegate && delegate->dialogDelegateStartInteraction(this);
}

void DialogLayer::dialogDelegateHasCompletedInteraction() {
    if (ended_) return;
    inInteraction_ = false;
    fadeAnew(background_, backgroundOpacity_);
    // SKIP and the background come back before the next step starts, since that step may be the
    // last one or another interaction and hide them again.
    showSkipButton(true);
    showNextDialog();
}

void DialogLayer::changeSpeaker() {
    // Set before the fade starts: without a portrait `FadeCharacterOut` calls back at once, and
    // that callback clears the flag.
    changingSpeaker_ = true;
    textBox->FadeBoxOut();
    textBox->hideHint();
    FadeCharacterOut([this] { bringInSpeaker(); });
}

void DialogLayer::bringInSpeaker() {
    changingSpeaker_ = false;
    removeChild(std::exchange(portrait_, nullptr));

    const bool hasText = !current_.text.empty();
    auto place = TextBoxPosition::Bottom;
    if (!current_.speaker.empty()) {
        FadeCharacterIn(makeCharacterSprite(current_.speaker, current_.expression, current_.tints),
                        [this] { showHintIfTappable(); });
    } else if (position_ == TextBoxPosition::Automatic && hasText) {
        FadeCharacterIn(Sprite::fromFile("profile_cat.png"), {});
        place = TextBoxPosition::UnderPortrait;
    } else if (position_ == TextBoxPosition::TopNarrow) {
        textBox->showHint();
    }
    // Follows the portrait, because a box under it is placed by the portrait's lower edge and the
    // tail depends on whether there is one.
    setBoxPosition(position_ == TextBoxPosition::Automatic ? place : position_);

    if (!hasText) return;
    textBox->setupNewLabel(current_.text, kFadeSeconds, !inInteraction_);
    textBox->FadeBoxIn();
}

void DialogLayer::continueWithSameSpeaker() {
    textBox->changeText(current_.text, !inInteraction_);
    textBox->hideHint();
    showHintIfTappable();
    if (!portrait_) return;

    if (!current_.speaker.empty()) {
        Sprite* old =
            std::exchange(portrait_, makeCharacterSprite(current_.speaker, current_.expression, current_.tints));
        // The new picture takes over the old one's place and both scales, so a mirrored portrait
        // stays mirrored, and it appears without a fade.
        add(portrait_, old->position(), old->anchor())->setScale(old->scaleX(), old->scaleY());
        // The exchange empties the shift, so the narrator and the box slide back only once, the
        // box starting 0.2 seconds later.
        removeChild(old);
    } else if (const auto shift = std::exchange(shiftBack_, {})) {
        portrait_->run(sineInOut(moveBy(1.2f, {0, *shift})));
        textBox->run(sequence(delay(0.2f), sineInOut(moveBy(1.2f, {0, *shift}))));
    }
}

void DialogLayer::moveToRequestedHeight(float boxY) {
    // Uses the open size, as the box is still scaled to nothing when the first step has just
    // begun. With its centre at 300 and an open height of 200, the lower edge is at 200; asking
    // for 500 lifts box and portrait by 300 and stores -300 for the way back.
    const float shift = boxY - (textBox->y() - textBox->openSize().height / 2);
    textBox->setY(textBox->y() + shift);
    if (portrait_) portrait_->setY(portrait_->y() + shift);
    shiftBack_ = -shift;
}

void DialogLayer::endDialog(bool skipped) {
    // Set first, so that taps, `showNextDialog` and a late answer from the host do nothing while
    // the portrait fades.
    ended_ = true;
    fadeAnew(background_, 0);
    showSkipButton(false);
    textBox->FadeBoxOut();
    FadeCharacterOut([this, skipped] { reportEnd(skipped); });
    if (level_ < 1) return;
    SDKHelper::logEvent("Dialog Shown", {{"level", std::to_string(level_)},
                                         {"location", locationName(location_)},
                                         {"state", skipped ? "skipped" : "not skipped"}});
}

void DialogLayer::reportEnd(bool skipped) {
    // Set before the owner is told, so `isOver` is already true inside its callback.
    endReported_ = true;
    if (completionCallback) {
        completionCallback();
    } else if (delegate) {
        delegate->dialogHasEnded(level_, location_, skipped);
    }
    removeTouchListener();
    run(sequence(sineInOut(fadeOut(1)), removeSelf()));
}

// The stage.

void DialogLayer::setBoxPosition(TextBoxPosition position) {
    const bool underPortrait = position == TextBoxPosition::UnderPortrait;
    const bool topNarrow = position == TextBoxPosition::TopNarrow;
    // The width comes first, since `showTail` places the tail by a share of the box's current
    // width.
    textBox->setWidthShare(underPortrait || topNarrow ? kNarrowBoxShare : 1);

    if (underPortrait && portrait_) {
        textBox->setPosition(width() / 2, bottomOf(portrait_) - 0.4f * shrinkage_ * textBox->height());
    } else if (underPortrait) {
        textBox->setPosition(boxCentre + Vec2{0.25f * textBox->height(), height() / 2});
    } else {
        textBox->setPosition(topNarrow || position == TextBoxPosition::Top ? at(1, 1) - boxCentre : boxCentre);
    }

    const float tailInset = underPortrait ? 0.125f : 0.33f;
    if (portrait_) {
        const bool left = current_.side == Side::Left;
        textBox->showTail(left ? tailInset : 1 - tailInset, !left);
    } else if (topNarrow) {
        textBox->showTail(1 - tailInset, false);
    } else {
        textBox->hideTail();
    }
}

/// Portraits face right, so those at the right edge are mirrored.
void DialogLayer::FadeCharacterIn(Sprite* portrait, Callback done) {
    const bool left = current_.side == Side::Left;
    // A negative scale turns the portrait over its left anchor, so it must start at the right edge
    // to extend leftwards into the screen.
    portrait_ = add(portrait, {left ? 0 : width(), 0}, kAnchorBottomLeft);
    portrait->setScale(left ? figureScale_ : -figureScale_, figureScale_);
    if (current_.side == Side::Above) {
        // The share of the portrait's height left free above it: at scale 1, a portrait 400 high
        // hangs 80 below the top, or 56 in level 1.
        const float drop = level_ == 1 ? 0.14f : 0.2f;
        portrait->setAnchor(kAnchorTopLeft);
        portrait->setPosition(width() - (1 - shrinkage_) * portrait->width() / 2,
                              height() - drop * figureScale_ * portrait->height());
    }
    portrait->setOpacity(0);
    portrait->run(sequence(sineInOut(fadeIn(kFadeSeconds)), call(std::move(done))));
}

/// Whatever was to follow an earlier fade no longer does.
void DialogLayer::FadeCharacterOut(Callback done) {
    if (!portrait_) return done();
    portrait_->stopAllActions();
    portrait_->run(sequence(sineInOut(fadeOut(kFadeSeconds)), call(std::move(done))));
}

/// A hidden SKIP takes no taps.
void DialogLayer::showSkipButton(bool shown) {
    skipButton_->setEnabled(shown);
    fadeAnew(skipButton_, shown ? kOpaque : 0);
}

void DialogLayer::showHintIfTappable() {
    if (takesTaps()) textBox->showHint();
}

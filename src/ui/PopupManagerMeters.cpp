/*
 * Hangs the gems and lives meters on the popup shroud, so the shroud must exist before one is
 * added. The gems meter fades in and stays until it is removed, while a lives meter drops in from
 * above the screen, plays its part and lifts itself out again.
 */
#include "model/GameManager.h"
#include "ui/EaseActions.h"
#include "ui/PopupManager.h"
#include "ui/PopupMotion.h"
#include "ui/widgets/Meter.h"

namespace {

constexpr int kMeterFadeTag = 10;

/// How far below the top of the screen the meters stand.
float meterMargin() {
    return visibleSize().width * 0.1f;
}

Action* meterDrop() {
    // A meter starts one margin above the top edge and ends one below it, hence twice the margin.
    // On a screen 640 wide the margin is 64: it goes from +64 to -64, and the lift takes the same
    // 128 back.
    return gentleBackOut(moveBy(kPopupFlightSeconds, {0, -2 * meterMargin()}));
}

Action* meterLift() {
    return sequence(sineInOut(moveBy(kPopupFlightSeconds, {0, 2 * meterMargin()})), removeSelf());
}

}  // namespace

void PopupManager::addGemsMeter() {
    if (gemsMeter_) return;
    GameManager* game = GameManager::getInstance();
    gemsMeter_ = Meter::create(Meter::Type::Gems, game->getWallet(), game);
    shroud_->add(gemsMeter_.get(), shroud_->at(0.96f, 1) - Vec2{gemsMeter_->width() / 2, meterMargin()});
    gemsMeter_->setOpacity(0);
    gemsMeter_->run(sineInOut(fadeIn(kPopupFadeSeconds)), kMeterFadeTag);
}

void PopupManager::removeGemsMeter() {
    if (!gemsMeter_) return;
    // The meter is still on screen while it fades, so its plus button is switched off first.
    gemsMeter_->plusMenu()->setEnabled(false);
    // A fade-in may still be running under this tag, and would work against the fade-out over the
    // same opacity.
    gemsMeter_->stopActions(kMeterFadeTag);
    gemsMeter_->run(sequence(sineInOut(fadeOut(kPopupFadeSeconds)), removeSelf()), kMeterFadeTag);
    // Letting go now, not after the fade, allows addGemsMeter to build a new meter straight away.
    gemsMeter_.reset();
}

void PopupManager::showDecrementLivesMeter(int lives) {
    Meter* meter = addLivesMeter(lives);
    // The lift is started by the callback given to animateDecrement, not by the sequence, so it
    // waits for the countdown however long that takes.
    meter->run(sequence(meterDrop(), call([meter] { meter->animateDecrement([meter] { meter->run(meterLift()); }); })));
}

void PopupManager::showInfinityLivesMeter() {
    addLivesMeter(Meter::kUnlimitedLives)->run(sequence(meterDrop(), meterLift()));
}

/// Just above the screen.
Meter* PopupManager::addLivesMeter(int lives) {
    Meter* meter = Meter::create(Meter::Type::Lives, lives);
    meter->plusMenu()->setEnabled(false);
    livesMeter_ = meter;
    return shroud_->add(meter, shroud_->at(0.05f, 1) + Vec2{meter->width() / 2, meterMargin()});
}

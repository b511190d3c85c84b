/*
 * Keeps the button in step with the collection by means of a check that schedules its own
 * successor. Each check stops the running animations, starts those for the present state and, if a
 * prize is pending, books the next check.
 */
#include "screens/map/widgets/CharacterCollectionButton.h"

#include "model/GameManager.h"

bool CharacterCollectionButton::init() {
    addBase("collection_mapicon_base");
    figures_ = {addFigure("collection_mapicon_cat", 0.5f, 3), addFigure("collection_mapicon_bear", 0.5f, 2),
                addFigure("collection_mapicon_puff", 0.5f, 1)};
    alert_ = addAlert(alertPosition());
    updateCollectionStatus();
    return true;
}

void CharacterCollectionButton::updateCollectionStatus() {
    const GameManager::CharactersNews news = GameManager::getInstance()->getCharactersNews();
    // Pulses run for ever, so without the stops each check would lay another set over the last.
    alert_->stopAllActions();
    for (Sprite* figure : figures_) figure->stopAllActions();
    news.news ? showNews() : calmDown();

    constexpr char kRecheck[] = "reschedule the exclamation check";
    // A check may also come from outside, so the one already booked is dropped first. That way at
    // most one is waiting. The extra second puts it just past the moment the prize falls due.
    unschedule(kRecheck);
    if (news.secondsToNextPrize == GameManager::kNoPrizePending) return;
    scheduleOnce(kRecheck, static_cast<float>(news.secondsToNextPrize) + 1, [this] { updateCollectionStatus(); });
}

void CharacterCollectionButton::showNews() {
    // An earlier bob may have been stopped halfway.
    alert_->setPosition(alertPosition());
    raiseAlert(alert_);
    // The figures swell half a second apart, at 0, 0.5 and 1 s. They share one cycle length and so
    // keep that order.
    for (std::size_t i = 0; i < figures_.size(); ++i) figures_[i]->run(pulse(0.5f * i, 11.0f / 3));
}

void CharacterCollectionButton::calmDown() {
    constexpr float kSeconds = 1.0f / 6;
    alert_->run(together(fadeOut(kSeconds), backIn(scaleTo(kSeconds, 0))));
    // A figure stopped in the middle of a swell would otherwise stay enlarged.
    for (Sprite* figure : figures_) figure->run(scaleTo(kSeconds, 1));
}

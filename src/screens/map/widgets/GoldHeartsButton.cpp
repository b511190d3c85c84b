/*
 * Shows the count of golden hearts and flies in a newly won one. The inventory already includes
 * that heart, so `init` leaves it out of the text and the landing in `animateNewHeart` reads the
 * full number. Both the landing and a regular timer play the same heart animation.
 */
#include "screens/map/widgets/GoldHeartsButton.h"

#include "model/Constants.h"
#include "model/GameManager.h"
#include "ui/CommonUIElements.h"

namespace {

std::string countText(int hearts) {
    return std::to_string(hearts) + "/" + std::to_string(kGoldHeartsForChests);
}

}  // namespace

bool GoldHeartsButton::init() {
    const GameManager* game = GameManager::getInstance();
    // With 3 hearts in the inventory, one of them new, the text starts with 2.
    const int hearts = game->getGoldHeartInventory() - (game->newGoldHeartLevel > 0 ? 1 : 0);
    Sprite* backdrop = addBase("doorminigame_map_backdrop");
    heart_ = add(Sprite::fromFrame("doorminigame_map_gheart_inactive"), center());
    count_ = backdrop->add(CommonUIElements::ruderLabel(LabelStyle::GemsNumbers, countText(hearts), 0.5f * height(),
                                                        {.maxSize = Size{0.9f, 0.4f} * width()}),
                           Vec2{0.5f, 0.325f} * width());
    if (hearts >= kGoldHeartsForChests) schedule("regular animations", 10, [this] { animateHeart(); });
    return true;
}

void GoldHeartsButton::animateHeart() {
    // The timer and a landing can coincide. The second request is dropped so that the frames do
    // not start over midway.
    if (heart_->actionCount() > 0) return;
    heart_->run(playFrames("doorminigame_map_gheart_active", 1, 12, 0.1f, AfterFrames::RestoreOriginal));
}

void GoldHeartsButton::animateNewHeart(Vec2 position, Size size, Callback done) {
    // The position is a corner in the world, so half the size is added before it is turned into
    // the widget's own coordinates.
    const Vec2 start = toLocal(position + size.center());
    auto* heart = add(Sprite::fromFrame("doorminigame_gheart_main"), start, -1);
    heart->setScale(size.height / heart->height());
    const Vec2 lift{0, boxHeight()};
    const auto land = [this] {
        count_->setText(countText(GameManager::getInstance()->getGoldHeartInventory()));
        animateHeart();
    };
    // The flying heart is hidden on landing but not removed, because its own sequence still has to
    // call `done`. That happens 4 s after the start: 2 s of flight and 2 s in which the new count
    // can be seen.
    heart->run(sequence(sineInOut(bezierTo(2, start + lift, center() + lift, center())), hide(), call(land), delay(2),
                        call(std::move(done)), removeSelf()));
}

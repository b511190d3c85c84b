/*
 * Plays the map's entrance when a new level has been unlocked, together with the gift of a chest
 * if that level has one. `unlockLatestLevel` starts the map's animation, whose callback either
 * finishes at once or goes through `deliverChestGift`, which flies the gift and then opens its
 * popup. Both paths call `moveOntoUnlockedLevel` before `finishUnlock`, so the saved level has
 * moved on before the next entrance action starts. `chestReward` picks the path and is read again
 * when the popup opens, so it has to keep its value until then.
 */
#include "model/storage/SavedState.h"
#include "popups/CommonPopups.h"
#include "screens/map/MapLayer.h"
#include "screens/map/MenuLayer.h"
#include "ui/CommonUIElements.h"

namespace {

using Reward = GameManager::RewardContent;
using GiftType = CommonPopups::SuppliesPopupType;

/// The first chest of the map holds these on top of its gift.
constexpr int kFirstChestGems = 10;
// Shared by the arc, the growth and the sideways drift in `flyGift`, so that all three end
// together.
constexpr float kFlightSeconds = 1.5f;

std::string giftIcon(const Reward& reward) {
    if (reward.kind == Reward::Kind::Gems) return kGemIcon;
    if (reward.kind == Reward::Kind::Lives) return kLifeIcon;
    return BoosterManager::boosterIconFile(reward.boosterType);
}

// A booster counts as new only if this very level unlocks it and the player has no record of it. A
// booster unlocked at level 12 that comes out of a chest at level 20 is therefore a plain free
// booster.
GiftType giftType(const Reward& reward, int level) {
    if (reward.kind == Reward::Kind::Gems) return GiftType::FreeGems;
    if (reward.kind == Reward::Kind::Lives) return GiftType::FreeLives;
    const BoosterManager* boosters = BoosterManager::getInstance();
    const auto unlock = boosters->unlockLevels.find(reward.boosterType);
    const bool unlocksHere = unlock != boosters->unlockLevels.end() && unlock->second == level;
    return unlocksHere && !boosters->boosterHasRecord(reward.boosterType) ? GiftType::NewBooster
                                                                          : GiftType::FreeBooster;
}

// The list starts at level 1, hence the added one: with {false, false, true} the first chest is
// found at index 2, which is level 3.
bool isFirstChestLevel(int level) {
    const std::vector<bool> chests = GameManager::getInstance()->getTreasureChestLevels();
    return std::ranges::find(chests, true) - chests.begin() + 1 == level;
}

void addBursts(Node* screen, Vec2 position, float width) {
    for (const char* file : {"Particles/DivuvovorStars.plist", "Particles/DivuvovorSquares.plist"}) {
        auto* burst = screen->add(ParticleSystem::fromFile(file)->removeWhenFinished(), position);
        // A file without horizontal spread would cause a division by zero, so it keeps its own
        // scale. Otherwise the variance, which reaches to either side, is stretched to half the
        // width: a width of 80 and a variance of 20 give a scale of 2.
        const float spread = burst->config().sourceX.variance;
        if (spread > 0) burst->setScale(0.5f * width / spread);
    }
}

}  // namespace

// The result tells the caller whether an animation is under way. `entranceBusy` then stays set
// until `finishUnlock`, which with a gift means until the popup reports back.
bool MenuLayer::unlockLatestLevel() {
    entranceBusy = mapLayer->animateLevelUnlock([this](Vec2 chestCenter, Size chestSize) {
        if (chestReward.kind != Reward::Kind::None) return deliverChestGift(chestCenter, chestSize);
        moveOntoUnlockedLevel();
        finishUnlock();
    });
    return entranceBusy;
}

/// The new level becomes the last one in the flush that ends the unlock. Before it, a restart would tell the story of
/// a level that has not been played.
void MenuLayer::moveOntoUnlockedLevel() {
    GameManager* game = GameManager::getInstance();
    const saved::Together levelAndUnlock;
    game->setLastLevel(game->getLatestLevel(), false);
    game->takeLevelUnlock();
}

void MenuLayer::deliverChestGift(Vec2 chestCenter, Size chestSize) {
    const int level = GameManager::getInstance()->getLatestLevel();
    const bool withGems = isFirstChestLevel(level);
    // The flight is only for show and credits nothing. The popup does not wait for its end: it
    // opens after 1.525 s, while the arc lasts from 0.4 s to 1.9 s.
    flyGift(Sprite::fromFrame(giftIcon(chestReward)), withGems, chestCenter, chestSize);
    scheduleOnce("Open gift supplies popup", 1.525f, [this, level, withGems] {
        // Until the gift is credited the unlock stays pending, so that a game closed during the flight gives it later.
        const saved::Together withTheGift;
        moveOntoUnlockedLevel();
        // This call has to stay within the scope of `withTheGift`, or the unlock could be stored
        // as done apart from the gift. The callback is wrapped in `whileAlive` because the popup
        // may outlast this menu.
        CommonPopups::showSupplies(giftType(chestReward, level), CommonPopups::SuppliesPopupLocation::MapMenu,
                                   chestReward.boosterType, chestReward.amount,
                                   whileAlive(this, [this](bool) { finishUnlock(); }), withGems ? "gem" : "",
                                   withGems ? kFirstChestGems : 0);
    });
}

/// The gift rises out of the chest and arcs to where its popup will be.
void MenuLayer::flyGift(Sprite* icon, bool withGem, Vec2 chestCenter, Size chestSize) {
    const Vec2 start = toLocal(chestCenter);
    auto* gift = add(Node::create(), start);
    gift->addChild(icon);
    // The icon starts at half the height of the chest. For a chest of 120 and an icon of 40 the
    // scale is 1.5, and the flight then enlarges it by half again.
    gift->setScale(0.5f * chestSize.height / icon->height());
    // The fades run on the parent node, so without cascading the icon and the gem would stay fully
    // visible.
    gift->setCascadeOpacity(true);
    gift->setOpacity(0);
    addBursts(this, start, icon->width() * gift->scale());

    const Vec2 end = at(0.5f, 2.0f / 3);
    // Both control points of the curve lie straight above its ends, so the gift leaves upwards and
    // comes down onto its goal.
    const Vec2 lift{0, width() / 4};
    gift->run(sequence(sineInOut(fadeIn(0.2f)), delay(0.2f),
                       together(sineInOut(scaleBy(kFlightSeconds, 1.5f)),
                                sineInOut(bezierTo(kFlightSeconds, start + lift, end + lift, end))),
                       sineInOut(fadeOut(0.2f)), removeSelf()));
    if (!withGem) return;

    auto* gem = gift->add(Sprite::fromFrame(kGemIcon), {}, -1);
    gem->setScale(1.25f);
    const Vec2 apart{0.6f * icon->width(), 0};
    // The 0.4 s are the fade-in plus the pause of the parent, so the two pictures part just as the
    // arc begins. They end 1.2 icon widths apart, measured in the scaled space of the gift.
    icon->run(sequence(delay(0.4f), sineInOut(moveBy(kFlightSeconds, -apart))));
    gem->run(sequence(delay(0.4f), sineInOut(moveBy(kFlightSeconds, apart))));
}

void MenuLayer::finishUnlock() {
    entranceBusy = false;
    nextEntranceAction();
}

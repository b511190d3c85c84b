// What the chests may hold.

#include "model/GameManager.h"
#include "screens/minigame/DoorMinigameLayer.h"
#include "text/I18N.h"
#include "ui/CommonUIElements.h"

namespace {

using Booster = BoosterManager::Type;
using PrizeInfo = DoorMinigameLayer::PrizeInfo;

// The chance applies to each draw, not to a whole turn.
constexpr float kBigPrizeChance = 0.25f;
// Both counts must match their enums, whose values run from 0 without gaps, because drawFrom casts
// 0 to count - 1 into prizes.
constexpr int kSmallPrizeCount = 5;
constexpr int kBigPrizeCount = 4;

/// Takes one prize out of the bag, which is filled and shuffled when it is empty.
template <class Prize>
Prize drawFrom(std::vector<Prize>& bag, int count) {
    // A prize cannot come up again until its bag has run out. The refill can bring back one that
    // was drawn just before.
    if (bag.empty()) {
        for (int value = 0; value < count; ++value) bag.push_back(static_cast<Prize>(value));
        rng().shuffle(bag);
    }
    const Prize prize = bag.front();
    bag.erase(bag.begin());
    return prize;
}

using Reward = GameManager::RewardContent;

Reward boosters(Booster type, int amount) {
    return {amount, BoosterManager::boosterTypeToKey(type)};
}

// The switch has no default, so a compiler can warn when a new kind is not handled.
std::string iconOf(const Reward& reward) {
    switch (reward.kind) {
        case Reward::Kind::Gems: return kGemIcon;
        case Reward::Kind::Lives: return kLifeIcon;
        case Reward::Kind::Booster:
        case Reward::Kind::None: return BoosterManager::boosterIconFile(reward.boosterType);
    }
    return {};
}

}  // namespace

// The description is translated here, and its English words are part of the lookup key, so
// rewording one loses its translation. The icon stays null until revealPrize creates it.
PrizeInfo DoorMinigameLayer::makePrize(const char* description, const Reward& reward) {
    return {.iconFrame = iconOf(reward),
            .description = I18N::_x(description, "Mini Game Prize Description"),
            .amount = reward.amount,
            .reward = reward,
            .award = [this, reward] {
                GameManager* game = GameManager::getInstance();
                if (reward.kind == Reward::Kind::Lives) {
                    // The lives are read before the reward is credited, so that the meter starts
                    // from the old count: 3 lives and a prize of 10 run from 3 to 13.
                    const int lives = game->getLives();
                    animateMeter(Meter::Type::Lives, lives, lives + reward.amount);
                }
                game->creditReward(reward);
                game->logGameCenterSource(reward);
            }};
}

// With both bags full, a certain small prize has a chance of 0.75 / 5 = 15%, a certain big one
// 0.25 / 4 = 6.25%.
PrizeInfo DoorMinigameLayer::generatePrize() {
    if (rng().fraction() < kBigPrizeChance) return getBigPrize(drawFrom(bigPrizeBag, kBigPrizeCount));
    return getSmallPrize(drawFrom(smallPrizeBag, kSmallPrizeCount));
}

// The amount stands both in the words and in the reward, and the two must be changed together. An
// amount of 1 shows no count on the icon.
PrizeInfo DoorMinigameLayer::getSmallPrize(SmallPrize prize) {
    switch (prize) {
        case SmallPrize::SweetStripesBooster:
            return makePrize("a Sweet Stripes booster", boosters(Booster::Stripes, 1));
        case SmallPrize::BurstBombsBooster: return makePrize("a Burst Bombs booster", boosters(Booster::Bombs, 1));
        case SmallPrize::ExtraMovesBooster: return makePrize("an Extra Moves booster", boosters(Booster::Geletime, 1));
        case SmallPrize::FiveGems: return makePrize("five gems", {5, "gems"});
        case SmallPrize::ThreeLives: return makePrize("three extra lives", {3, "lives"});
    }
    return {};
}

PrizeInfo DoorMinigameLayer::getBigPrize(BigPrize prize) {
    switch (prize) {
        case BigPrize::FifteenGems: return makePrize("fifteen gems", {15, "gems"});
        case BigPrize::TenLives: return makePrize("ten extra lives", {10, "lives"});
        case BigPrize::ThreeRainbowBoosters: return makePrize("three Rainbow boosters", boosters(Booster::Rainbow, 3));
        case BigPrize::FiveHammerBoosters: return makePrize("five Jubballet Boosters", boosters(Booster::Hammer, 5));
    }
    // Reached only by a value outside the enum; the prize is then empty, with no award set.
    return {};
}

// What the chests may hold.

#include "model/GameManager.h"
#include "screens/minigame/DoorMinigameLayer.h"
#include "text/I18N.h"
#include "ui/CommonUIElements.h"

namespace {

using Booster = BoosterManager::Type;
using PrizeInfo = DoorMinigameLayer::PrizeInfo;

constexpr float kBigPrizeChance = 0.25f;
constexpr int kSmallPrizeCount = 5;
constexpr int kBigPrizeCount = 4;

/// Takes one prize out of the bag, which is filled and shuffled when it is empty.
template <class Prize>
Prize drawFrom(std::vector<Prize>& bag, int count) {
    if (bag.empty()) {
        for (int value = 0; value < count; ++value) bag.push_back(static_cast<Prize>(value));
        rng().shuffle(bag);
    }
    const Prize prize = bag.front();
    bag.erase(bag.begin());
    return prize;
}

PrizeInfo makePrize(const std::string& iconFrame, int amount, const char* description, Callback award) {
    return {.iconFrame = iconFrame,
            .description = I18N::_x(description, "Mini Game Prize Description"),
            .amount = amount,
            .award = std::move(award)};
}

PrizeInfo boosterPrize(Booster type, int amount, const char* description) {
    return makePrize(BoosterManager::boosterIconFile(type), amount, description, [=] {
        BoosterManager::getInstance()->addInventory(amount, type);
        GameManager::getInstance()->logGameCenterSource(type, amount);
    });
}

PrizeInfo gemsPrize(int amount, const char* description) {
    return makePrize(kGemIcon, amount, description, [amount] {
        GameManager* game = GameManager::getInstance();
        game->setWallet(game->getWallet() + amount, true);
        game->logGameCenterSource(amount);
    });
}

}  // namespace

PrizeInfo DoorMinigameLayer::livesPrize(int amount, const char* description) {
    return makePrize(kLifeIcon, amount, description, [this, amount] {
        GameManager* game = GameManager::getInstance();
        const int lives = game->getLives();
        animateMeter(Meter::Type::Lives, lives, lives + amount);
        game->addLives(amount);
        game->logGameCenterSource(GameManager::RewardContent(amount, "lives"));
    });
}

PrizeInfo DoorMinigameLayer::generatePrize() {
    if (rng().fraction() < kBigPrizeChance) return getBigPrize(drawFrom(bigPrizeBag, kBigPrizeCount));
    return getSmallPrize(drawFrom(smallPrizeBag, kSmallPrizeCount));
}

PrizeInfo DoorMinigameLayer::getSmallPrize(SmallPrize prize) {
    switch (prize) {
        case SmallPrize::SweetStripesBooster: return boosterPrize(Booster::Stripes, 1, "a Sweet Stripes booster");
        case SmallPrize::BurstBombsBooster: return boosterPrize(Booster::Bombs, 1, "a Burst Bombs booster");
        case SmallPrize::ExtraMovesBooster: return boosterPrize(Booster::Geletime, 1, "an Extra Moves booster");
        case SmallPrize::FiveGems: return gemsPrize(5, "five gems");
        case SmallPrize::ThreeLives: return livesPrize(3, "three extra lives");
    }
    return {};
}

PrizeInfo DoorMinigameLayer::getBigPrize(BigPrize prize) {
    switch (prize) {
        case BigPrize::FifteenGems: return gemsPrize(15, "fifteen gems");
        case BigPrize::TenLives: return livesPrize(10, "ten extra lives");
        case BigPrize::ThreeRainbowBoosters: return boosterPrize(Booster::Rainbow, 3, "three Rainbow boosters");
        case BigPrize::FiveHammerBoosters: return boosterPrize(Booster::Hammer, 5, "five Jubballet Boosters");
    }
    return {};
}

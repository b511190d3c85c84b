/*
 * Keeps the player's gems and gold hearts, hands out rewards and reports their worth to the game
 * services. A reward starts as a text key, becomes a RewardContent and goes through creditReward
 * to the wallet, the lives or the booster inventory. A chest prize can wait in the saved state
 * until it is credited. For the reports, lives and boosters are converted to gems, so that income
 * and spending share one unit.
 */
#include <array>
#include <cmath>

#include "model/GameManager.h"
#include "model/Settings.h"
#include "model/storage/SavedState.h"
#include "model/utilities/StringUtilities.h"
#include "platform/SDKHelper.h"
#include "platform/social/GameCenterHelper.h"
#include "platform/stats/StatsManager.h"

namespace {

constexpr int kStartingGems = 25;
constexpr int kLivesPrice = 35;
constexpr float kItemsPerPack = 3;
constexpr float kBoostersPerVIPPack = 6;

// In gems: a price of 35 spread over a pack of 3 comes to 11.67.
constexpr float kLifeWorth = 11.67f;
/// In gems, in the order of `BoosterManager::Type`.
constexpr std::array kBoosterWorths = {6.0f, 6.67f, 4.0f, 6.67f, 5.67f, 10.0f, 13.33f, 16.67f, 25.0f};

// A type outside the table is worth 0. The cast turns a negative value into a huge index, so one
// comparison covers both ends.
float gemWorth(BoosterManager::Type type) {
    const auto index = static_cast<size_t>(type);
    return index < kBoosterWorths.size() ? kBoosterWorths[index] : 0;
}

/// Game services count whole numbers only, so they are told hundredths of a gem.
void sendGemEvent(const std::string& eventId, float worth) {
    // 11.5 gems are sent as 1150; anything finer than a hundredth is cut off.
    GameCenterHelper::sendEvent(eventId, static_cast<int>(worth * 100));
}

// `bonus` is a share on top, so 0 adds nothing. Fractions round up: 3 items, quantity 1 and bonus
// 0.5 make 4.5, which gives 5.
int packSize(float itemsPerPack, float quantity, float bonus) {
    return static_cast<int>(std::ceil(itemsPerPack * quantity * (bonus + 1)));
}

}  // namespace

GameManager::RewardContent::RewardContent(int amount, const std::string& key, const std::string& containerWord)
    : amount(amount) {
    if (key == "gems" || key == "Gem") {
        kind = Kind::Gems;
    } else if (key == "lives" || key == "Life") {
        kind = Kind::Lives;
    } else {
        // A key that is neither gems nor lives is tried as a booster. If that fails too, the kind
        // is None, which creditReward ignores.
        boosterType = BoosterManager::boosterKeyToType(key);
        kind = boosterType == BoosterManager::Type::None ? Kind::None : Kind::Booster;
    }
    if (containerWord == "box") container = Container::Box;
    if (containerWord == "chest") container = Container::Chest;
}

int GameManager::getWallet() {
    return saved::numberOrStart(kDefaultsKeyWallet, kStartingGems);
}

void GameManager::setWallet(int gems, bool animate) {
    // The old balance must be read before the commit below replaces it. Only a decrease is logged
    // as spending: going from 60 to 25 logs 35.
    if (const int before = getWallet(); gems < before)
        SDKHelper::logSpentCredits("gem", before - gems, getLatestLevel());
    // Raised before the upload, which sends the counter along with the wallet.
    countSave();
    saved::commit(kDefaultsKeyWallet, gems);
    if (animate) animateWallet(gems);
    saveToCloud({kDefaultsKeyWallet});
    StatsManager::getInstance()->logBalance();
}

void GameManager::creditReward(const RewardContent& reward) {
    switch (reward.kind) {
        case RewardContent::Kind::Gems: return setWallet(getWallet() + reward.amount, true);
        case RewardContent::Kind::Lives: return addLives(reward.amount);
        case RewardContent::Kind::Booster:
            return BoosterManager::getInstance()->addInventory(reward.amount, reward.boosterType);
        case RewardContent::Kind::None: return;
    }
}

int GameManager::getGoldHeartInventory() const {
    return saved::number(kDefaultsKeyGoldHeartInventory);
}

void GameManager::setGoldHeartInventory(int hearts) {
    saved::commit(kDefaultsKeyGoldHeartInventory, hearts);
}

// A prize is stored as its amount and the key that names it in the reward tables, "15,gems".

GameManager::RewardContent GameManager::getChestPrizeWaiting() const {
    const std::vector<std::string> fields = StringUtilities::split(saved::text(kDefaultsKeyChestPrizeWaiting), ",");
    // A missing record ends here too, with a default reward.
    if (fields.size() != 2) return {};
    // Every prize and refund is worth something: a record that says otherwise is damaged and would take it away.
    const int amount = StringUtilities::stringToInt(fields[0]);
    if (amount <= 0) return {};
    return {amount, fields[1]};
}

// The keys written must be ones the RewardContent constructor recognises. The container is not
// stored, so a prize read back has the default one.
void GameManager::setChestPrizeWaiting(const RewardContent& prize) {
    std::string key;
    switch (prize.kind) {
        case RewardContent::Kind::Gems: key = "gems"; break;
        case RewardContent::Kind::Lives: key = "lives"; break;
        case RewardContent::Kind::Booster: key = BoosterManager::boosterTypeToKey(prize.boosterType); break;
        case RewardContent::Kind::None: return clearChestPrizeWaiting();
    }
    saved::commit(kDefaultsKeyChestPrizeWaiting, std::to_string(prize.amount) + "," + key);
}

void GameManager::clearChestPrizeWaiting() {
    SimpleXORUserDefaults::deleteValueForKey(kDefaultsKeyChestPrizeWaiting);
    saved::flush();
}

void GameManager::creditChestPrizeWaiting() {
    // Tests the stored text, not the parsed prize, so a damaged record goes on to the block below
    // and is cleared there.
    if (saved::text(kDefaultsKeyChestPrizeWaiting).empty()) return;
    const RewardContent prize = getChestPrizeWaiting();
    {
        // Spans both steps until the block closes. Crediting and clearing belong together: if only
        // the first were kept, the prize would still be waiting and could be credited again.
        const saved::Together prizeAndRecord;
        creditReward(prize);
        clearChestPrizeWaiting();
    }
    logGameCenterSource(prize);
}

int GameManager::getLivesPrice() const {
    return kLivesPrice;
}

int GameManager::getLivesAddCount(float quantity, float bonus) const {
    return packSize(kItemsPerPack, quantity, bonus);
}

// Not const, because isVIPEnabled may end a membership that has run out. With quantity 2 and bonus
// 0.25 a member gets 15, others 7.5 rounded up to 8.
int GameManager::getBoosterAddCount(float quantity, float bonus) {
    return packSize(isVIPEnabled() ? kBoostersPerVIPPack : kItemsPerPack, quantity, bonus);
}

// The other overloads convert to gems and end here.
void GameManager::logGameCenterSource(float worth) const {
    sendGemEvent(settings().gemsReceivedEventId, worth);
}

void GameManager::logGameCenterSource(BoosterManager::Type type, float amount) const {
    logGameCenterSource(gemWorth(type) * amount);
}

void GameManager::logGameCenterSource(const RewardContent& reward) const {
    const auto amount = static_cast<float>(reward.amount);
    if (reward.kind == RewardContent::Kind::Gems) {
        logGameCenterSource(amount);
    } else if (reward.kind == RewardContent::Kind::Lives) {
        // Two lives are reported as 23.34 gems.
        logGameCenterSource(amount * kLifeWorth);
    } else if (reward.boosterType != BoosterManager::Type::None) {
        logGameCenterSource(reward.boosterType, amount);
    }
}

// Sends an event for each reward, not one for their sum.
void GameManager::logGameCenterSource(const std::vector<RewardContent>& rewards) const {
    for (const auto& reward : rewards) logGameCenterSource(reward);
}

void GameManager::logGameCenterSink(float worth) const {
    sendGemEvent(settings().gemsSpentEventId, worth);
}

void GameManager::logGameCenterSink(BoosterManager::Type type) const {
    logGameCenterSink(gemWorth(type));
}

/*
 * Keeps the player's boosters: their counts, which are unlocked, which are switched on, and the
 * advert bonuses still owed. The counts are one saved text of key and count pairs, read and
 * rewritten whole at each change, while unlock levels and active flags are plain members. Gains
 * and uses go through setInventory, which saves, uploads and then tells the listeners. Listeners
 * also hear when an active flag changes.
 */
#include "model/boosters/BoosterManager.h"

#include <algorithm>
#include <array>

#include "model/GameManager.h"
#include "model/storage/SavedState.h"
#include "model/utilities/Calendar.h"
#include "model/utilities/StringUtilities.h"

namespace {

using Type = BoosterManager::Type;
/// Counts by key, both as they are stored.
using Inventory = std::map<std::string, std::string>;

/// The order of the counts in the inventory of earlier versions.
constexpr std::array LegacyType = {Type::Bombs, Type::Stripes, Type::Shuffle, Type::Hammer, Type::Geletime};
constexpr int kRefundGroupSize = 3;
constexpr int kRefundGemsPerGroup = 8;

// kNone is the fallback for a missing record, so a record that holds kNone counts as missing. The
// legacy inventory is retired that way.
bool isStored(const char* key) {
    return saved::text(key, saved::kNone) != saved::kNone;
}

Inventory readInventory() {
    return StringUtilities::splitToMap(saved::elements(BoosterManager::kDefaultsKeyBoostersInventory), ",", ":");
}

void writeInventory(const Inventory& inventory) {
    // Only set here; the callers follow with a flush or a commit.
    saved::set(BoosterManager::kDefaultsKeyBoostersInventory, StringUtilities::serializeMap(inventory, ",", ":"));
}

std::string storedCount(Type type) {
    // For a missing key, `[]` adds an empty text to the temporary map. That keeps "no record"
    // apart from a stored "0".
    return StringUtilities::trimmed(readInventory()[BoosterManager::boosterTypeToKey(type)]);
}

}  // namespace

BoosterManager* BoosterManager::getInstance() {
    static BoosterManager* instance = nullptr;
    if (!instance) {
        instance = new BoosterManager;
        // Old counts are converted before the first caller gets the instance, so no caller sees an
        // inventory still to be converted.
        instance->updateLegacyInventory();
    }
    return instance;
}

int BoosterManager::getInventory(Type type) const {
    return StringUtilities::stringToInt(storedCount(type));
}

// A count of 0 is still a record, so a booster that has been used up stays unlocked.
bool BoosterManager::boosterHasRecord(Type type) const {
    return !storedCount(type).empty();
}

void BoosterManager::setInventory(int count, Type type) {
    GameManager* game = GameManager::getInstance();
    Inventory inventory = readInventory();
    // Never stored below zero: taking 5 from a stock of 2 leaves 0.
    inventory[boosterTypeToKey(type)] = std::to_string(std::max(count, 0));
    writeInventory(inventory);
    // Comes before the flush and the upload so that both include the raised counter.
    game->countSave();
    saved::flush();
    game->saveToCloud({kDefaultsKeyBoostersInventory});
    // Last, because updateListeners reads the count back from the saved state.
    updateListeners(type);
}

void BoosterManager::addInventory(int count, Type type) {
    setInventory(getInventory(type) + count, type);
}

void BoosterManager::decrementInventory(Type type) {
    addInventory(-1, type);
    // Using up the last one also switches the booster off. Listeners hear of the new count first
    // and of the flag afterwards.
    if (getInventory(type) == 0) setActive(false, type, false);
}

// Only returns the gems, so crediting them is up to the caller. The unknown keys are dropped from
// the inventory, so a second call finds none and returns 0.
int BoosterManager::refundDeprecatedBoosters() {
    if (!isStored(kDefaultsKeyBoostersInventory)) return 0;
    Inventory kept;
    int refund = 0;
    for (const auto& [key, count] : readInventory()) {
        if (boosterKeyToType(key) != Type::None) {
            kept[key] = count;
        } else {
            // Rounds up to started groups: 4 boosters make (4 + 3 - 1) / 3 = 2 groups, worth 16
            // gems, and 0 boosters make none.
            const int startedGroups = (StringUtilities::stringToInt(count) + kRefundGroupSize - 1) / kRefundGroupSize;
            refund += startedGroups * kRefundGemsPerGroup;
        }
    }
    writeInventory(kept);
    saved::commit(kDefaultsKeyBoostersLegacyInventory, saved::kNone);
    return refund;
}

void BoosterManager::updateLegacyInventory() {
    // Converts only while there is no current inventory, so newer counts are not overwritten by
    // old ones.
    if (isStored(kDefaultsKeyBoostersInventory) || !isStored(kDefaultsKeyBoostersLegacyInventory)) return;
    const auto counts = saved::numbers(kDefaultsKeyBoostersLegacyInventory);
    Inventory inventory;
    // The position decides the type: the third count is for Shuffle. Counts beyond the list are
    // ignored, and types beyond the counts get no record.
    for (size_t i = 0; i < std::min(counts.size(), LegacyType.size()); ++i) {
        inventory[boosterTypeToKey(LegacyType[i])] = std::to_string(counts[i]);
    }
    writeInventory(inventory);
    saved::commit(kDefaultsKeyBoostersLegacyInventory, saved::kNone);
}

void BoosterManager::setUnlocked(const std::string& key, int level) {
    const Type type = boosterKeyToType(key);
    if (type == Type::None) return;
    // `emplace` leaves an existing entry alone, so the reference may be to an older level. The
    // lowest wins: 20, then 12, then 15 leaves 12.
    int& unlockLevel = unlockLevels.emplace(type, level).first->second;
    unlockLevel = std::min(unlockLevel, level);
}

bool BoosterManager::getUnlocked(Type type, int level) const {
    if (type != Type::Pumpkin) return getUnlockedAndLockedWithInventory(type, level);
    // The level plays no part for Pumpkin, and a record of 0 is not enough either: it takes the
    // card's unlock time or at least one in stock.
    return GameManager::getInstance()->getPumpkingCardUnlockedTime() != 0 || getInventory(type) > 0;
}

bool BoosterManager::getUnlockedAndLockedWithInventory(Type type, int level) const {
    const auto unlock = unlockLevels.find(type);
    return boosterHasRecord(type) || (unlock != unlockLevels.end() && level >= unlock->second);
}

// Unlocked types come first and locked ones after them, both in the order given. A locked Pumpkin
// is left out unless its event is running.
std::vector<Type> BoosterManager::orderedVectorsByUnlocked(const std::vector<Type>& types, int level) const {
    const bool pumpkinEventRuns =
        GameManager::getInstance()->getEventTime(GameManager::kPumpkingEvent).contains(currentTime());
    std::vector<Type> ordered;
    std::vector<Type> locked;
    for (Type type : types) {
        if (getUnlocked(type, level)) {
            ordered.push_back(type);
        } else if (type != Type::Pumpkin || pumpkinEventRuns) {
            locked.push_back(type);
        }
    }
    ordered.insert(ordered.end(), locked.begin(), locked.end());
    return ordered;
}

Type BoosterManager::getBoosterNewlyUnlocked() const {
    return boosterKeyToType(saved::text(kDefaultsKeyBoostersNewlyUnlocked));
}

void BoosterManager::setBoosterNewlyUnlocked(Type type) {
    const bool known = boosterHasRecord(type);
    const Type introduced = getBoosterNewlyUnlocked();
    // Written first, so that the flush of the gift below carries it and the gift cannot be had twice.
    saved::set(kDefaultsKeyBoostersNewlyUnlocked, boosterTypeToKey(known ? Type::None : type));
    // Announcing Hammer to a player without a record of it stores Hammer. The next call with None
    // clears that mark and adds one Hammer; a further None finds nothing introduced and gives
    // nothing.
    if (!known && type == Type::None && introduced != Type::None) addInventory(1, introduced);
}

bool BoosterManager::getActive(Type type) const {
    const auto found = activeBoosters.find(type);
    return found != activeBoosters.end() && found->second;
}

void BoosterManager::setActive(bool active, Type type, bool exclusive) {
    // Spares the listeners a call when nothing changes.
    if (getActive(type) == active) return;
    activeBoosters[type] = active;
    updateListeners(type);
    if (!active || !exclusive) return;
    for (const auto& entry : activeBoosters) {
        // Passing false for `exclusive` keeps this inner call from looping over the others again.
        if (entry.first != type) setActive(false, entry.first, false);
    }
}

int BoosterManager::advertBonusesOwed() const {
    return std::max(saved::number(kDefaultsKeyAdvertBonusesOwed), 0);
}

void BoosterManager::earnAdvertBonus() {
    saved::commit(kDefaultsKeyAdvertBonusesOwed, advertBonusesOwed() + 1);
}

bool BoosterManager::payAdvertBonus() {
    const int owed = advertBonusesOwed();
    if (owed == 0) return false;
    // The debt is reduced before the caller hears true, so each bonus earned is paid once.
    saved::commit(kDefaultsKeyAdvertBonusesOwed, owed - 1);
    return true;
}

// Unlike setActive, this tells the listeners about types that were already off as well.
void BoosterManager::setAllInactive() {
    for (auto& [type, active] : activeBoosters) {
        active = false;
        updateListeners(type);
    }
}

void BoosterManager::updateListeners(Type type) {
    // A listener may add or remove buttons, itself included.
    for (const auto& [button, listener] : std::map(listeners)) {
        // The loop runs over a copy, so changes to `listeners` cannot upset it, and this lookup
        // skips a button that an earlier listener removed. A button added meanwhile is first told
        // at the next update.
        if (listeners.contains(button)) listener(type, getActive(type), getInventory(type));
    }
}

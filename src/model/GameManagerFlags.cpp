/*
 * Keeps small saved facts about the player: identity, test group, purchases, shop visits, popup
 * times and achievement counts. Most methods pass a single value to or from storage under its own
 * key. A few getters also write: the UUID, the test group and the starter pack time are created
 * when first asked for and stay the same from then on unless set anew. The test group is also
 * reported to the statistics and the SDK.
 */
#include "engine/core/Random.h"
#include "engine/core/Services.h"
#include "model/GameManager.h"
#include "model/Settings.h"
#include "model/storage/SavedState.h"
#include "model/utilities/Calendar.h"
#include "model/utilities/StringUtilities.h"
#include "platform/DeviceQueries.h"
#include "platform/SDKHelper.h"
#include "platform/stats/StatsManager.h"

namespace {

// Lies outside the group numbers, so a player without a group can be told from one in group A,
// which is 0.
constexpr int kUnset = -1;
constexpr int kGroupA = 0;
constexpr int kGroupB = 1;

// The settings can force a group with "0" or "1"; any other text leaves it to an even draw.
int groupForNewPlayer() {
    if (settings().abTestGroup == "0") return kGroupA;
    if (settings().abTestGroup == "1") return kGroupB;
    return engine::rng().below(2) == 0 ? kGroupA : kGroupB;
}

}  // namespace

// Stored before it is returned, so later calls give the same identifier.
std::string GameManager::getUUID() {
    if (saved::text(kDefaultsKeyUUID).empty()) saved::commit(kDefaultsKeyUUID, getRandomUniqueIdentifier());
    return saved::text(kDefaultsKeyUUID);
}

int GameManager::getABTestSerial() const {
    return saved::number(kDefaultsKeyABTestSerial, kUnset);
}

// Takes the serial from the settings, not from the caller; until then getABTestSerial gives -1.
void GameManager::setABTestSerial() {
    saved::commit(kDefaultsKeyABTestSerial, StringUtilities::stringToInt(settings().abTestSerial));
}

int GameManager::getABTestGroup() {
    if (saved::number(kDefaultsKeyABTestGroup, kUnset) == kUnset) setABTestGroup();
    return saved::number(kDefaultsKeyABTestGroup, kUnset);
}

// Keeps a group that is already stored and draws one only if there is none. Each call reports the
// group again, so it can be repeated without moving the player.
void GameManager::setABTestGroup() {
    int group = saved::number(kDefaultsKeyABTestGroup, kUnset);
    if (group == kUnset) {
        group = groupForNewPlayer();
        // Must come before the logging below: getABTestGroupStr calls getABTestGroup, which would
        // call back into this method while the group is still unset, without end.
        saved::commit(kDefaultsKeyABTestGroup, group);
    }
    // The flag is true for A and false for B; another stored number is not sent here and is logged
    // as "N/A".
    if (group == kGroupA || group == kGroupB) StatsManager::getInstance()->abtestSetTester(group == kGroupA);
    SDKHelper::logABTestGroup(getABTestGroupStr());
}

std::string GameManager::getABTestGroupStr() {
    switch (getABTestGroup()) {
        case kGroupA: return "A";
        case kGroupB: return "B";
        default: return "N/A";
    }
}

// A stored group of 0 or more makes the player part of the test; with nothing stored the default
// of -1 gives false.
bool GameManager::isGemsShopABTestUser() const {
    return saved::number(kDefaultsKeyGemsShopSplitTestGroup, kUnset) >= 0;
}

// The first call starts the clock, so merely asking has an effect. Storing 0 makes the next call
// start it afresh.
long GameManager::getStarterPackStartedTime() {
    if (saved::time(kDefaultsKeyStarterPackStartedTime) == 0) setStarterPackStartedTime(currentTime());
    return saved::time(kDefaultsKeyStarterPackStartedTime);
}

void GameManager::setStarterPackStartedTime(long time) {
    saved::commit(kDefaultsKeyStarterPackStartedTime, time);
}

int GameManager::getGemsShopViewedNumber() const {
    return saved::number(kDefaultsKeyGemsShopViewedNumber);
}

// Replaces the stored number, so counting one more visit means passing the old number plus one.
void GameManager::setGemsShopViewedNumber(int count) {
    saved::commit(kDefaultsKeyGemsShopViewedNumber, count);
}

bool GameManager::getHasPurchased() const {
    return saved::flag(kDefaultsKeyHasPurchased);
}

void GameManager::setHasPurchased(bool purchased) {
    saved::commit(kDefaultsKeyHasPurchased, purchased);
}

bool GameManager::getHasPurchasedTenDollarsOrAbove() const {
    return saved::flag(kDefaultsKeyHasPurchasedTenDollarsOrAbove);
}

// Separate from the flag of setHasPurchased: setting one does not set the other, so a large
// purchase has to be recorded in both.
void GameManager::setHasPurchasedTenDollarsOrAbove(bool purchased) {
    saved::commit(kDefaultsKeyHasPurchasedTenDollarsOrAbove, purchased);
}

// Shown by default, until false has been stored.
bool GameManager::getShowDailyRewards() const {
    return saved::flag(kDefaultsKeyShowDailyRewards, true);
}

void GameManager::setShowDailyRewards(bool show) {
    saved::commit(kDefaultsKeyShowDailyRewards, show);
}

long GameManager::getUnityAdsWatchedTime() const {
    return saved::time(kDefaultsKeyUnityAdsWatchedTime);
}

void GameManager::setUnityAdsWatchedTime(long time) {
    saved::commit(kDefaultsKeyUnityAdsWatchedTime, time);
}

// Without a stored value this gives kNoBerryQuest, the mark for having no quest.
int GameManager::getQuestBerries() const {
    return saved::number(kDefaultsKeyQuestBerries, kNoBerryQuest);
}

void GameManager::setQuestBerries(int berries) {
    saved::commit(kDefaultsKeyQuestBerries, berries);
}

bool GameManager::getLogResourcesAndSinks() const {
    return saved::flag(kDefaultsKeyLogResourcesAndSinks);
}

void GameManager::setLogResourcesAndSinks(bool log) {
    saved::commit(kDefaultsKeyLogResourcesAndSinks, log);
}

bool GameManager::getGameCenterEnabled() const {
    return saved::flag(kDefaultsKeyGameCenterEnabled);
}

// Only remembers the choice; nothing is switched on or off here.
void GameManager::setGameCenterEnabled(bool enabled) {
    saved::commit(kDefaultsKeyGameCenterEnabled, enabled);
}

// Gives the bare time; how long to wait before the next popup is left to the caller.
long GameManager::getLastSeenGPGSPopupTime() const {
    return saved::time(kDefaultsKeyLastSeenGPGSPopupTime);
}

void GameManager::setLastSeenGPGSPopupTime(long time) {
    saved::commit(kDefaultsKeyLastSeenGPGSPopupTime, time);
}

// A number of uses, despite the name: it is read as a count, not as a time.
int GameManager::getAchievementShuffleUsedTime() const {
    return saved::number(kDefaultsKeyShuffleUsedTime);
}

// As with the other achievement counts below, the caller passes the new total, not the increase.
// No achievement is unlocked here, so reaching a goal has to be checked by the caller.
void GameManager::setAchievementShuffleUsedTime(int count) {
    saved::commit(kDefaultsKeyShuffleUsedTime, count);
}

int GameManager::getAchievementHammerUsedTime() const {
    return saved::number(kDefaultsKeyHammerUsedTime);
}

void GameManager::setAchievementHammerUsedTime(int count) {
    saved::commit(kDefaultsKeyHammerUsedTime, count);
}

int GameManager::getAchievementCatUsedTime() const {
    return saved::number(kDefaultsKeyCatUsedTime);
}

void GameManager::setAchievementCatUsedTime(int count) {
    saved::commit(kDefaultsKeyCatUsedTime, count);
}

int GameManager::getAchievementSwordUsedTime() const {
    return saved::number(kDefaultsKeySwordUsedTime);
}

void GameManager::setAchievementSwordUsedTime(int count) {
    saved::commit(kDefaultsKeySwordUsedTime, count);
}

int GameManager::getAchievementRainbowUsedTime() const {
    return saved::number(kDefaultsKeyRainbowUsedTime);
}

void GameManager::setAchievementRainbowUsedTime(int count) {
    saved::commit(kDefaultsKeyRainbowUsedTime, count);
}

int GameManager::getAchievementCactusAmount() const {
    return saved::number(kDefaultsKeyCactusCollectedAmount);
}

void GameManager::setAchievementCactusAmount(int count) {
    saved::commit(kDefaultsKeyCactusCollectedAmount, count);
}

int GameManager::getAchievementBugAmount() const {
    return saved::number(kDefaultsKeyBugCollectedAmount);
}

void GameManager::setAchievementBugAmount(int count) {
    saved::commit(kDefaultsKeyBugCollectedAmount, count);
}

int GameManager::getAchievementCoinAmount() const {
    return saved::number(kDefaultsKeyCoinCollectedAmount);
}

// Coins are counted for achievements here; the method touches no other saved value.
void GameManager::setAchievementCoinAmount(int count) {
    saved::commit(kDefaultsKeyCoinCollectedAmount, count);
}

/*
 * Starts the hub, wipes progress on request and works out scales for the screen. The first
 * getInstance runs init, whose order matters: the key, the check for a new version, the tables,
 * the boosters and prizes that are paid out, and then the remote queries and the test group. The
 * reset clears saved entries first and then the copies held in memory.
 */
#include "model/GameManager.h"

#include "engine/core/Device.h"
#include "engine/core/Director.h"
#include "engine/core/Services.h"
#include "engine/io/Files.h"
#include "model/LevelColumns.h"
#include "model/Settings.h"
#include "model/storage/SavedState.h"
#include "model/storage/SimpleXOR.h"
#include "model/utilities/StringUtilities.h"
#include "platform/DeviceQueries.h"
#include "platform/SDKHelper.h"

namespace {

/// Paid on top of the refund for boosters that no longer exist.
constexpr int kRefundBonusGems = 30;

/// The screen for which sizes were chosen.
constexpr float kReferenceWidthInInches = 320.0f / 163;
constexpr float kReferenceWidthInPixels = 640;
constexpr float kReferenceAspect = 16.0f / 9;
constexpr float kDragIgnoreInches = 0.0625f;

using Keys = DefaultsKeys;

/// What `reset` deletes.
constexpr const char* kProgressKeys[] = {
    Keys::kDefaultsKeyLives,
    Keys::kDefaultsKeyLivesLastIncrementTime,
    Keys::kDefaultsKeyWallet,
    Keys::kDefaultsKeyGoldHeartInventory,
    Keys::kDefaultsKeyChestPrizeWaiting,
    Keys::kDefaultsKeyScore,
    Keys::kDefaultsKeyStars,
    Keys::kDefaultsKeyPrelevelDialogsViewed,
    Keys::kDefaultsKeyLevelDialogsViewed,
    Keys::kDefaultsKeyPostlevelDialogsViewed,
    Keys::kDefaultsKeySkippedDialogs,
    Keys::kDefaultsKeyLastPlayedLevel,
    Keys::kDefaultsKeyLevelUnlockPending,
    Keys::kDefaultsKeyLevelAttempts,
    Keys::kDefaultsKeyDailyRewardLastAwardedTime,
    Keys::kDefaultsKeyDailyRewardLastAwardedNumber,
    Keys::kDefaultsKeyActivatedCharacter,
    Keys::kDefaultsKeyCharacterRewardLastAwardedTime,
    Keys::kDefaultsKeyCharacterUnlockViewed,
    Keys::kDefaultsKeyPumpkingCardUnlockedTime,
    Keys::kDefaultsKeyVIPExpirationDate,
    Keys::kDefaultsKeyVIPLastExpirationTime,
    Keys::kDefaultsKeyVIPWarningDisplayed,
    Keys::kDefaultsKeyVIPLastWeeklyAvailableDate,
    Keys::kDefaultsKeyUUID,
    Keys::kDefaultsKeyPlayerReviewedVersion,
    Keys::kDefaultsKeyGameVersion,
    Keys::kDefaultsKeyGoldHeartMapTutorialViewed,
    Keys::kDefaultsKeyGoldHeartGameTutorialViewed,
    Keys::kDefaultsKeyFacebookReminderLastTime,
};
constexpr const char* kEventProgressKeys[] = {
    Keys::kDefaultsKeyEventScore,
    Keys::kDefaultsKeyEventStars,
    Keys::kDefaultsKeyEventViewed,
    Keys::kDefaultsKeyEventPrizeCollected,
    Keys::kDefaultsKeyEventResetPrice,
    Keys::kDefaultsKeyEventFailed,
    Keys::kDefaultsKeyEventRepeatedTime,
    Keys::kDefaultsKeyPrelevelEventDialogsViewed,
    Keys::kDefaultsKeyLevelEventDialogsViewed,
    Keys::kDefaultsKeyPostlevelEventDialogsViewed,
};
// Of the four events, numbered from 1, the last keeps its saved entries through a reset.
constexpr int kLastEventThatResets = 3;

}  // namespace

GameManager* GameManager::getInstance() {
    static GameManager* instance = nullptr;
    if (!instance) {
        // Published before `init`, much of which asks for the instance.
        instance = new GameManager;
        instance->init();
    }
    return instance;
}

void GameManager::init() {
    // Comes before the first read of a saved value, which resetForGameUpdate makes at once.
    SimpleXOR::getInstance()->key = settings().scramblerKey;
    // Removes the cached tables of another version before the loaders run.
    resetForGameUpdate();

    loadLevelData();
    loadLevelIconCoordinates();
    loadCharacterData();
    loadDialogData();
    loadEventData();
    loadGemColors();
    loadDailyRewardsData();
    // Walks levelDetails, so the tables have to be loaded by now; with an empty one no booster's
    // unlocking would be set.
    updateBoosters();
    creditChestPrizeWaiting();

    queryEventSchedule();
    queryUnlimitedLivesSchedule();
    queryAppStoreVersion();

    setABTestSerial();
    setABTestGroup();
    SDKHelper::getFacebookId();
}

void GameManager::resetForGameUpdate() {
    const std::string stored = saved::text(kDefaultsKeyGameVersion);
    const std::string current = getAppVersion();
    // Also true at the first start after reset, which deletes the stored version.
    if (stored.empty()) {
        freshInstall = true;
        unlimitedLivesAdDone = true;
        setShowDailyRewards(getPlatformName() == kPlatformGooglePlay);
        setLogResourcesAndSinks(true);
        SDKHelper::logFirstAppVersion(current + " " + getABTestGroupStr());
    }
    // Any difference counts, a step back to an older version included, and so does a fresh
    // install, whose stored text is empty.
    if (stored == current) return;
    engine::files().remove(getCachedLevelDetailsPath());
    engine::files().remove(getCachedDailyRewardsDataPath());
    // Written last: a run that ends before this finds the old version again and repeats the
    // removal.
    saved::commit(kDefaultsKeyGameVersion, current);
}

void GameManager::updateBoosters() {
    BoosterManager* boosters = BoosterManager::getInstance();
    for (int row = 0; row < std::ssize(levelDetails); ++row) {
        // Rows count from 0 and levels from 1, so row 0 speaks for level 1.
        boosters->setUnlocked(StringUtilities::cell(levelDetails, row, LevelColumn::ChestReward), row + 1);
    }
    // The old boosters leave in the flush that pays for them.
    const saved::Together boostersAndGems;
    // The bonus comes only with a refund: 50 gems back add 80 to the wallet, and nothing back adds
    // nothing.
    if (const int refund = boosters->refundDeprecatedBoosters(); refund > 0) {
        setWallet(getWallet() + refund + kRefundBonusGems, true);
        boostersRefunded = true;
    }
}

void GameManager::reset() {
    for (const char* key : kProgressKeys) SimpleXORUserDefaults::deleteValueForKey(key);
    for (int event = 1; event <= kLastEventThatResets; ++event) {
        for (const char* key : kEventProgressKeys)
            SimpleXORUserDefaults::deleteValueForKey(saved::eventKey(key, event));
    }
    saved::flush();

    currentEvent = lastLevel = newGoldHeartLevel = 0;
    levelUnlockPending = false;
    eventLastLevels.fill(0);
    // Here -1 stands for not yet read, so a 0 would pass for a stored serial.
    eventRunSerials.fill(-1);
    characterLevels.clear();
    characterNeedsUnlockAnimation = -1;
    savedMapPosition = kNoSavedMapPosition;
    meters.clear();

    // Covers the types numbered below UnityAds, so the order of that enum decides what is emptied.
    for (int type = 0; type < static_cast<int>(BoosterManager::Type::UnityAds); ++type) {
        BoosterManager::getInstance()->setInventory(0, static_cast<BoosterManager::Type>(type));
    }
}

float GameManager::getPhysicalScalingFactor() const {
    // The reference width in this device's pixels over the visible width: at 326 dpi it is 640
    // pixels, which gives 1 for a visible width of 640 and 0.5 for 1280.
    return kReferenceWidthInInches * engine::device().getDPI() / engine::visibleSize().width;
}

float GameManager::getPixelScalingFactor() const {
    return kReferenceWidthInPixels / engine::visibleSize().width;
}

float GameManager::getAspectScalingFactor() const {
    // Gives 1 for a 16:9 portrait screen and less for a squatter one: 768 by 1024 gives 1.333 /
    // 1.778 = 0.75.
    return engine::visibleSize().height / engine::visibleSize().width / kReferenceAspect;
}

float GameManager::getDragIgnoreRadius() const {
    // A sixteenth of an inch: 20 pixels at 320 dpi.
    return engine::device().getDPI() * kDragIgnoreInches;
}

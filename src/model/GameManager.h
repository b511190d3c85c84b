#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "model/MeterBroadcaster.h"
#include "model/boosters/BoosterManager.h"
#include "model/data/LevelData.h"
#include "model/data/LevelLayout.h"
#include "model/storage/DefaultsKeys.h"

class MenuLayer;

/// The hub of the game: the read-only tables, the player's saved state, the remote schedules and every switch
/// between screens. Saved values are read afresh on each question. Levels count from 1, other indices from 0, and
/// "the current map" is the event's while `currentEvent` is not 0. Each topic below has its own source file.
class GameManager final : public MeterBroadcaster, public DefaultsKeys {
public:
    using LevelData = ::LevelData;
    using CellDescription = ::CellDescription;
    using ContentKind = ::ContentKind;
    using BlockerType = ::BlockerType;
    using JellyType = ::JellyType;
    using Table = std::vector<std::vector<std::string>>;
    /// Steps of four cells: speaker, colour, side and text.
    using Dialog = std::vector<std::string>;

    enum class DialogLocation { None, PreLevel, Level, PostLevel };
    enum class GoldenHeartTutorialLocation { Level, Map };

    /// One reward of a chest, the calendar, an event or a character.
    struct RewardContent {
        enum class Kind { Booster, Gems, Lives, None };
        enum class Container : unsigned char { None, Box, Chest };

        RewardContent() = default;
        RewardContent(int amount, const std::string& key, const std::string& containerWord = "");

        Kind kind = Kind::None;
        BoosterManager::Type boosterType = BoosterManager::Type::None;
        int amount = 0;
        Container container = Container::None;
    };

    struct FacebookFriend {
        std::string id;
        std::string name;
        /// Best scores, level 1 first.
        std::vector<int> scores;
        /// The score on the level that is being ranked.
        int levelScore = 0;
        std::string picturePath;
        bool shownOnMap = false;
    };

    /// In seconds since the epoch; both are 0 when there is no window.
    struct TimeWindow {
        long start = 0;
        long end = 0;

        bool isSet() const { return start != 0 && end != 0; }
        bool contains(long time) const { return isSet() && start < time && time < end; }
    };

    struct CharactersNews {
        /// A prize is ready, or a card could be activated.
        bool news = false;
        int secondsToNextPrize = kNoPrizePending;
    };

    /// Both are -1 when no character rose.
    struct CharacterUpgrade {
        int character = -1;
        int gain = -1;
    };

    static constexpr int kEventCount = 4;
    static constexpr int kSecondsPerLife = 1800;
    static constexpr int kWeeklyVIPGems = 25;
    static constexpr int kPumpkingCard = 7;
    static constexpr int kPumpkingEvent = 2;
    static constexpr int kMaxActiveCharacters = 2;
    static constexpr int kNoPrizePending = 2147483647;
    static constexpr float kNoSavedMapPosition = 2147483648.0f;
    static constexpr auto kUnityAdsVideoStr = "rewardedVideo";

    /// The words of deep links; all but the last also name a popup for the map to open.
    static constexpr auto kLinkCharacterCollection = "charactercollection";
    static constexpr auto kLinkDailyReward = "dailyreward";
    static constexpr auto kLinkGemShop = "gemshop";
    static constexpr auto kLinkMap = "map";

    static constexpr auto kEncryptedFolderpath = "EncryptedData/";
    static constexpr auto kLevelDetailsFilename = "EncryptedData/levelDetails.csv";
    static constexpr auto kLevelIconCoordinatesFilename = "EncryptedData/levelIconCoordinates.csv";
    static constexpr auto kCharacterDetailsFilename = "EncryptedData/characterDetails.csv";
    static constexpr auto kDialogFilename = "EncryptedData/ruderDialog.csv";
    static constexpr auto kDailyRewardsDataFilename = "EncryptedData/dailyRewardsData.csv";
    static constexpr auto kEventLevelDetailsFileprefix = "EncryptedData/eventLevelDetails";
    static constexpr auto kEventLevelIconCoordinatesFileprefix = "EncryptedData/eventLevelIconCoordinates";
    static constexpr auto kEventLevelLayoutsFileprefix = "EncryptedData/eventLevelLayouts";
    static constexpr auto kEventDialogFileprefix = "EncryptedData/eventDialog";
    static constexpr auto kGemColorFilename = "gemColors.csv";

    // Start-up and the application's life (GameManager.cpp, GameManagerLifecycle.cpp)

    static GameManager* getInstance();
    void resetForGameUpdate();
    void updateBoosters();
    /// Forgets the player's progress.
    void reset();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();
    void applicationOpenedWithNotification(const std::string& source);

    float getPhysicalScalingFactor() const;
    float getPixelScalingFactor() const;
    float getAspectScalingFactor() const;
    float getDragIgnoreRadius() const;

    /// No version was stored when this run began.
    bool freshInstall = false;
    /// What the map has shown, or has yet to show, in this run.
    bool boostersRefunded = false;
    bool newVersionPopupShown = false;
    bool unlimitedLivesPopupShown = false;
    bool starterPackShown = false;
    bool unlimitedLivesAdDone = false;

    // Loading the tables (GameManagerLoading.cpp)

    void loadLevelData();
    void loadLevelIconCoordinates();
    void loadCharacterData();
    void loadDialogData();
    void loadEventData();
    void loadGemColors();
    void loadDailyRewardsData();
    std::string getCachedLevelDetailsPath() const;
    std::string getCachedDailyRewardsDataPath() const;
    std::string getCachedCharacterDetailsPath() const;

    /// The scripts of one map, by location and level.
    using DialogScripts = std::map<std::pair<DialogLocation, int>, Dialog>;
    /// Event 1 comes first.
    template <typename T>
    using PerEvent = std::array<T, kEventCount>;

    std::vector<LevelData> levels;
    Table levelDetails;
    Table levelIconCoordinates;
    DialogScripts dialogs;
    PerEvent<std::vector<LevelData>> eventLevels;
    PerEvent<Table> eventLevelDetails;
    PerEvent<Table> eventLevelIconCoordinates;
    PerEvent<DialogScripts> eventDialogs;
    Table characterDetails;
    Table gemColors;
    Table dailyRewards;

    // Levels of the current map (GameManagerLevels.cpp)

    int getTotalLevels() const;
    /// An empty record for a level that does not exist.
    const LevelData& getLevelData(int level) const;
    std::string getLevelNumber(int level) const;
    /// Columns and rows.
    std::pair<int, int> getGridSize(int level) const;
    int getStartingMoves(int level) const;
    /// The three star scores.
    std::vector<int> getScoreGoal(int level) const;
    std::vector<int> getFlavors(int level) const;
    bool getPeanutOption(int level) const;
    std::vector<CellDescription> getGridPattern(int level) const;
    int checkGoalAmount(int level, const std::string& goalType, int amount) const;
    std::string getLevelZoneSuffix(int level) const;
    std::string getLevelIconColorSuffix(int level) const;
    std::string getCheerleaderCharacter(int level) const;
    engine::Color3 getCheerleaderColorMain(int level) const;
    engine::Color3 getCheerleaderColorOverlay(int level) const;
    std::vector<bool> getTreasureChestLevels() const;
    RewardContent getChestRewardContent(int level) const;
    bool getGoldHeartLevel(int level) const;
    /// For each zone of the main map, the index of its first level (from 0) and its name.
    std::vector<std::pair<int, std::string>> getZoneInfo() const;
    /// In fractions of the map's size.
    engine::Rect getLevelIconRelativeBoundingBox(int level) const;
    engine::Color3 getGemColor(int flavor) const;

    /// 0 on the main map, else the number of the event whose map or level is shown.
    int currentEvent = 0;
    static bool isEvent(int number) { return number >= 1 && number <= kEventCount; }

    // Scores and stars (GameManagerProgress.cpp)

    std::vector<int> getScores(bool mainOnly) const;
    std::vector<int> getStars() const;
    /// -1 for a level that has not been won.
    int getScore(int level) const;
    int getStars(int level) const;
    /// The next level to win on the main map.
    int getLatestLevel() const;
    /// Records a won level. True when that opened a new level of the main map.
    bool setScore(int score, int level);
    /// Counts the attempts at a level that has no score yet. True when the rating prompt is due.
    bool registerLevelAttempted(bool won, int level, int boostersUsed);
    int getLastLevelAttempt() const;
    int getLastLevel() const;
    /// A new level leaves its unlock pending; only `takeLevelUnlock` ends that.
    void setLastLevel(int level, bool openedNewLevel);
    /// The unlock has been shown and its chest given. Written without a flush, for the flush of the gift.
    void takeLevelUnlock();
    bool getGoldHeartAvailable(int level) const;

    /// The next map plays the unlocking of a level.
    bool levelUnlockPending = false;
    /// The level whose gold heart was just won, or 0.
    int newGoldHeartLevel = 0;

    // Story dialogs (GameManagerDialogs.cpp)

    Dialog getDialog(int level, DialogLocation location) const;
    /// Gives each location's tutorial once.
    Dialog getGoldenHeartTutorialDialog(GoldenHeartTutorialLocation location, int level);
    std::vector<int> getViewedDialogs(DialogLocation location) const;
    bool getViewedDialog(int level, DialogLocation location) const;
    void setViewedDialog(int level, DialogLocation location);
    int getSkippedDialogs() const;
    void setSkippedDialogs(int count);

    // Lives (GameManagerLives.cpp)

    int getLives();
    /// No count below 0 is stored.
    void setLives(int lives);
    /// A prize of lives. It is kept through unlimited lives, and arrives when they end.
    void addLives(int lives);
    /// Takes the life that a level costs: one, while lives are limited and the player has one. Answers whether it did.
    bool takeLife();
    /// The stored count, 0 for one below that.
    int getLivesFromDefaults();
    int getMaxLives();
    /// Adds the lives that have come due, too.
    int getSecondsUntilLivesIncrement();
    void setLivesUnlimited();
    /// 0 or less while lives are limited.
    int getSecondsUntilUnlimitedLivesEnds();

    // The meters on screen (GameManagerMeters.cpp)

    void subscribeMeter(Meter* meter) override;
    void unsubscribeMeter(Meter* meter) override;
    void animateWallet(int gems);

    std::vector<Meter*> meters;

    // Gems, gold hearts and shop rules (GameManagerWallet.cpp)

    int getWallet();
    void setWallet(int gems, bool animate);
    /// Adds it to the wallet, the lives or the boosters.
    void creditReward(const RewardContent& reward);
    int getGoldHeartInventory() const;
    void setGoldHeartInventory(int hearts);
    /// What the chest game owes the player if the run ends now: the prize that they picked and have not collected,
    /// or the price of a turn that they paid for and have not played. Kind `None` when it owes nothing.
    RewardContent getChestPrizeWaiting() const;
    void setChestPrizeWaiting(const RewardContent& prize);
    void clearChestPrizeWaiting();
    /// Pays, once, what an earlier run or a visit that was left without COLLECT still owes.
    void creditChestPrizeWaiting();
    int getLivesPrice() const;
    int getLivesAddCount(float quantity, float bonus) const;
    int getBoosterAddCount(float quantity, float bonus);
    void logGameCenterSource(float worth) const;
    void logGameCenterSource(BoosterManager::Type type, float amount) const;
    void logGameCenterSource(const RewardContent& reward) const;
    void logGameCenterSource(const std::vector<RewardContent>& rewards) const;
    void logGameCenterSink(float worth) const;
    void logGameCenterSink(BoosterManager::Type type) const;

    // VIP membership (GameManagerVIP.cpp)

    /// Records the end of a membership when it finds one.
    int getSecondsUntilVIPExpires();
    bool isVIPEnabled();
    void addVIPSubscription();
    std::string getVIPExpirationDateString() const;
    bool isVIPRecentlyExpired() const;
    bool showVIPExpirationWarning();
    void resetWeeklyVIPAwardTimer();
    /// Here and below, a `now` of 0 or less means the current time.
    int getWeeklyVIPAwardGems(long now = 0);
    int getSecondsUntilNextVIPReward();

    // Daily rewards (GameManagerDailyRewards.cpp)

    std::vector<RewardContent> getDailyRewardNumber(int day) const;
    /// The day that may be collected, or 0.
    int getAvailableDailyReward(long now = 0);
    int getLatestCollectedDailyReward() const;
    long getLastDailyRewardCollectedTime() const;
    void consumeDailyReward();
    bool checkIfADayPassed(long last, long now = 0) const;
    int getSecondsToMidNight() const;

    // The character collection (GameManagerCharacters.cpp)

    int getCharacterCount() const;
    /// Also names the three extra cards that follow the table's rows.
    std::string getCharacterName(int character) const;
    int getCharacterMapLevel(int character) const;
    /// The first map level of the character's stretch, which ends with the level above.
    int getCharacterFirstLevel(int character) const;
    std::string getCharacterPrize(int character) const;
    /// Hours between two prizes.
    int getCharacterPrizeTime(int character, int levelIndex) const;
    /// The same in seconds, by the character's level; a locked character counts as one of level 1.
    long getCharacterCooldown(int character, int level) const;
    int getCharacterPrizeCount(int character, int levelIndex) const;
    /// As of the last `checkCharacterUpgrade`.
    int getCharacterLevel(int character) const;
    CharacterUpgrade checkCharacterUpgrade();
    CharactersNews getCharactersNews() const;
    std::vector<int> getActivatedCharacters() const;
    void setActivatedCharacters(const std::vector<int>& characters);
    /// At least one time for each character; 0 means never.
    std::vector<long> getCharacterRewardLastAwardedTime() const;
    void setCharacterRewardLastAwardedTime(int character, long time);
    long getPumpkingCardUnlockedTime() const;
    void setPumpkingCardUnlockedTime(long time);
    /// 0 once the card's week is over.
    long getSecondsUntilPumpkingCardExpires() const;
    int getCharacterNeedsUnlockAnimation() const { return characterNeedsUnlockAnimation; }
    void setCharacterNeedsUnlockAnimation(int character) { characterNeedsUnlockAnimation = character; }
    bool getCharacterUnlockViewed() const;
    void setCharacterUnlockViewed(bool viewed);

    std::vector<int> characterLevels;

    // Timed events, by their numbers from 1 (GameManagerEvents.cpp)

    /// Starts the event afresh when the schedule announces a new run of it.
    TimeWindow getEventTime(int event);
    std::vector<std::string> getEventLevelMarkerStr(int event) const;
    bool getEventPrizeCollected(int event) const;
    void setEventPrizeCollected(int event, bool collected);
    bool getEventFailed(int event) const;
    void setEventFailed(int event, bool failed);
    int getEventResetPrice(int event) const;
    void setEventResetPrice(int event, int price);
    bool getEventViewed(int event) const;
    void setEventViewed(int event, bool viewed);
    int getEventRepeatedTime(int event);
    void setEventRepeatedTime(int event, int serial);
    void resetEventProgress(int event);
    /// The event whose level was begun and not finished, or 0.
    int getEventNeedsToBeFailed() const;
    void setEventNeedsToBeFailed(int event);
    /// A level of the current event has ended without a win, lost or quit: one never won fails the event. Nothing on
    /// the main map.
    void loseEventLevel(int level);

    // Remote schedules and the store's version (GameManagerRemote.cpp)

    void queryEventSchedule();
    void queryUnlimitedLivesSchedule();
    void queryAppStoreVersion();
    TimeWindow getUnlimitedLivesTime() const;

    /// Rows of event number, start date, end date and run serial.
    Table eventSchedule;
    bool eventScheduleValid = false;
    /// One row of start date, start time, end date and end time.
    Table unlimitedLivesSchedule;
    bool unlimitedLivesScheduleValid = false;
    std::string storeVersion;

    // Flags, counters and the A/B test (GameManagerFlags.cpp)

    std::string getUUID();
    int getABTestSerial() const;
    void setABTestSerial();
    int getABTestGroup();
    void setABTestGroup();
    std::string getABTestGroupStr();
    bool isGemsShopABTestUser() const;
    int getGemsShopViewedNumber() const;
    void setGemsShopViewedNumber(int count);
    bool getHasPurchased() const;
    void setHasPurchased(bool purchased);
    bool getHasPurchasedTenDollarsOrAbove() const;
    void setHasPurchasedTenDollarsOrAbove(bool purchased);
    /// The first question starts the offer.
    long getStarterPackStartedTime();
    void setStarterPackStartedTime(long time);
    bool getShowDailyRewards() const;
    void setShowDailyRewards(bool show);
    long getUnityAdsWatchedTime() const;
    void setUnityAdsWatchedTime(long time);
    /// -1 until the quest starts.
    static constexpr int kNoBerryQuest = -1;
    int getQuestBerries() const;
    bool isBerryQuestRunning() const { return getQuestBerries() >= 0; }
    void setQuestBerries(int berries);
    bool getLogResourcesAndSinks() const;
    void setLogResourcesAndSinks(bool log);
    bool getGameCenterEnabled() const;
    void setGameCenterEnabled(bool enabled);
    long getLastSeenGPGSPopupTime() const;
    void setLastSeenGPGSPopupTime(long time);
    int getAchievementShuffleUsedTime() const;
    void setAchievementShuffleUsedTime(int count);
    int getAchievementHammerUsedTime() const;
    void setAchievementHammerUsedTime(int count);
    int getAchievementCatUsedTime() const;
    void setAchievementCatUsedTime(int count);
    int getAchievementSwordUsedTime() const;
    void setAchievementSwordUsedTime(int count);
    int getAchievementRainbowUsedTime() const;
    void setAchievementRainbowUsedTime(int count);
    int getAchievementCactusAmount() const;
    void setAchievementCactusAmount(int count);
    int getAchievementBugAmount() const;
    void setAchievementBugAmount(int count);
    int getAchievementCoinAmount() const;
    void setAchievementCoinAmount(int count);

    // The social network (GameManagerSocial.cpp)

    /// Takes the Java side's answer about who is logged in, then asks for the friends and the cloud copy.
    void setFacebookUser(const std::string& id, const std::string& name);
    /// Adds those who are not listed yet.
    void setFacebookFriends(std::vector<std::unique_ptr<FacebookFriend>> friends);
    void setFacebookFriendScore(const std::string& id, const std::string& scores);
    void resetFacebook();
    /// True at most once a day.
    bool getShowFacebookReminder();
    /// Adds one to the counter by which the cloud copy and the device tell who is ahead.
    void countSave();
    /// Copies these entries and the save counter to the cloud while the player is logged in.
    void saveToCloud(std::vector<std::string> keys) const;

    /// Empty while logged out.
    std::string facebookId;
    std::string facebookName;
    std::vector<std::unique_ptr<FacebookFriend>> facebookFriends;
    /// A text from the player's cloud record, shown after the version.
    std::string serverPlayerTag;

    // Switching screens (GameManagerNavigation.cpp)

    void startLevel(int level);
    /// To the current map: the event's, or the main map.
    void gotoMap(bool showInterstitial, bool showIntro, bool lifeLost, const std::string& open);
    /// To an event's map, or to the main map for 0, which then opens what `open` names. The model moves to that map
    /// at the swap: until then the screen that is leaving plays on under the loading picture, and what it saves is
    /// its own map's.
    void gotoMapOf(int event, const std::string& open = "");
    void gotoSplashScene();
    void startDoorMinigame();
    void deepLinkTo(const std::string& link);
    /// A map screen calls this as it goes. Its successor may have been built already, and then stays.
    void forgetMenuLayer(const MenuLayer* layer);

    /// The live map screen, which enters itself here; not owned.
    MenuLayer* menuLayer = nullptr;
    /// A link that arrived before the splash screen, which follows it.
    std::string pendingDeepLink;
    float savedMapPosition = kNoSavedMapPosition;

private:
    GameManager() = default;
    void init();

    /// The current event's table or the main map's.
    template <typename T>
    const T& ofCurrentMap(const T& main, const PerEvent<T>& events) const {
        return isEvent(currentEvent) ? events[currentEvent - 1] : main;
    }
    /// The current event's key or the main map's.
    std::string keyOfCurrentMap(const char* mainKey, const char* eventKey) const;
    const std::string& levelDetail(int level, int column) const;
    std::string viewedDialogsKey(DialogLocation location) const;
    void storeScores(const std::vector<int>& scores, const std::vector<int>& stars);
    void storeLives(int lives);
    void showLivesOnMeters(int lives);
    void beginUnlimitedOnMeters();
    void endUnlimitedOnMeters();
    void refreshCollectionButton();
    void showFriendsOnMap();
    void showVIPWelcome();

    int lastLevel = 0;
    PerEvent<int> eventLastLevels{};
    /// -1 until read from the saved state.
    PerEvent<int> eventRunSerials{-1, -1, -1, -1};
    int characterNeedsUnlockAnimation = -1;
};

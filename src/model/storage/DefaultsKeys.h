/*
 * Fixes the texts by which saved entries are found; the storage classes scramble each text into
 * the name that the engine's store uses. Names are scrambled without a random number, so under the
 * same scrambling key a text leads back to the same entry. A text changed by one letter leads to
 * another entry, and whoever reads it gets the fallback although the old value is still stored.
 * The constants' own names are not stored, and several differ in wording from their texts. An
 * entry kept by event has its number added by `saved::eventKey` before the scrambling.
 */
#pragma once

/// The names of the game model's entries in the saved state. Existing saves and cloud copies depend on every
/// letter. Those that belong to one event are followed by "_" and the event's number.
struct DefaultsKeys {
    // Lives, wallet and VIP
    static constexpr auto kDefaultsKeyLives = "ZAZIRIVUR_DEFAULTS_LIVES";
    // The text speaks of a reset where the constant speaks of the last increment. Bringing the
    // text into line with the constant would leave times already saved under a name that nothing
    // reads.
    static constexpr auto kDefaultsKeyLivesLastIncrementTime = "ZAZIRIVUR_DEFAULTS_LIVES_RESET_TIME";
    static constexpr auto kDefaultsKeyLivesUnlimitedStartedTime = "ZAZIRIVUR_DEFAULTS_LIVES_UNLIMITED_STARTED_TIME";
    static constexpr auto kDefaultsKeyWallet = "ZAZIRIVUR_DEFAULTS_WALLET";
    static constexpr auto kDefaultsKeyGoldHeartInventory = "ZAZIRIVUR_DEFAULTS_GOLD_HEART_INVENTORY";
    /// What the chest game owes: the prize picked and not yet collected, or the gems of a turn paid and not yet
    /// played. Kept on this device only: the cloud copy knows nothing of it.
    static constexpr auto kDefaultsKeyChestPrizeWaiting = "ZAZIRIVUR_DEFAULTS_CHEST_PRIZE_WAITING";
    // Neither a key nor its entry tells the kind of value, since numbers, flags and times are all
    // stored as scrambled text. Reading an entry as the wrong kind raises no error: the text
    // "NONE" read as a number gives 0, not the fallback.
    static constexpr auto kDefaultsKeyVIPExpirationDate = "ZAZIRIVUR_DEFAULTS_VIP_EXPIRATION_DATE";
    static constexpr auto kDefaultsKeyVIPLastExpirationTime = "ZAZIRIVUR_DEFAULTS_VIP_LAST_EXPIRATION_TIME";
    static constexpr auto kDefaultsKeyVIPWarningDisplayed = "ZAZIRIVUR_DEFAULTS_VIP_WARNING_DISPLAYED";
    // The text puts WEEKLY_REWARD_LAST_DATE where the constant has other words, so a search for
    // one does not find the other.
    static constexpr auto kDefaultsKeyVIPLastWeeklyAvailableDate = "ZAZIRIVUR_DEFAULTS_VIP_WEEKLY_REWARD_LAST_DATE";

    // Progress
    static constexpr auto kDefaultsKeyScore = "ZAZIRIVUR_DEFAULTS_SCORE";
    static constexpr auto kDefaultsKeyStars = "ZAZIRIVUR_DEFAULTS_STARS";
    static constexpr auto kDefaultsKeyLastPlayedLevel = "ZAZIRIVUR_DEFAULTS_LAST_PLAYED_LEVEL";
    static constexpr auto kDefaultsKeyLevelUnlockPending = "ZAZIRIVUR_DEFAULTS_LEVEL_UNLOCK_PENDING";
    static constexpr auto kDefaultsKeyLevelAttempts = "ZAZIRIVUR_DEFAULTS_LEVEL_ATTEMPTS";
    static constexpr auto kDefaultsKeyLastSavedCount = "ZAZIRIVUR_DEFAULTS_LAST_SAVED_COUNT";
    static constexpr auto kDefaultsKeyQuestBerries = "ZAZIRIVUR_DEFAULTS_QUEST_BERRIES";

    // Dialogs
    static constexpr auto kDefaultsKeyPrelevelDialogsViewed = "ZAZIRIVUR_DEFAULTS_PRELEVEL";
    // This text is also the beginning of those for LEVEL_ATTEMPTS, LEVEL_UNLOCK_PENDING and
    // LEVEL_EVENT. They stay apart because an entry is looked up by its whole name; a search by
    // prefix would mix them.
    static constexpr auto kDefaultsKeyLevelDialogsViewed = "ZAZIRIVUR_DEFAULTS_LEVEL";
    static constexpr auto kDefaultsKeyPostlevelDialogsViewed = "ZAZIRIVUR_DEFAULTS_POSTLEVEL";
    // With event 7, `saved::eventKey` makes a name ending in PRELEVEL_EVENT_7 of this. The word
    // EVENT keeps it apart from the plain entry above, whatever the number.
    static constexpr auto kDefaultsKeyPrelevelEventDialogsViewed = "ZAZIRIVUR_DEFAULTS_PRELEVEL_EVENT";
    static constexpr auto kDefaultsKeyLevelEventDialogsViewed = "ZAZIRIVUR_DEFAULTS_LEVEL_EVENT";
    static constexpr auto kDefaultsKeyPostlevelEventDialogsViewed = "ZAZIRIVUR_DEFAULTS_POSTLEVEL_EVENT";
    static constexpr auto kDefaultsKeySkippedDialogs = "ZAZIRIVUR_DEFAULTS_SKIPPED_DIALOGS";
    static constexpr auto kDefaultsKeyGoldHeartMapTutorialViewed = "ZAZIRIVUR_DEFAULTS_GOLD_HEART_MAP_TUTORIAL_VIEWED";
    static constexpr auto kDefaultsKeyGoldHeartGameTutorialViewed =
        "ZAZIRIVUR_DEFAULTS_GOLD_HEART_GAME_TUTORIAL_VIEWED";

    // Daily rewards and characters
    static constexpr auto kDefaultsKeyShowDailyRewards = "ZAZIRIVUR_DEFAULTS_SHOW_DAILY_REWARDS";
    // The text leaves out the word "daily". It differs from the text of the character reward's
    // time below only by the word CHARACTER, so take care not to copy one over the other.
    static constexpr auto kDefaultsKeyDailyRewardLastAwardedTime = "ZAZIRIVUR_DEFAULTS_REWARD_LAST_TIME";
    static constexpr auto kDefaultsKeyDailyRewardLastAwardedNumber = "ZAZIRIVUR_DEFAULTS_REWARD_LAST_NUMBER";
    static constexpr auto kDefaultsKeyActivatedCharacter = "ZAZIRIVUR_DEFAULTS_ACTIVATED_CHARACTER";
    static constexpr auto kDefaultsKeyCharacterRewardLastAwardedTime = "ZAZIRIVUR_DEFAULTS_CHARACTER_REWARD_LAST_TIME";
    static constexpr auto kDefaultsKeyPumpkingCardUnlockedTime = "ZAZIRIVUR_DEFAULTS_PUMPKING_CARD_UNLOCKED_TIME";
    static constexpr auto kDefaultsKeyCharacterUnlockViewed = "ZAZIRIVUR_DEFAULTS_CHARACTER_UNLOCK_VIEWED";

    // Events
    static constexpr auto kDefaultsKeyEventScore = "ZAZIRIVUR_DEFAULTS_EVENT_SCORE";
    // A key added to this struct must not equal another key followed by "_" and a number, such as
    // EVENT_STARS_3, or it would share the entry of that event.
    static constexpr auto kDefaultsKeyEventStars = "ZAZIRIVUR_DEFAULTS_EVENT_STARS";
    static constexpr auto kDefaultsKeyEventViewed = "ZAZIRIVUR_DEFAULTS_EVENT_VIEWED";
    static constexpr auto kDefaultsKeyEventPrizeCollected = "ZAZIRIVUR_DEFAULTS_EVENT_PRIZE_COLLECTED";
    static constexpr auto kDefaultsKeyEventResetPrice = "ZAZIRIVUR_DEFAULTS_EVENT_RESET_PRICE";
    static constexpr auto kDefaultsKeyEventFailed = "ZAZIRIVUR_DEFAULTS_EVENT_FAILED";
    static constexpr auto kDefaultsKeyEventRepeatedTime = "ZAZIRIVUR_DEFAULTS_EVENT_REPEATED_TIME";
    static constexpr auto kDefaultsKeyEventNeedsToBeSetFailed = "ZAZIRIVUR_DEFAULTS_EVENT_NEEDS_TO_BE_SET_FAILED";

    // Purchases and prompts
    static constexpr auto kDefaultsKeyGemsShopViewedNumber = "ZAZIRIVUR_DEFAULTS_GEMS_SHOP_VIEWED_NUMBER";
    static constexpr auto kDefaultsKeyHasPurchased = "ZAZIRIVUR_DEFAULTS_HAS_PURCHASED";
    static constexpr auto kDefaultsKeyHasPurchasedTenDollarsOrAbove =
        "ZAZIRIVUR_DEFAULTS_HAS_PURCHASED_TEN_DOLLARS_OR_ABOVE";
    static constexpr auto kDefaultsKeyStarterPackStartedTime = "ZAZIRIVUR_DEFAULTS_STARTER_PACK_STARTED_TIME";
    static constexpr auto kDefaultsKeyUnityAdsWatchedTime = "ZAZIRIVUR_DEFAULTS_UNITY_ADS_WATCHED_TIME";
    static constexpr auto kDefaultsKeyPlayerReviewedVersion = "ZAZIRIVUR_DEFAULTS_PLAYER_REVIEWED_VERSION";
    // The text has REMIND where the constant has Reminder, and it leaves out "last"; saves are
    // found by the text.
    static constexpr auto kDefaultsKeyFacebookReminderLastTime = "ZAZIRIVUR_DEFAULTS_FACEBOOK_REMIND_TIME";
    static constexpr auto kDefaultsKeyLastSeenGPGSPopupTime = "ZAZIRIVUR_DEFAULTS_LAST_SEEN_GPGS_POPUP_TIME";

    // Game services
    static constexpr auto kDefaultsKeyGameCenterEnabled = "ZAZIRIVUR_DEFAULTS_GAME_CENTER_ENABLED";
    static constexpr auto kDefaultsKeyShuffleUsedTime = "ZAZIRIVUR_DEFAULTS_SHUFFLE_USED_TIME";
    static constexpr auto kDefaultsKeyHammerUsedTime = "ZAZIRIVUR_DEFAULTS_HAMMER_USED_TIME";
    static constexpr auto kDefaultsKeyCatUsedTime = "ZAZIRIVUR_DEFAULTS_CAT_USED_TIME";
    static constexpr auto kDefaultsKeySwordUsedTime = "ZAZIRIVUR_DEFAULTS_SWORD_USED_TIME";
    static constexpr auto kDefaultsKeyRainbowUsedTime = "ZAZIRIVUR_DEFAULTS_RAINBOW_USED_TIME";
    static constexpr auto kDefaultsKeyCactusCollectedAmount = "ZAZIRIVUR_DEFAULTS_CACTUS_COLLECTED_AMOUNT";
    static constexpr auto kDefaultsKeyBugCollectedAmount = "ZAZIRIVUR_DEFAULTS_BUG_COLLECTED_AMOUNT";
    static constexpr auto kDefaultsKeyCoinCollectedAmount = "ZAZIRIVUR_DEFAULTS_COIN_COLLECTED_AMOUNT";

    // The installation
    static constexpr auto kDefaultsKeyGameVersion = "ZAZIRIVUR_DEFAULTS_GAME_VERSION";
    // The ending VERSION_2 is a fixed part of the name and does not follow the game's version.
    // Raising it would make the next read miss the identifier already stored.
    static constexpr auto kDefaultsKeyUUID = "ZAZIRIVUR_DEFAULTS_UUID_VERSION_2";
    static constexpr auto kDefaultsKeyABTestSerial = "ZAZIRIVUR_DEFAULTS_AB_TEST_SERIAL";
    static constexpr auto kDefaultsKeyABTestGroup = "ZAZIRIVUR_DEFAULTS_AB_TEST_GROUP";
    // The text does not mention the gems shop. Another split test needs a text of its own, since
    // two constants with the same text would share one entry and overwrite each other's group.
    static constexpr auto kDefaultsKeyGemsShopSplitTestGroup = "ZAZIRIVUR_DEFAULTS_SPLIT_TEST_GROUP";
    static constexpr auto kDefaultsKeyLogResourcesAndSinks = "ZAZIRIVUR_DEFAULTS_LOG_RESOURCES_AND_SINKS";
};

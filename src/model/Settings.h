#pragma once

#include <map>
#include <string>
#include <string_view>

/// The game-services achievements that stand alone. Those for the number of levels won go by that number.
enum class Achievement {
    AskForLife,
    SendLife,
    BombCombination,
    RainbowCombination,
    HammerUses,
    ShuffleUses,
    SwordUses,
    CatUses,
    RainbowUses,
    CoinsCollected,
    CactiCollected,
    BugsCollected,
    ThreeGoldHearts,
    SixGoldHearts,
    FiftyStars,
    HundredStars,
    AllStars,
    FirstCharacter,
    AllCharacters,
    AllCharactersAtThreeStars,
    AllDailyRewards,
};

/// Everything that differs from one deployment of the game to the next: the scrambler key, addresses, links,
/// trials and account identifiers. Addresses are empty by default, so nothing leaves the machine until somebody names a
/// server.
struct Settings {
    /// The packaged data files are scrambled with this key; changing it makes existing saves unreadable.
    std::string scramblerKey = "quirkyjubbiesflomble";

    /// The statistics and cloud-save server: a bare host name, with its two ports.
    std::string statisticsHost;
    std::string statisticsPort = "8889";
    std::string cloudSavePort = "8888";

    /// The remote schedules: a host (or "scheme://host:port"), and for each document its sheets by platform.
    std::string spreadsheetHost;
    std::string eventDocumentId;
    std::string eventSheetGooglePlay = "0";
    std::string eventSheetAmazon = "1";
    std::string eventSheetIOS = "2";
    std::string eventSheetOther = "3";
    std::string unlimitedLivesDocumentId;
    std::string unlimitedLivesSheetGooglePlay = "0";
    std::string unlimitedLivesSheetAmazon = "1";
    std::string unlimitedLivesSheetIOS = "2";
    std::string unlimitedLivesSheetOther = "3";

    /// Where each store publishes the game's version; hosts as above.
    std::string googlePlayHost;
    std::string amazonHost;
    std::string amazonProductId;
    std::string iosLookupHost;
    std::string iosStoreId;

    std::string facebookPageLink;
    std::string shareImageLink;
    std::string termsLink;
    std::string privacyLink;
    std::string merchandiseLink;
    std::string supportMailAddress;

    /// The A/B test that is running. Test 4 offers the berry quest to group 1.
    std::string abTestSerial = "3";
    /// The group, "0" or "1", that every new player joins. Without one, each player's is drawn.
    std::string abTestGroup;
    /// With "1" the map shows its crown to everybody, which puts the membership on offer. Otherwise only members see
    /// it.
    std::string offerVIP;

    std::string unityAdsGameId = "ruder-flom";
    std::string oneLifeOpenGraphId = "100000000000001";
    std::string starLeaderboardId = "leaderboard.stars";
    std::string gemsReceivedEventId = "event.gemsReceived";
    std::string gemsSpentEventId = "event.gemsSpent";

    /// An achievement's identifier. By default that is its setting name, such as "achievement.hammerUses".
    std::string achievementId(Achievement achievement) const;
    /// The achievement for having won more than this many levels ("achievement.levels26").
    std::string levelsAchievementId(int threshold) const;

    /// Overrides the member or achievement of this name. False when there is no such setting.
    bool set(std::string_view name, const std::string& value);
    /// Applies every "name=value" of a list separated by ";". False when one of them names no setting.
    bool setAll(const std::string& assignments);

private:
    std::string achievementNamed(const std::string& name) const;

    std::map<std::string, std::string> achievementIds;
};

/// The settings of this process. Overrides belong before the launch.
Settings& settings();

/*
 * Lets text override the settings by name. A name is looked up among the string members first;
 * failing that, it has to be an achievement's name, and its value goes into a map. An achievement
 * without an entry there is identified by its own name. Everything works on one shared instance
 * without a lock, so overrides must be finished before other threads read it.
 */
#include "model/Settings.h"

#include <algorithm>
#include <array>
#include <utility>

#include "model/utilities/StringUtilities.h"

namespace {

// Ties each name to a member pointer, so `set` needs no branch per setting. A new member cannot be
// set by name until it has a row here. Names match exactly, case included.
constexpr std::pair<std::string_view, std::string Settings::*> kMembers[] = {
    {"scramblerKey", &Settings::scramblerKey},
    {"statisticsHost", &Settings::statisticsHost},
    {"statisticsPort", &Settings::statisticsPort},
    {"cloudSavePort", &Settings::cloudSavePort},
    {"spreadsheetHost", &Settings::spreadsheetHost},
    {"eventDocumentId", &Settings::eventDocumentId},
    {"eventSheetGooglePlay", &Settings::eventSheetGooglePlay},
    {"eventSheetAmazon", &Settings::eventSheetAmazon},
    {"eventSheetIOS", &Settings::eventSheetIOS},
    {"eventSheetOther", &Settings::eventSheetOther},
    {"unlimitedLivesDocumentId", &Settings::unlimitedLivesDocumentId},
    {"unlimitedLivesSheetGooglePlay", &Settings::unlimitedLivesSheetGooglePlay},
    {"unlimitedLivesSheetAmazon", &Settings::unlimitedLivesSheetAmazon},
    {"unlimitedLivesSheetIOS", &Settings::unlimitedLivesSheetIOS},
    {"unlimitedLivesSheetOther", &Settings::unlimitedLivesSheetOther},
    {"googlePlayHost", &Settings::googlePlayHost},
    {"amazonHost", &Settings::amazonHost},
    {"amazonProductId", &Settings::amazonProductId},
    {"iosLookupHost", &Settings::iosLookupHost},
    {"iosStoreId", &Settings::iosStoreId},
    {"facebookPageLink", &Settings::facebookPageLink},
    {"shareImageLink", &Settings::shareImageLink},
    {"termsLink", &Settings::termsLink},
    {"privacyLink", &Settings::privacyLink},
    {"merchandiseLink", &Settings::merchandiseLink},
    {"supportMailAddress", &Settings::supportMailAddress},
    {"abTestSerial", &Settings::abTestSerial},
    {"abTestGroup", &Settings::abTestGroup},
    {"offerVIP", &Settings::offerVIP},
    {"unityAdsGameId", &Settings::unityAdsGameId},
    {"oneLifeOpenGraphId", &Settings::oneLifeOpenGraphId},
    {"starLeaderboardId", &Settings::starLeaderboardId},
    {"gemsReceivedEventId", &Settings::gemsReceivedEventId},
    {"gemsSpentEventId", &Settings::gemsSpentEventId},
};

/// In the order of `Achievement`.
constexpr std::array kAchievementNames = {
    "achievement.askForLife",      "achievement.sendLife",
    "achievement.bombCombination", "achievement.rainbowCombination",
    "achievement.hammerUses",      "achievement.shuffleUses",
    "achievement.swordUses",       "achievement.catUses",
    "achievement.rainbowUses",     "achievement.coinsCollected",
    "achievement.cactiCollected",  "achievement.bugsCollected",
    "achievement.threeGoldHearts", "achievement.sixGoldHearts",
    "achievement.fiftyStars",      "achievement.hundredStars",
    "achievement.allStars",        "achievement.firstCharacter",
    "achievement.allCharacters",   "achievement.allCharactersAtThreeStars",
    "achievement.allDailyRewards",
};
// Catches an achievement added to only one of the two lists, as long as AllDailyRewards stays
// last. It compares counts, not order: two swapped names would still compile and mix up their
// identifiers.
static_assert(kAchievementNames.size() == static_cast<size_t>(Achievement::AllDailyRewards) + 1);

constexpr std::string_view kLevelsAchievementPrefix = "achievement.levels";

}  // namespace

Settings& settings() {
    // Built on the first call, which C++ makes safe across threads; that does not extend to later
    // changes.
    static Settings instance;
    return instance;
}

std::string Settings::achievementId(Achievement achievement) const {
    return achievementNamed(kAchievementNames[static_cast<size_t>(achievement)]);
}

std::string Settings::levelsAchievementId(int threshold) const {
    return achievementNamed(std::string(kLevelsAchievementPrefix) + std::to_string(threshold));
}

std::string Settings::achievementNamed(const std::string& name) const {
    auto found = achievementIds.find(name);
    return found == achievementIds.end() ? name : found->second;
}

bool Settings::set(std::string_view name, const std::string& value) {
    for (const auto& [memberName, member] : kMembers) {
        if (memberName != name) continue;
        this->*member = value;
        return true;
    }
    // For the level achievements only the prefix is checked, since the number behind it is open.
    if (std::ranges::count(kAchievementNames, name) == 0 && !name.starts_with(kLevelsAchievementPrefix)) return false;
    achievementIds[std::string(name)] = value;
    return true;
}

// A bad assignment does not stop the others: those after it are still applied, and so are those
// before it.
bool Settings::setAll(const std::string& assignments) {
    bool allKnown = true;
    for (const auto& assignment : StringUtilities::split(assignments, ";")) {
        // Blank pieces, such as the one after a closing ";", are no error.
        if (StringUtilities::trimmed(assignment).empty()) continue;
        // The first "=" divides, so "a=b=c" gives a the value "b=c". A value cannot contain ";",
        // which has already split the list.
        const size_t equals = assignment.find('=');
        // `&=` evaluates its right side even after a failure, which keeps the remaining
        // assignments coming. The `&&` inside it stops a piece without "=" from reaching `set`.
        allKnown &= equals != std::string::npos && set(StringUtilities::trimmed(assignment.substr(0, equals)),
                                                       StringUtilities::trimmed(assignment.substr(equals + 1)));
    }
    return allKnown;
}

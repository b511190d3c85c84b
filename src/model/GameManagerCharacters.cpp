/*
 * Works out the level of each character card from the stars won on the map, and tells when a card
 * has a prize waiting. surveyCollection turns the saved stars into one level per character;
 * checkCharacterUpgrade compares those levels with the cached characterLevels, raises the cache
 * and hands the survey to the achievements. getCharactersNews does not use that cache: it joins
 * the stars, the saved award times and the cooldown table into a news flag and the shortest wait.
 */
#include <algorithm>
#include <array>

#include "model/Constants.h"
#include "model/GameManager.h"
#include "model/Settings.h"
#include "model/storage/SavedState.h"
#include "model/utilities/Calendar.h"
#include "model/utilities/StringUtilities.h"
#include "platform/social/GameCenterHelper.h"

namespace {

/// The hours and the counts each take one column for every card level.
enum Column { kName = 1, kMapLevel = 2, kPrize = 3, kFirstPrizeHours = 4, kFirstPrizeCount = 9 };

// Names for the card numbers that directly follow the characters in the table.
constexpr std::array kExtraCards = {"ringo", "barry", "unknown"};
constexpr int kHighestCardLevel = 5;
constexpr int kPumpkingCardLifetime = kDaysPerWeek * kSecondsPerDay + 1;

/// The fewest stars on the levels after `previous` up to `last`; 0 when one of them has not been won.
int fewestStars(const std::vector<int>& stars, int previous, int last) {
    // Starting at the top level caps the result at 5, which is also what an empty range gives.
    int fewest = kHighestCardLevel;
    for (int index = previous; index < last; ++index) {
        // Level n sits at index n - 1, so the levels after 10 up to 12 are read at indexes 10 and
        // 11. A list that ends earlier means the level has not been won.
        if (index >= std::ssize(stars)) return 0;
        fewest = std::min(fewest, stars[index]);
    }
    return std::max(fewest, 0);
}

// The card has one fixed level for as long as an unlock time is stored. Expiry is not checked
// here, so the card keeps counting until that time is set back to 0.
int pumpkingCardLevel(const GameManager& game) {
    return game.getPumpkingCardUnlockedTime() != 0 ? kStarsPerLevel : 0;
}

struct Collection {
    std::vector<int> levels;
    /// Some character's stretch of the map opens with a star.
    bool begun = false;
    /// Among the characters that are won on the map.
    int lowestLevel = kHighestCardLevel;
};

/// Each character owns the levels after the previous one's, up to its own map level.
Collection surveyCollection(const GameManager& game) {
    const auto stars = saved::numbers(GameManager::kDefaultsKeyStars);
    Collection collection;
    int previous = 0;
    for (int character = 0; character < game.getCharacterCount(); ++character) {
        const int last = game.getCharacterMapLevel(character);
        // A map level of 0 or less marks a card that is not won through stars. It gets an entry in
        // levels, to keep the indexes in step with the table, but stays out of begun and
        // lowestLevel.
        if (last <= 0) {
            collection.levels.push_back(pumpkingCardLevel(game));
        } else {
            collection.levels.push_back(fewestStars(stars, previous, last));
            // Looks only at the first level of the stretch, so a star there is enough even while
            // the character's own level is still 0. Without the check for an empty stretch, a
            // level past this character's last one would be read.
            collection.begun |= previous < last && fewestStars(stars, previous, previous + 1) > 0;
            collection.lowestLevel = std::min(collection.lowestLevel, collection.levels.back());
        }
        previous = std::max(last, 0);
    }
    return collection;
}

// lowestLevel starts at the highest value, so without the check of begun a survey that found no
// character on the map would earn every achievement.
void awardAchievements(const Collection& collection) {
    if (!collection.begun) return;
    GameCenterHelper::unlock(Achievement::FirstCharacter);
    if (collection.lowestLevel > 0) GameCenterHelper::unlock(Achievement::AllCharacters);
    if (collection.lowestLevel >= kStarsPerLevel) GameCenterHelper::unlock(Achievement::AllCharactersAtThreeStars);
}

}  // namespace

int GameManager::getCharacterCount() const {
    return static_cast<int>(characterDetails.size());
}

// With 10 characters in the table, 10 gives "ringo" and 12 gives "unknown"; other numbers are
// looked up in the table.
std::string GameManager::getCharacterName(int character) const {
    const int extra = character - getCharacterCount();
    if (extra >= 0 && extra < std::ssize(kExtraCards)) return kExtraCards[extra];
    return StringUtilities::cell(characterDetails, character, kName);
}

int GameManager::getCharacterMapLevel(int character) const {
    return StringUtilities::stringToInt(StringUtilities::cell(characterDetails, character, kMapLevel));
}

// When the previous character's map level is 20, this one starts at 21.
int GameManager::getCharacterFirstLevel(int character) const {
    return character == 0 ? 1 : getCharacterMapLevel(character - 1) + 1;
}

std::string GameManager::getCharacterPrize(int character) const {
    return StringUtilities::cell(characterDetails, character, kPrize);
}

int GameManager::getCharacterPrizeTime(int character, int levelIndex) const {
    return StringUtilities::stringToInt(
        StringUtilities::cell(characterDetails, character, kFirstPrizeHours + levelIndex));
}

// Card levels count from 1 and columns from index 0, so level 3 reads column 6. Level 0 shares the
// wait of level 1. Widening to long comes before the multiplication, so the product is not formed
// in int.
long GameManager::getCharacterCooldown(int character, int level) const {
    return long{getCharacterPrizeTime(character, std::max(level - 1, 0))} * kSecondsPerHour;
}

int GameManager::getCharacterPrizeCount(int character, int levelIndex) const {
    return StringUtilities::stringToInt(
        StringUtilities::cell(characterDetails, character, kFirstPrizeCount + levelIndex));
}

// Reads the cache that checkCharacterUpgrade fills; a character outside it counts as level 0.
int GameManager::getCharacterLevel(int character) const {
    return character >= 0 && character < std::ssize(characterLevels) ? characterLevels[character] : 0;
}

// Reports a rise once, because the cache is raised along with it. When several characters have
// risen since the last call, all are raised but the last one in table order is returned.
GameManager::CharacterUpgrade GameManager::checkCharacterUpgrade() {
    const Collection collection = surveyCollection(*this);
    // On a first call, or after the table changed size, the current levels become the baseline and
    // no upgrade is reported.
    if (characterLevels.size() != collection.levels.size()) characterLevels = collection.levels;

    CharacterUpgrade upgrade;
    for (int character = 0; character < getCharacterCount(); ++character) {
        const int gain = collection.levels[character] - characterLevels[character];
        // A level that has dropped leaves the cache alone, so regaining it is not announced again.
        if (gain <= 0) continue;
        characterLevels[character] += gain;
        upgrade = {character, gain};
    }
    awardAchievements(collection);
    return upgrade;
}

GameManager::CharactersNews GameManager::getCharactersNews() const {
    const auto stars = saved::numbers(kDefaultsKeyStars);
    const auto lastPrizeTimes = getCharacterRewardLastAwardedTime();
    const bool slotIsFree = std::ssize(getActivatedCharacters()) < kMaxActiveCharacters;
    CharactersNews result;
    for (int character = 0; character < getCharacterCount(); ++character) {
        const bool isPumpking = character == kPumpkingCard;
        const int level =
            isPumpking ? pumpkingCardLevel(*this) : fewestStars(stars, 0, getCharacterMapLevel(character));
        if (isPumpking && level == 0) continue;
        // An award time of 0 means the card has not yet paid out. It is news only if it has a
        // level and a slot is free, and it has no countdown.
        if (lastPrizeTimes[character] == 0) {
            result.news |= level > 0 && slotIsFree;
            continue;
        }
        // Last award plus cooldown, minus now: awarded at 1000 with a cooldown of 14400, the card
        // has 5400 seconds left at 10000.
        const long wait = lastPrizeTimes[character] - currentTime() + getCharacterCooldown(character, level);
        if (wait < 0) {
            result.news = true;
        } else {
            result.secondsToNextPrize = std::min(result.secondsToNextPrize, clampedSeconds(wait));
        }
    }
    return result;
}

std::vector<int> GameManager::getActivatedCharacters() const {
    return saved::numbers(kDefaultsKeyActivatedCharacter);
}

void GameManager::setActivatedCharacters(const std::vector<int>& characters) {
    saved::set(kDefaultsKeyActivatedCharacter, characters);
}

// Added entries are 0, which getCharactersNews takes as never awarded. The list is at least as
// long as the table, so it can be indexed by any character in it.
std::vector<long> GameManager::getCharacterRewardLastAwardedTime() const {
    auto times = StringUtilities::splitToTime(saved::elements(kDefaultsKeyCharacterRewardLastAwardedTime), ",");
    // An update may have added characters since the list was stored.
    times.resize(std::max(times.size(), characterDetails.size()));
    return times;
}

void GameManager::setCharacterRewardLastAwardedTime(int character, long time) {
    auto times = getCharacterRewardLastAwardedTime();
    if (character < 0 || character >= std::ssize(times)) return;
    times[character] = time;
    saved::set(kDefaultsKeyCharacterRewardLastAwardedTime, StringUtilities::serializeVector(times, ","));
}

long GameManager::getPumpkingCardUnlockedTime() const {
    return saved::time(kDefaultsKeyPumpkingCardUnlockedTime);
}

void GameManager::setPumpkingCardUnlockedTime(long time) {
    saved::commit(kDefaultsKeyPumpkingCardUnlockedTime, time);
}

// Right at the unlock this gives the full lifetime, and once that has run out it stays at 0.
long GameManager::getSecondsUntilPumpkingCardExpires() const {
    return std::max(getPumpkingCardUnlockedTime() + kPumpkingCardLifetime - currentTime(), 0L);
}

bool GameManager::getCharacterUnlockViewed() const {
    return saved::flag(kDefaultsKeyCharacterUnlockViewed);
}

void GameManager::setCharacterUnlockViewed(bool viewed) {
    saved::commit(kDefaultsKeyCharacterUnlockViewed, viewed);
}

/*
 * Keeps the player's scores, stars and attempts, and the level last played. Scores and stars are
 * saved as lists with level 1 at entry 0, under keys that depend on the map in play. The length of
 * the main list is also the measure of progress: its size plus 1 is the latest level. Because of
 * that, registerLevelAttempted has to run before setScore for the same level, or the win would
 * already look like an old one.
 */
#include <algorithm>

#include "model/GameManager.h"
#include "model/storage/SavedState.h"
#include "platform/DeviceQueries.h"
#include "platform/SDKHelper.h"

namespace {

// Differs from 0, which a level in the list can hold.
constexpr int kNotWon = -1;
constexpr int kLevelsBetweenRatingPrompts = 15;

int entryOf(const std::vector<int>& byLevel, int level) {
    return level >= 1 && level <= std::ssize(byLevel) ? byLevel[level - 1] : kNotWon;
}

/// Levels that the list skips get 0.
void setEntry(std::vector<int>& byLevel, int level, int value) {
    // The level must be at least 1. Setting level 5 in a list of two fills entries 3 and 4 with 0,
    // and a list that is long enough keeps its size.
    if (std::ssize(byLevel) < level) byLevel.resize(level);
    byLevel[level - 1] = value;
}

/// True once for each version of the game.
bool claimRatingPrompt() {
    const std::string version = getAppVersion();
    if (saved::text(GameManager::kDefaultsKeyPlayerReviewedVersion) == version) return false;
    saved::set(GameManager::kDefaultsKeyPlayerReviewedVersion, version);
    return true;
}

}  // namespace

std::string GameManager::keyOfCurrentMap(const char* mainKey, const char* eventKey) const {
    return isEvent(currentEvent) ? saved::eventKey(eventKey, currentEvent) : mainKey;
}

// mainOnly reads the main map's scores even while an event is in play, which getLatestLevel relies
// on.
std::vector<int> GameManager::getScores(bool mainOnly) const {
    return saved::numbers(mainOnly ? kDefaultsKeyScore : keyOfCurrentMap(kDefaultsKeyScore, kDefaultsKeyEventScore));
}

std::vector<int> GameManager::getStars() const {
    return saved::numbers(keyOfCurrentMap(kDefaultsKeyStars, kDefaultsKeyEventStars));
}

int GameManager::getScore(int level) const {
    return entryOf(getScores(false), level);
}

int GameManager::getStars(int level) const {
    return entryOf(getStars(), level);
}

int GameManager::getLatestLevel() const {
    return static_cast<int>(getScores(true).size()) + 1;
}

// True means that a new level has been opened: the main map's next level was stored for the first
// time and it is not the last one.
bool GameManager::setScore(int score, int level) {
    auto scores = getScores(false);
    auto stars = getStars();
    const bool onMainMap = !isEvent(currentEvent);
    const int nextLevel = static_cast<int>(scores.size()) + 1;
    // The main map takes no gaps, since the length of its list marks the latest level. An event
    // may skip levels.
    if (level < 1 || (onMainMap && level > nextLevel)) return false;

    const int oldScore = entryOf(scores, level);
    const int oldStars = entryOf(stars, level);
    // Counts the goals reached: with goals of 1000, 2000 and 3000, a score of 2500 earns 2 stars.
    const auto earned = std::ranges::count_if(getScoreGoal(level), [&](int goal) { return score >= goal; });
    // A replay that improves neither score nor stars ends here without a save.
    if (onMainMap && level < nextLevel && oldScore >= score && oldStars >= earned) return false;

    // An event keeps the latest score, the main map the best; stars never drop on either.
    setEntry(scores, level, onMainMap ? std::max(oldScore, score) : score);
    setEntry(stars, level, std::max(oldStars, static_cast<int>(earned)));
    storeScores(scores, stars);
    // nextLevel was worked out before the new entry made the list longer, so the comparison still
    // holds.
    return onMainMap && level == nextLevel && level != getTotalLevels();
}

void GameManager::storeScores(const std::vector<int>& scores, const std::vector<int>& stars) {
    saved::set(keyOfCurrentMap(kDefaultsKeyScore, kDefaultsKeyEventScore), scores);
    saved::set(keyOfCurrentMap(kDefaultsKeyStars, kDefaultsKeyEventStars), stars);
    countSave();
    saved::flush();
    if (!isEvent(currentEvent)) saveToCloud({kDefaultsKeyScore, kDefaultsKeyStars});
}

bool GameManager::registerLevelAttempted(bool won, int level, int boostersUsed) {
    if (level <= std::ssize(getScores(false))) return false;
    // The saved count covers the failed tries, so after two losses this one is the third. A win
    // sets it back to 0.
    const int attempts = getLastLevelAttempt() + 1;
    // The claim comes last because it uses up the prompt for this version, which must not happen
    // on a loss or on a level such as 14.
    const bool askForRating = won && level % kLevelsBetweenRatingPrompts == 0 && claimRatingPrompt();
    if (won) SDKHelper::logLevelCompleted(level, attempts, boostersUsed, getABTestGroupStr());
    saved::commit(kDefaultsKeyLevelAttempts, won ? 0 : attempts);
    return askForRating;
}

int GameManager::getLastLevelAttempt() const {
    return saved::number(kDefaultsKeyLevelAttempts);
}

int GameManager::getLastLevel() const {
    return ofCurrentMap(lastLevel, eventLastLevels);
}

void GameManager::setLastLevel(int level, bool openedNewLevel) {
    if (isEvent(currentEvent)) {
        // An event's last level is kept in memory here and not saved, unlike the main map's below.
        eventLastLevels[currentEvent - 1] = level;
        return;
    }
    lastLevel = level;
    // Saved, so that a player who stops at the results still gets the next level's chest. A retry of the level that
    // opened it, won or not, leaves it to come.
    if (openedNewLevel) {
        levelUnlockPending = true;
        saved::set(kDefaultsKeyLevelUnlockPending, true);
    }
    saved::commit(kDefaultsKeyLastPlayedLevel, level);
}

void GameManager::takeLevelUnlock() {
    levelUnlockPending = false;
    saved::set(kDefaultsKeyLevelUnlockPending, false);
}

// A level without an entry has -1 stars and so still counts as available. The signed size keeps
// that comparison right.
bool GameManager::getGoldHeartAvailable(int level) const {
    return getGoldHeartLevel(level) && getStars(level) < std::ssize(getScoreGoal(level));
}

#include <algorithm>
#include <climits>

#include "model/GameManager.h"
#include "model/storage/SavedState.h"
#include "model/utilities/Calendar.h"

namespace {

constexpr int kMaxLives = 5;
constexpr int kMaxLivesWithVIP = 10;
constexpr int kUnlimitedLivesSeconds = 2 * kSecondsPerHour;

}  // namespace

int GameManager::getLivesFromDefaults() {
    // No count below 0 is stored, but a save from before that rule may hold one: it reads as none, so that the refill,
    // the meters, a gift and a pack all count from 0.
    return std::max(saved::numberOrStart(kDefaultsKeyLives, kMaxLives), 0);
}

int GameManager::getMaxLives() {
    return isVIPEnabled() ? kMaxLivesWithVIP : kMaxLives;
}

int GameManager::getLives() {
    if (getSecondsUntilUnlimitedLivesEnds() > 0) return kMaxLives;
    getSecondsUntilLivesIncrement();
    return getLivesFromDefaults();
}

void GameManager::setLives(int lives) {
    if (getSecondsUntilUnlimitedLivesEnds() > 0) return;
    const int maximum = getMaxLives();
    if (getLivesFromDefaults() >= maximum && lives < maximum) {
        saved::set(kDefaultsKeyLivesLastIncrementTime, currentTime());
    }
    storeLives(lives);
}

void GameManager::addLives(int lives) {
    if (getSecondsUntilUnlimitedLivesEnds() <= 0) return setLives(getLives() + lives);
    // The stored count is not used while lives are unlimited, and it is what the player has once they end, when the
    // meters are given it. A meter that still counts, as one does until its timer finds the unlimited time, shows it.
    storeLives(getLivesFromDefaults() + lives);
}

bool GameManager::takeLife() {
    if (getSecondsUntilUnlimitedLivesEnds() > 0) return false;
    const int lives = getLives();
    if (lives <= 0) return false;
    setLives(lives - 1);
    return true;
}

/// Every road to the stored count goes through here. A player owes no lives, so a count that would go below 0,
/// which a window of unlimited lives that ended or a clock set back can bring about, is kept at 0.
void GameManager::storeLives(int lives) {
    const int kept = std::max(lives, 0);
    saved::commit(kDefaultsKeyLives, kept);
    showLivesOnMeters(kept);
}

int GameManager::getSecondsUntilLivesIncrement() {
    // No life can be stored while lives are unlimited, so the refill waits for their end and adds what came in them.
    // Asked first, since their end may already have refilled through the meters it tells.
    const bool unlimited = getSecondsUntilUnlimitedLivesEnds() > 0;
    const long now = currentTime();
    const long elapsed = now - saved::time(kDefaultsKeyLivesLastIncrementTime);
    if (elapsed < 0) {
        // The clock was set back.
        saved::commit(kDefaultsKeyLivesLastIncrementTime, now);
        return kSecondsPerLife;
    }
    if (elapsed <= kSecondsPerLife) return static_cast<int>(kSecondsPerLife - elapsed);

    const int towardsNextLife = static_cast<int>(elapsed % kSecondsPerLife);
    if (unlimited) return kSecondsPerLife - towardsNextLife;
    saved::set(kDefaultsKeyLivesLastIncrementTime, now - towardsNextLife);
    const int lives = getLivesFromDefaults();
    const int maximum = getMaxLives();
    if (lives < maximum) setLives(static_cast<int>(std::min<long>(lives + elapsed / kSecondsPerLife, maximum)));
    saved::flush();
    return kSecondsPerLife - towardsNextLife;
}

void GameManager::setLivesUnlimited() {
    setLives(std::max(getLives(), kMaxLives));
    saved::commit(kDefaultsKeyLivesUnlimitedStartedTime, currentTime());
    beginUnlimitedOnMeters();
}

int GameManager::getSecondsUntilUnlimitedLivesEnds() {
    const long now = currentTime();
    const TimeWindow window = getUnlimitedLivesTime();
    const long leftOfWindow = unlimitedLivesScheduleValid && now >= window.start ? window.end - now : INT_MIN;

    long sinceStart = now - saved::time(kDefaultsKeyLivesUnlimitedStartedTime);
    if (leftOfWindow < 0 && sinceStart > kUnlimitedLivesSeconds) {
        endUnlimitedOnMeters();
    } else if (sinceStart < 0) {
        // The clock was set back.
        saved::commit(kDefaultsKeyLivesUnlimitedStartedTime, now);
        sinceStart = 0;
    }
    return clampedSeconds(std::max(kUnlimitedLivesSeconds - sinceStart, leftOfWindow));
}

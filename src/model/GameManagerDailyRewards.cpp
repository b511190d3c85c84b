/*
 * Hands out a series of daily rewards, one per calendar day, in table order. Progress lives in two
 * saved values, the time and the number of the last collected reward. getAvailableDailyReward
 * names the day that can be collected, getDailyRewardNumber lists its contents, and
 * consumeDailyReward then moves both values on.
 */
#include <tuple>

#include "model/GameManager.h"
#include "model/Settings.h"
#include "model/storage/SavedState.h"
#include "model/utilities/Calendar.h"
#include "model/utilities/StringUtilities.h"
#include "platform/social/GameCenterHelper.h"

namespace {

constexpr int kNotStarted = -1;
/// After the container come pairs of amount and reward key.
enum Column { kContainer = 1, kFirstAmount = 2 };

// The year comes first in the comparison, so 31 December sorts before 1 January of the next year.
auto calendarDay(long instant) {
    const std::tm time = localTime(instant);
    return std::tuple(time.tm_year, time.tm_yday);
}

}  // namespace

// Days count from 1 and rows from 0. The list ends at the first pair with an empty key.
std::vector<GameManager::RewardContent> GameManager::getDailyRewardNumber(int day) const {
    const auto cell = [&](int column) { return StringUtilities::cell(dailyRewards, day - 1, column); };
    std::vector<RewardContent> rewards;
    for (int column = kFirstAmount; !cell(column + 1).empty(); column += 2) {
        rewards.emplace_back(StringUtilities::stringToInt(cell(column)), cell(column + 1), cell(kContainer));
    }
    return rewards;
}

// Returns 0 when nothing can be collected. The first call only stores zeros; a later call then
// finds a day has passed since time 0 and offers day 1.
int GameManager::getAvailableDailyReward(long now) {
    const long lastTime = getLastDailyRewardCollectedTime();
    const int lastDay = getLatestCollectedDailyReward();
    if (lastTime == kNotStarted || lastDay == kNotStarted) {
        saved::set(kDefaultsKeyDailyRewardLastAwardedTime, 0L);
        saved::commit(kDefaultsKeyDailyRewardLastAwardedNumber, 0);
        return 0;
    }
    if (lastDay < std::ssize(dailyRewards)) return checkIfADayPassed(lastTime, now) ? lastDay + 1 : 0;
    GameCenterHelper::unlock(Achievement::AllDailyRewards);
    return 0;
}

int GameManager::getLatestCollectedDailyReward() const {
    return saved::number(kDefaultsKeyDailyRewardLastAwardedNumber, kNotStarted);
}

long GameManager::getLastDailyRewardCollectedTime() const {
    return saved::time(kDefaultsKeyDailyRewardLastAwardedTime, kNotStarted);
}

// Does not check that a reward is due, so ask getAvailableDailyReward first.
void GameManager::consumeDailyReward() {
    saved::set(kDefaultsKeyDailyRewardLastAwardedTime, currentTime());
    saved::set(kDefaultsKeyDailyRewardLastAwardedNumber, getLatestCollectedDailyReward() + 1);
    countSave();
    saveToCloud({kDefaultsKeyDailyRewardLastAwardedNumber});
}

bool GameManager::checkIfADayPassed(long last, long now) const {
    now = timeOrNow(now);
    return calendarDay(now) > calendarDay(last) || last < now - kSecondsPerDay;
}

// Gives 86399 at 00:00:00, 5384 at 22:30:15 and 0 at 23:59:59.
int GameManager::getSecondsToMidNight() const {
    const std::tm now = localTime(currentTime());
    return kSecondsPerDay - 1 - now.tm_hour * kSecondsPerHour - now.tm_min * kSecondsPerMinute - now.tm_sec;
}

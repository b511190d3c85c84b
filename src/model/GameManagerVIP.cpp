/*
 * Runs the VIP membership: buying and renewing it, noticing its end and counting the gems it earns
 * by the week. The last day is stored as a local date and counts in full. No timer watches for the
 * end: getSecondsUntilVIPExpires notices it when called and clears the dates, so even a question
 * such as isVIPEnabled can write to the saved state.
 */
#include <algorithm>

#include "model/GameManager.h"
#include "model/storage/SavedState.h"
#include "model/utilities/Calendar.h"
#include "platform/DeviceQueries.h"
#include "platform/SDKHelper.h"

namespace {

constexpr int kMembershipDays = 30;
constexpr int kWarningDays = 3;

/// The day from which weekly gems are counted. Empty when what is stored is no date, which would be worth
/// thousands of weeks.
std::string weeklyDate() {
    const std::string date = saved::text(GameManager::kDefaultsKeyVIPLastWeeklyAvailableDate);
    // The text is parsed and written out again; only a real date in the stored format comes back
    // unchanged.
    return localDateText(localMidnight(localDate(date))) == date ? date : "";
}

}  // namespace

int GameManager::getSecondsUntilVIPExpires() {
    const std::string lastDay = saved::text(kDefaultsKeyVIPExpirationDate);
    if (lastDay.empty()) return 0;
    const long now = currentTime();
    // The 1 asks for the midnight after the last day. At 18:00 on that day, 6 hours or 21600
    // seconds are left.
    const long secondsLeft = localMidnight(localDate(lastDay), 1) - now;
    if (secondsLeft > 0) return clampedSeconds(secondsLeft);

    // This is the time the end was noticed, not when it fell. Clearing the date below makes later
    // calls return early, so it is not overwritten.
    saved::set(kDefaultsKeyVIPLastExpirationTime, now);
    saved::set(kDefaultsKeyVIPExpirationDate, "");
    saved::set(kDefaultsKeyVIPLastWeeklyAvailableDate, "");
    saved::flush();
    return 0;
}

bool GameManager::isVIPEnabled() {
    return getSecondsUntilVIPExpires() > 0;
}

void GameManager::addVIPSubscription() {
    // Asked before anything is written. A membership that has just run out is cleared by this call
    // and counts as a new purchase.
    const bool renewal = isVIPEnabled();
    SDKHelper::logEvent(renewal ? "VIPRenewal" : "VIPNewPurchase", {{"level", std::to_string(getLatestLevel())}});

    // A renewal adds to the days left: a last day 5 days ahead moves to 35 days ahead.
    const std::tm from = renewal ? localDate(saved::text(kDefaultsKeyVIPExpirationDate)) : localTime(currentTime());
    saved::set(kDefaultsKeyVIPExpirationDate, localDateText(localMidnight(from, kMembershipDays)));
    saved::set(kDefaultsKeyVIPWarningDisplayed, false);
    saved::set(kDefaultsKeyVIPLastExpirationTime, 0L);
    saved::flush();
    // A renewal leaves the weekly date alone, so the weeks already counted are not lost.
    if (renewal) return;

    // Filled up, not set: lives bought beyond the maximum stay.
    setLives(std::max(getLivesFromDefaults(), getMaxLives()));
    resetWeeklyVIPAwardTimer();
    showVIPWelcome();
}

std::string GameManager::getVIPExpirationDateString() const {
    const std::string lastDay = saved::text(kDefaultsKeyVIPExpirationDate);
    if (lastDay.empty()) return "";
    const std::tm date = localDate(lastDay);
    return getLocalDateString(date.tm_year + kCalendarBaseYear, date.tm_mon + 1, date.tm_mday);
}

bool GameManager::isVIPRecentlyExpired() const {
    const long expiry = saved::time(kDefaultsKeyVIPLastExpirationTime);
    return expiry != 0 && expiry > currentTime() - kSecondsPerDay;
}

bool GameManager::showVIPExpirationWarning() {
    // Has to come before isVIPRecentlyExpired, which reads the expiry time that this call may be
    // the first to store.
    const int secondsLeft = getSecondsUntilVIPExpires();
    return isVIPRecentlyExpired() || (secondsLeft > 0 && secondsLeft < kWarningDays * kSecondsPerDay);
}

void GameManager::resetWeeklyVIPAwardTimer() {
    saved::commit(kDefaultsKeyVIPLastWeeklyAvailableDate, localDateText(currentTime()));
}

int GameManager::getWeeklyVIPAwardGems(long now) {
    if (!isVIPEnabled()) return 0;
    const std::string since = weeklyDate();
    if (since.empty()) {
        resetWeeklyVIPAwardTimer();
        return 0;
    }
    const std::tm start = localDate(since);
    // Counts local midnights. At noon 15 days after the start, those of day 7 and day 14 have
    // passed, which makes 2 weeks. Nothing is credited or reset here, so asking again gives the
    // same weeks until the timer is reset.
    int weeks = 0;
    while (localMidnight(start, (weeks + 1) * kDaysPerWeek) < timeOrNow(now)) ++weeks;
    return weeks * kWeeklyVIPGems;
}

int GameManager::getSecondsUntilNextVIPReward() {
    const std::string since = weeklyDate();
    if (since.empty()) {
        resetWeeklyVIPAwardTimer();
        return 0;
    }
    const long now = currentTime();
    const std::tm today = localTime(now);
    // Finds the next day with the start's weekday, 1 to 7 days ahead. From a Friday (5) to a
    // Wednesday (3): (3 - 5 + 7 - 1) % 7 + 1 = 5. On the same weekday it gives 7, not 0.
    const int daysAhead = (localDate(since).tm_wday - today.tm_wday + kDaysPerWeek - 1) % kDaysPerWeek + 1;
    return clampedSeconds(localMidnight(today, daysAhead) - now);
}

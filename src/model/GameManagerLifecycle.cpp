// Leaving and coming back: the reminders that the device shows while the player is away.

#include "engine/core/Random.h"
#include "engine/core/Services.h"
#include "model/GameManager.h"
#include "model/utilities/Calendar.h"
#include "platform/LocalNotification.h"
#include "platform/SDKHelper.h"
#include "platform/stats/StatsManager.h"
#include "text/I18N.h"

namespace {

/// Earlier versions may have left the retired one scheduled.
enum Reminder { kLivesFull = 0, kRetired = 1, kComeBack = 2, kPrizeReady = 3, kEventStarted = 101 };

// Keeps the reminder from arriving before the last life has been refilled.
constexpr int kLivesFullMargin = 5 * kSecondsPerMinute;
constexpr int kComeBackDelay = 16 * kSecondsPerHour;
constexpr int kAnnouncedEvent = 1;
// Compared with getLatestLevel, which is one more than the number of main map scores, so 20 is
// reached with 19 levels stored.
constexpr int kFirstLevelForEvents = 20;

constexpr int kHoursPerDay = 24;
constexpr int kFirstWakingHour = 9;
constexpr int kLastWakingHour = 21;
constexpr int kMorningHour = 10;

void remind(Reminder reminder, const std::string& text, long delay) {
    LocalNotification::show(I18N::_x(text, "Local Notification"), clampedSeconds(delay), reminder);
}

/// 0 by day; by night, the whole hours until morning.
int nightDelay() {
    // The last waking hour still counts as day, so waiting starts at 22: (24 + 10 - 22) % 24 gives
    // 12 hours. The remainder matters after midnight, when hour 3 would otherwise give 31 hours
    // instead of 7.
    const int hour = localTime(currentTime()).tm_hour;
    if (hour >= kFirstWakingHour && hour <= kLastWakingHour) return 0;
    return (kHoursPerDay + kMorningHour - hour) % kHoursPerDay * kSecondsPerHour;
}

// The next life is already on its way, so just the others take a full period. With 3 missing, the
// delay is the time left for the first, two whole periods and the margin. With none missing it is
// one hour.
int livesReminderDelay(GameManager& game) {
    const int missing = game.getMaxLives() - game.getLives();
    if (missing <= 0) return kSecondsPerHour;
    return game.getSecondsUntilLivesIncrement() + GameManager::kSecondsPerLife * (missing - 1) + kLivesFullMargin;
}

}  // namespace

// Schedules afresh on each departure, since the return cancels what was left. The reminder about
// lives is sent for a random share of departures; the others depend on the state of the game.
void GameManager::applicationDidEnterBackground() {
    if (engine::rng().below(2) == 0) {
        remind(kLivesFull, "Your lives are full. Continue your Ruder Flom adventure now!", livesReminderDelay(*this));
    }
    if (const int seconds = getCharactersNews().secondsToNextPrize; seconds != kNoPrizePending) {
        remind(kPrizeReady, "Your character collection prize is ready! Collect it now!", seconds);
    }
    remind(kComeBack, "The Razar Ireriri needs your help! Play Now!", kComeBackDelay + nightDelay());

    const TimeWindow event = getEventTime(kAnnouncedEvent);
    const long untilStart = event.start - currentTime();
    // An event that has already begun gets no reminder, as its delay would be zero or less.
    if (event.isSet() && getLatestLevel() >= kFirstLevelForEvents && untilStart > 0) {
        remind(kEventStarted, "The Floating Island event has started! Play Now!", untilStart + nightDelay());
    }
}

void GameManager::applicationWillEnterForeground() {
    // The retired reminder is in the list although nothing here schedules it, so that one left on
    // the device is cleared too.
    for (int reminder : {kLivesFull, kRetired, kComeBack, kPrizeReady, kEventStarted}) {
        LocalNotification::cancel(reminder);
    }
    refreshCollectionButton();
    if (!facebookId.empty()) StatsManager::getInstance()->fbGetData(facebookId);
}

void GameManager::applicationOpenedWithNotification(const std::string& source) {
    // An empty source is logged under a name of its own, the same in both calls below.
    const std::string name = source.empty() ? "default" : source;
    SDKHelper::logNotificationAppLaunch(name, getLatestLevel(), getABTestGroupStr());
    SDKHelper::logEvent("App Start", {{"source", name}});
}

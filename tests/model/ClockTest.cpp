// Everything that goes by the clock, in several time zones. Each test begins at noon on the day before the zone's
// clocks change, if they ever do.

#include "model/ModelTest.h"
#include "model/Settings.h"
#include "model/utilities/Calendar.h"

namespace {

constexpr long kHour = kSecondsPerHour;
constexpr long kDay = kSecondsPerDay;

// One time zone together with the weekend on which the tests take place. The rule is a POSIX TZ
// string, in which the offset is positive to the west: EST5EDT is five hours behind UTC and
// IST-5:30 is five and a half ahead.
struct Zone {
    const char* name;
    const char* rule;
    /// 12:00 local time on a Saturday.
    long noon;
    /// By how much the Sunday that follows is longer than other days.
    long extra;
};

// Each noon is written as 12:00 UTC of that Saturday plus or minus the zone's offset on that day.
// The far eastern zone is still on summer time then, hence 13 hours and not 12.
constexpr Zone kZones[] = {
    {"Utc", "UTC0", 1709985600, 0},
    {"HalfHourEast", "IST-5:30", 1709985600 - 11 * kHour / 2, 0},
    {"WestSpringsForward", "EST5EDT,M3.2.0,M11.1.0", 1709985600 + 5 * kHour, -kHour},
    {"WestFallsBack", "EST5EDT,M3.2.0,M11.1.0", 1730548800 + 4 * kHour, kHour},
    {"FarEastFallsBack", "NZST-12NZDT,M9.5.0,M4.1.0/3", 1712404800 - 13 * kHour, kHour},
    {"MidnightIsSkipped", "BRT3BRST,M3.2.0/0,M11.1.0/0", 1709985600 + 3 * kHour, -kHour},
};

class ClockTest : public ModelTest, public testing::WithParamInterface<Zone> {
protected:
    // The options are set in the constructor, before a test body can make its first call to
    // game().
    ClockTest() {
        options.timeZone = GetParam().rule;
        options.startTime = GetParam().noon;
    }

    /// The local midnight that begins the day so many days after the Saturday.
    long midnight(int days) const {
        // The change falls on the Sunday, day 1, so it shifts only the midnights from day 2 on.
        // With an hour lost, midnight(2) is 23 hours after midnight(1). No zone changes its clocks
        // again within the two months or so that the tests look ahead.
        return GetParam().noon - 12 * kHour + days * kDay + (days > 1 ? GetParam().extra : 0);
    }
    void setClock(long time) { manualClock().set(time); }
    void subscribe() {
        loadCommonSprites();
        game().addVIPSubscription();
    }
};

// The zone's name becomes part of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Zones, ClockTest, testing::ValuesIn(kZones), [](const auto& info) { return info.param.name; });

TEST_P(ClockTest, LivesRefillByElapsedTime) {
    EXPECT_EQ(game().getLives(), 5);
    setClock(midnight(1) - kHour / 2);
    game().setLives(4);
    skipTime(1000);
    game().setLives(0);
    EXPECT_EQ(game().getSecondsUntilLivesIncrement(), 800) << "only the first loss starts the clock";
    // 1000 + 6600 seconds make four lives of 1800 seconds and 400 towards the fifth, which leaves
    // 1400.
    skipTime(6600);
    EXPECT_EQ(game().getLives(), 4);
    EXPECT_EQ(game().getSecondsUntilLivesIncrement(), 1400);
    EXPECT_TRUE(allIsFlushed());

    // A clock set back restarts the wait at a full 1800 seconds and takes no life away.
    skipTime(-kDay);
    EXPECT_EQ(game().getSecondsUntilLivesIncrement(), 1800);
    EXPECT_EQ(game().getLives(), 4);
    skipTime(100 * 365 * kDay);
    EXPECT_EQ(game().getLives(), 5);
}

TEST_P(ClockTest, MembershipEndsAtLocalMidnight) {
    subscribe();
    EXPECT_EQ(game().getLives(), 10);
    EXPECT_EQ(game().getBoosterAddCount(5, 0.2f), 36);
    // The day of purchase does not count: 30 whole days follow it.
    EXPECT_EQ(game().getSecondsUntilVIPExpires(), midnight(31) - currentTime());
    game().setLives(12);

    // Seconds from the end, whether still a member, whether warned. The warning starts just after
    // three days before the end and stops one day after it; membership stops at the very second of
    // the end.
    const std::tuple<long, bool, bool> moments[] = {
        {-3 * kDay, true, false}, {-3 * kDay + 1, true, true}, {-1, true, true},
        {0, false, true},         {kDay - 1, false, true},     {kDay, false, false},
    };
    for (const auto& [sinceEnd, member, warned] : moments) {
        setClock(midnight(31) + sinceEnd);
        EXPECT_EQ(game().isVIPEnabled(), member) << sinceEnd;
        EXPECT_EQ(game().showVIPExpirationWarning(), warned) << sinceEnd;
    }
    EXPECT_EQ(game().getMaxLives(), 5);
    EXPECT_EQ(game().getLives(), 12);
}

TEST_P(ClockTest, RenewalCountsFromTheOldEnd) {
    subscribe();
    skipTime(10 * kDay);
    subscribe();
    // 31 + 30 days, although only 10 of the first period had passed.
    EXPECT_EQ(game().getSecondsUntilVIPExpires(), midnight(61) - currentTime());
    EXPECT_THAT(argumentsOf<std::string>("logEvent"), testing::IsSupersetOf({"VIPNewPurchase", "VIPRenewal"}));
}

TEST_P(ClockTest, WeeklyGemsGoByWholeLocalWeeks) {
    subscribe();
    EXPECT_EQ(game().getSecondsUntilNextVIPReward(), midnight(7) - currentTime());
    // At the midnight itself the week is not over yet; one second later it is.
    EXPECT_EQ(game().getWeeklyVIPAwardGems(midnight(7)), 0);
    EXPECT_EQ(game().getWeeklyVIPAwardGems(midnight(7) + 1), 25);

    // A week that begins on the very day of the change.
    setClock(midnight(1) + 12 * kHour);
    game().resetWeeklyVIPAwardTimer();
    // Counted from Sunday, the weeks end at midnight(8) and midnight(15), so one second before the
    // latter only one has been earned.
    setClock(midnight(15) - 1);
    EXPECT_EQ(game().getWeeklyVIPAwardGems(), 25);
    EXPECT_EQ(game().getSecondsUntilNextVIPReward(), 1);
    skipTime(2);
    EXPECT_EQ(game().getWeeklyVIPAwardGems(), 50);
}

TEST_P(ClockTest, ADailyRewardComesWithEachLocalDay) {
    game().setGameCenterEnabled(true);
    EXPECT_EQ(game().getAvailableDailyReward(), 0) << "the first question only starts the calendar";
    for (int day = 1; day <= 3; ++day) {
        EXPECT_EQ(game().getAvailableDailyReward(), day);
        setClock(midnight(day) - 60);
        game().consumeDailyReward();
        // The count runs to 23:59:59, so one minute before midnight it is 59.
        EXPECT_EQ(game().getSecondsToMidNight(), 59);
        // Neither later on the same day nor with the clock set back is there a second reward.
        EXPECT_EQ(game().getAvailableDailyReward(currentTime() + 59), 0);
        EXPECT_EQ(game().getAvailableDailyReward(currentTime() - 2 * kDay), 0);
        skipTime(60);
    }
    EXPECT_EQ(game().getAvailableDailyReward(), 0);
    EXPECT_THAT(argumentsOf<std::string>("postAchievement"), testing::Contains("achievement.allDailyRewards"));
    // This check goes by elapsed time, unlike the rewards above: 25 hours less a second is more
    // than a day, while 24 or 23 hours less a second is not.
    EXPECT_EQ(game().checkIfADayPassed(midnight(1), midnight(2) - 1), GetParam().extra > 0) << "a day of 25 hours";
}

TEST_P(ClockTest, SchedulesAreInUtc) {
    settings().setAll("spreadsheetHost=sheets.test;eventDocumentId=EVENTS;unlimitedLivesDocumentId=LIVES");
    scriptedHttp().answer("EVENTS", "header\n1,2024-03-10,2024-11-03,0\n");
    // In the American zones 02:30 on the first date does not exist and 01:30 on the second occurs
    // twice, so reading these as local times would show.
    scriptedHttp().answer("LIVES", "header\n2024-03-10,02:30:00,2024-11-03,01:30:00\n");
    game();
    // The answers to the requests made at the start are taken in during this step.
    step();
    EXPECT_EQ(game().getEventTime(1).start, 1710028800);
    EXPECT_EQ(game().getEventTime(1).end, 1730592000);
    EXPECT_EQ(game().getUnlimitedLivesTime().start, 1710028800 + 9000);
    EXPECT_EQ(game().getUnlimitedLivesTime().end, 1730592000 + 5400);
}

}  // namespace

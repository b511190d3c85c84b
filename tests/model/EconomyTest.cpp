/*
 * Checks how lives, gems, prizes and membership change, and what is saved, logged and shown for
 * them. Three views of the lives are compared: getLives(), which counts as five during unlimited
 * lives, the stored number, and the meters on screen. Lives won or refilled during unlimited lives
 * are kept in the stored number and show once the window has ended. The clock stands at 12:00 UTC
 * on 2024-06-12 until a test moves it, and the schedules here are chosen around that time.
 */
#include "model/ModelTest.h"
#include "model/Settings.h"
#include "model/utilities/Calendar.h"
#include "ui/widgets/Meter.h"

namespace {

using EconomyTest = ModelTest;

TEST_F(EconomyTest, UnlimitedLivesLastTwoHoursOrToTheEndOfTheWindow) {
    game().setLives(1);
    game().setLivesUnlimited();
    game().setLives(0);
    skipTime(7000);
    // The two hours run from setLivesUnlimited(), and setLives(0) does not cut them short: 7200 -
    // 7000.
    EXPECT_EQ(game().getSecondsUntilUnlimitedLivesEnds(), 200);

    game().unlimitedLivesSchedule = {{"2024-06-12", "13:00:00", "2024-06-12", "17:00:00"}};
    game().unlimitedLivesScheduleValid = true;
    // The scheduled window ends at 17:00, five hours after the start of the test, and the later of
    // the two ends counts.
    EXPECT_EQ(game().getSecondsUntilUnlimitedLivesEnds(), 5 * kSecondsPerHour - 7000);
    skipTime(kSecondsPerDay);
    EXPECT_LT(game().getSecondsUntilUnlimitedLivesEnds(), 0);
    EXPECT_EQ(game().getLivesFromDefaults(), 5);

    skipTime(-5 * kSecondsPerDay);
    // The clock is now before the start of the two hours. The rest is held to 7200 seconds; plain
    // subtraction would give four days and 200 seconds.
    EXPECT_EQ(game().getSecondsUntilUnlimitedLivesEnds(), 7200);
}

// The result is the larger of the old lives and five, plus the two won: 2 gives 5 + 2, 9 gives 9 +
// 2 and 8 gives 8 + 2.
TEST_F(EconomyTest, LivesWonDuringUnlimitedLivesArriveWhenTheyEnd) {
    struct Case {
        bool member;
        int livesBefore;
        int livesAfter;
    };
    // Lives above the maximum stay: neither a prize nor the end of the window takes any away.
    for (const auto [member, livesBefore, livesAfter] : {Case{false, 2, 7}, Case{true, 9, 11}, Case{false, 8, 10}}) {
        game().setLives(livesBefore);
        // Writing the date makes a member without a purchase, which could change the lives itself.
        if (member) saved::set(GameManager::kDefaultsKeyVIPExpirationDate, "2024-12-31");
        game().setLivesUnlimited();
        game().creditReward({2, "Life"});
        EXPECT_EQ(game().getLives(), 5) << "unlimited lives count as five";
        // One second past the two hours, so that the window is over.
        skipTime(7201);
        EXPECT_EQ(game().getLives(), livesAfter) << livesBefore << (member ? " for a member" : "");
        // The next case must not begin as a member.
        saved::set(GameManager::kDefaultsKeyVIPExpirationDate, "");
    }
    // The last case left 10 lives, and no window is open any more.
    game().creditReward({2, "Life"});
    EXPECT_EQ(game().getLives(), 12) << "once they are over, lives come at once";
}

TEST_F(EconomyTest, LivesThatRefillDuringAWindowOfUnlimitedLivesArriveWhenItEnds) {
    // A member has room for more lives than unlimited ones count as, so going to the background asks when the next
    // one comes, which runs the refill.
    game().setLives(3);
    saved::set(GameManager::kDefaultsKeyVIPExpirationDate, "2024-12-31");
    saved::commit(GameManager::kDefaultsKeyLivesLastIncrementTime, currentTime());
    game().unlimitedLivesSchedule = {{"2024-06-12", "12:00:00", "2024-06-12", "14:00:00"}};
    game().unlimitedLivesScheduleValid = true;
    // The stops are at 50 and 100 minutes, between refills, so the part of a half hour already
    // waited has to carry over. At two hours and one second exactly four lives have come, and the
    // next is one second nearer.
    for (const int minutes : {50, 50}) {
        skipTime(minutes * kSecondsPerMinute);
        ASSERT_GT(game().getSecondsUntilUnlimitedLivesEnds(), 0);
        // The reminder of full lives comes every other time.
        for (int trip = 0; trip < 20; ++trip) game().applicationDidEnterBackground();
    }
    skipTime(20 * kSecondsPerMinute + 1);
    EXPECT_EQ(game().getLives(), 3 + 4) << "a life for each half hour of the window";
    EXPECT_EQ(game().getSecondsUntilLivesIncrement(), GameManager::kSecondsPerLife - 1);
}

TEST_F(EconomyTest, MetersFollowTheirOwnKindForAsLongAsTheyLive) {
    loadCommonSprites();
    Meter* lives = Meter::create(Meter::Type::Lives, 5, &game());
    Meter* gems = Meter::create(Meter::Type::Gems, 25, &game());
    // Each change reaches only the meter of its kind. The second change of the wallet passes
    // false, and the gem meter stays at 20.
    game().setLives(3);
    game().setWallet(20, true);
    game().setWallet(10, false);
    EXPECT_EQ(lives->value(), 3);
    EXPECT_EQ(gems->value(), 20);

    game().setLivesUnlimited();
    EXPECT_TRUE(lives->isUnlimited());
    skipTime(7201);
    // Asking for the lives is what brings the meter out of its unlimited state.
    EXPECT_EQ(game().getLives(), 5);
    EXPECT_FALSE(lives->isUnlimited());
    // The meters were never added to a parent, so they are released here and leave the game's
    // list. The pointers must not be used after this.
    step();
    EXPECT_THAT(game().meters, IsEmpty());
}

TEST_F(EconomyTest, MetersShowTheLivesWonDuringUnlimitedLivesOnceTheyEnd) {
    loadCommonSprites();
    game().setLives(2);
    // One meter was built before the window was known, and counts on.
    Meter* counting = Meter::create(Meter::Type::Lives, 2, &game());
    game().unlimitedLivesSchedule = {{"2024-06-12", "11:00:00", "2024-06-12", "13:00:00"}};
    game().unlimitedLivesScheduleValid = true;
    Meter* unlimited = Meter::create(Meter::Type::Lives, Meter::kUnlimitedLives, &game());
    // The gift has to come inside the window, or the test would prove nothing.
    ASSERT_GT(game().getSecondsUntilUnlimitedLivesEnds(), 0);

    game().creditReward({3, "Life"});
    skipTime(kSecondsPerHour + 1);
    // 2 + 3 lives; the refills due in that hour add nothing, since five is the maximum.
    EXPECT_EQ(game().getLives(), 5);
    EXPECT_EQ(counting->value(), 5);
    EXPECT_FALSE(unlimited->isUnlimited());
    EXPECT_EQ(unlimited->value(), 5);
}

// Takes each way in which the number of lives can drop and looks at the stored number itself,
// since getLives() could hide a negative one.
TEST_F(EconomyTest, NoRoadStoresLivesBelowZero) {
    loadCommonSprites();
    Meter* meter = Meter::create(Meter::Type::Lives, 5, &game());
    const auto stored = [] { return saved::number(GameManager::kDefaultsKeyLives); };

    game().setLives(-1);
    EXPECT_EQ(stored(), 0);
    EXPECT_EQ(meter->value(), 0);

    game().setLives(1);
    game().addLives(-3);
    EXPECT_EQ(stored(), 0);
    EXPECT_EQ(meter->value(), 0);

    // What is kept through a window of unlimited lives for its end.
    game().unlimitedLivesSchedule = {{"2024-06-12", "11:00:00", "2024-06-12", "13:00:00"}};
    game().unlimitedLivesScheduleValid = true;
    game().addLives(-1);
    EXPECT_EQ(stored(), 0);
    // Closing the window by the flag lets no time pass, so no refill can mend the number before it
    // is checked.
    game().unlimitedLivesScheduleValid = false;
    EXPECT_TRUE(allIsFlushed());

    // A save written before this rule may hold a debt, which the refill does not make the player wait out.
    saved::commit(GameManager::kDefaultsKeyLives, -1);
    saved::commit(GameManager::kDefaultsKeyLivesLastIncrementTime, currentTime() - GameManager::kSecondsPerLife - 1);
    // The overdue life is added to 0 and not to -1, which would give 0.
    EXPECT_EQ(game().getLives(), 1);
    EXPECT_EQ(meter->value(), 1);

    // Before its next life is due, such a save reads as none: a gift or a pack comes on top of 0.
    saved::commit(GameManager::kDefaultsKeyLives, -1);
    saved::commit(GameManager::kDefaultsKeyLivesLastIncrementTime, currentTime());
    EXPECT_EQ(game().getLives(), 0);
    game().addLives(2);
    EXPECT_EQ(stored(), 2);
    EXPECT_EQ(meter->value(), 2);
}

TEST_F(EconomyTest, SpendingIsLoggedSavedAndCopiedToTheCloud) {
    settings().statisticsHost = "stats.test";
    game().setWallet(40, false);
    // Without a Facebook id there is nobody to store the data for, so nothing is sent.
    EXPECT_THAT(scriptedHttp().requestsTo("jfsetData"), IsEmpty());
    game().facebookId = "42";
    game().setWallet(5, false);
    // Only the drop from 40 to 5 is logged; the earlier rise from 25 to 40 is not spending.
    EXPECT_THAT(argumentsOf<double>("logSpentCredits", 1), ElementsAre(35));
    EXPECT_EQ(scriptedHttp().requestsTo("jfsetData").size(), 1u);
    // Both changes of the wallet were saved, with or without a copy to the cloud.
    EXPECT_EQ(saved::number("ZAZIRIVUR_DEFAULTS_LAST_SAVED_COUNT"), 2);
    EXPECT_TRUE(allIsFlushed());
}

TEST_F(EconomyTest, RewardsAreReportedByTheirWorth) {
    game().setGameCenterEnabled(true);
    game().logGameCenterSource(
        std::vector<GameManager::RewardContent>{{7, "Gem"}, {1, "magnet"}, {1, "Life"}, {2, "Sword"}});
    game().logGameCenterSink(Booster::Pumpkin);
    // Worth is sent in hundredths of a gem, so 7 gems are 700. The magnet is no longer a reward
    // and sends nothing, which leaves three sources and, last, the Pumpkin that was spent.
    EXPECT_THAT(argumentsOf<int>("submitEvent", 1), ElementsAre(700, 1167, 2000, 2500));
    EXPECT_EQ(argumentsOf<std::string>("submitEvent").back(), settings().gemsSpentEventId);
    EXPECT_EQ(game().getLivesAddCount(3, 0.1f), 10);
    // Half of what a member gets for the same arguments in ClockTest.
    EXPECT_EQ(game().getBoosterAddCount(5, 0.2f), 18);
}

TEST_F(EconomyTest, JoiningVIPTakesNoLivesAway) {
    loadCommonSprites();
    // More than even a member's maximum of 10, so setting the lives to that maximum would show as
    // a loss.
    game().setLives(18);
    game().addVIPSubscription();
    EXPECT_EQ(game().getLives(), 18);
}

TEST_F(EconomyTest, WhatTheChestGameOwesIsPaidOnceAtTheStartEvenDuringUnlimitedLives) {
    startServices();
    // These must be stored before the first call to game(), which pays the prize as it starts.
    saved::set(GameManager::kDefaultsKeyLives, 2);
    saved::set(GameManager::kDefaultsKeyLivesUnlimitedStartedTime, static_cast<long>(currentTime()));
    saved::commit(GameManager::kDefaultsKeyChestPrizeWaiting, "10,lives");
    EXPECT_EQ(game().getLives(), 5);
    // The stored 2 and the 10 of the prize, while getLives() still answers five.
    EXPECT_EQ(game().getLivesFromDefaults(), 12) << "kept for the end of the unlimited lives";
    EXPECT_EQ(game().getChestPrizeWaiting().kind, GameManager::RewardContent::Kind::None);
    EXPECT_TRUE(allIsFlushed());

    // A record that names nothing is let go.
    saved::commit(GameManager::kDefaultsKeyChestPrizeWaiting, "3,Sausage");
    const int gems = game().getWallet();
    game().creditChestPrizeWaiting();
    EXPECT_TRUE(saved::text(GameManager::kDefaultsKeyChestPrizeWaiting).empty());
    EXPECT_EQ(game().getWallet(), gems);
}

TEST_F(EconomyTest, ADamagedChestRecordIsDroppedAndTakesNothingAway) {
    game().setLives(4);
    BoosterManager::getInstance()->setInventory(2, Booster::Rainbow);
    const int gems = game().getWallet();
    // A record needs exactly two fields and an amount above 0. These have a negative or zero
    // amount, no kind, a field too many or no amount.
    for (const char* record : {"-5,gems", "-10,lives", "-3,rainbow", "0,gems", "15", "15,gems,gems", ",lives"}) {
        saved::commit(GameManager::kDefaultsKeyChestPrizeWaiting, record);
        game().creditChestPrizeWaiting();
        // Four is below the maximum, but the clock stands still, so no refill can blur the
        // comparison.
        EXPECT_EQ(std::tuple(game().getWallet(), game().getLives(),
                             BoosterManager::getInstance()->getInventory(Booster::Rainbow)),
                  std::tuple(gems, 4, 2))
            << record;
        EXPECT_TRUE(saved::text(GameManager::kDefaultsKeyChestPrizeWaiting).empty()) << record;
    }
}

TEST_F(EconomyTest, StoredDatesThatAreNoDatesAreWorthNothing) {
    game();
    saved::set(GameManager::kDefaultsKeyVIPExpirationDate, "2024-07-01");
    saved::set(GameManager::kDefaultsKeyVIPLastWeeklyAvailableDate, "last week");
    // The membership is valid here; only the date from which the weeks are counted is unreadable,
    // and that alone gives no gems.
    EXPECT_EQ(game().getWeeklyVIPAwardGems(), 0);
    saved::set(GameManager::kDefaultsKeyVIPExpirationDate, "never");
    EXPECT_FALSE(game().isVIPEnabled());
}

TEST_F(EconomyTest, AGarbledSaveStartsAfresh) {
    playEarlierRun([&] {
        win({3, 2});
        game().setWallet(900, false);
        game().setLives(1);
        boosters().setInventory(4, Booster::Cat);
    });
    // The saved values of the first run are reversed before the second run begins with the next
    // call to game(). Unreadable values have to give the same numbers as a new game.
    for (auto& [name, value] : options.saved) std::ranges::reverse(value);
    EXPECT_EQ(game().getLatestLevel(), 1);
    EXPECT_EQ(game().getWallet(), 25);
    EXPECT_EQ(game().getLives(), 5);
    EXPECT_EQ(boosters().getInventory(Booster::Cat), 0);
}

}  // namespace

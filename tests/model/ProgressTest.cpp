/*
 * Checks what the model remembers of a player: scores, stars, attempts, viewed dialogs, character
 * levels, prize times and friends. Most tests win some levels through the fixture and then ask the
 * model or read the saved text behind it. Setting currentEvent switches the same calls from the
 * main map to an event, whose progress is kept apart. Tests that need other tables write them
 * before their first call of game().
 */
#include "model/ModelTest.h"
#include "model/utilities/Calendar.h"

namespace {

using ProgressTest = ModelTest;
using Location = GameManager::DialogLocation;

TEST_F(ProgressTest, TheMainMapKeepsTheBestAndOpensLevelsOneAtATime) {
    // The result tells whether a further level has opened, not whether the score was stored: 299
    // is kept below although that call returns false.
    EXPECT_TRUE(game().setScore(250, 1));
    const auto before = store().entries();
    EXPECT_FALSE(game().setScore(120, 1));
    EXPECT_FALSE(game().setScore(300, 3));
    // Saved values take a different scrambled form at each write, so equal entries mean that the
    // refused scores wrote nothing at all.
    EXPECT_EQ(store().entries(), before);

    EXPECT_FALSE(game().setScore(299, 1));
    win({1, 1, 1, 1});
    EXPECT_FALSE(game().setScore(300, 6)) << "no level follows the last";
    EXPECT_EQ(saved::text("ZAZIRIVUR_DEFAULTS_SCORE"), "299,100,100,100,100,300");
    // 299 is one point short of the third star, so level 1 stays at two.
    EXPECT_EQ(saved::text("ZAZIRIVUR_DEFAULTS_STARS"), "2,1,1,1,1,3");
    EXPECT_EQ(game().getScore(7), -1);
}

TEST_F(ProgressTest, AnEventKeepsTheLatestScoreApartFromTheMainMap) {
    game().setLastLevel(4, true);
    game().currentEvent = 2;
    EXPECT_FALSE(game().setScore(300, 2));
    game().setScore(100, 2);
    game().setLastLevel(2, false);
    // Level 2 was played without level 1, which is filled in with 0. The later 100 replaces the
    // 300, but the three stars earned by the 300 remain.
    EXPECT_EQ(saved::text("ZAZIRIVUR_DEFAULTS_EVENT_SCORE_2"), "0,100");
    EXPECT_THAT(game().getStars(), ElementsAre(0, 3));
    EXPECT_EQ(game().getLatestLevel(), 1);
    EXPECT_EQ(game().getLastLevel(), 2);
    game().currentEvent = 0;
    EXPECT_EQ(game().getLastLevel(), 4);
    EXPECT_TRUE(game().levelUnlockPending);
}

TEST_F(ProgressTest, SurvivesTheProcessAndAnAbandonedEventLevelIsLost) {
    playEarlierRun([&] {
        win({3, 2});
        game().setLastLevel(2, true);
        game().setEventNeedsToBeFailed(2);
    });
    EXPECT_THAT(game().getStars(), ElementsAre(3, 2));
    EXPECT_EQ(game().getLastLevel(), 2);
    // The character's level is the smaller of the 3 and 2 stars won in levels 1 and 2.
    EXPECT_EQ(game().getCharacterLevel(0), 2);
    // The mark set before the restart has turned into a failure of event 2, and the mark itself is
    // back at 0.
    EXPECT_TRUE(game().getEventFailed(2));
    EXPECT_EQ(game().getEventNeedsToBeFailed(), 0);

    game().reset();
    EXPECT_EQ(game().getLatestLevel(), 1);
    EXPECT_FALSE(game().getEventFailed(2));
}

TEST_F(ProgressTest, CountsAttemptsAndAsksForARatingOncePerVersion) {
    scriptedJava().answer("checkFacebookEnabled", true);
    for (int loss = 0; loss < 3; ++loss) EXPECT_FALSE(game().registerLevelAttempted(false, 15, 0));
    EXPECT_FALSE(game().registerLevelAttempted(true, 7, 0));
    // Three losses and the win make four attempts, although the second arguments differ. Only the
    // win is logged.
    EXPECT_THAT(argumentsOf<int>("logLevelCompleted", 1), ElementsAre(4));
    EXPECT_TRUE(game().registerLevelAttempted(true, 30, 0));
    EXPECT_FALSE(game().registerLevelAttempted(true, 45, 0));

    win({1});
    game().registerLevelAttempted(false, 1, 0);
    EXPECT_EQ(game().getLastLevelAttempt(), 0);
}

TEST_F(ProgressTest, WhoSkipsDialogsSeesOnlyThoseInLevels) {
    game().setViewedDialog(3, Location::PreLevel);
    // Five skips are still too few to hide a dialog; the sixth below is what makes unseen ones
    // count as viewed.
    game().setSkippedDialogs(5);
    EXPECT_TRUE(game().getViewedDialog(3, Location::PreLevel));
    EXPECT_FALSE(game().getViewedDialog(3, Location::PostLevel));
    game().currentEvent = 2;
    // Viewed dialogs are kept for each map, so the one seen on the main map is new on event 2.
    EXPECT_FALSE(game().getViewedDialog(3, Location::PreLevel));
    game().setSkippedDialogs(6);
    EXPECT_TRUE(game().getViewedDialog(9, Location::PostLevel));
    EXPECT_FALSE(game().getViewedDialog(9, Location::Level));
}

TEST_F(ProgressTest, ACharacterRisesWithTheFewestStarsOfItsLevels) {
    game().setGameCenterEnabled(true);
    win({3, 2, 3, 3, 1});
    // Characters 0, 1 and 2 depend on levels 1-2, 3-4 and 5-6. The minima are 2, 3 and 0, since
    // level 6 has no stars yet. Character 0 rises too, but the result names character 1.
    const auto upgrade = game().checkCharacterUpgrade();
    EXPECT_EQ(upgrade.character, 1);
    EXPECT_EQ(upgrade.gain, 3);
    EXPECT_THAT(game().characterLevels, ElementsAre(2, 3, 0));
    EXPECT_THAT(argumentsOf<std::string>("postAchievement"), ElementsAre("achievement.firstCharacter"));

    win({1});
    EXPECT_EQ(game().checkCharacterUpgrade().character, 2);
    EXPECT_EQ(argumentsOf<std::string>("postAchievement").back(), "achievement.allCharacters");
    // The check before has already taken note of the last rise, so nothing is left to report.
    EXPECT_EQ(game().checkCharacterUpgrade().character, -1);
}

TEST_F(ProgressTest, CharactersHaveNewsWhenAPrizeOrASlotWaits) {
    EXPECT_FALSE(game().getCharactersNews().news);
    win({3, 3});
    EXPECT_TRUE(game().getCharactersNews().news);

    // A list from a version with fewer characters.
    saved::set(GameManager::kDefaultsKeyCharacterRewardLastAwardedTime, currentTime() - 7 * kSecondsPerHour);
    EXPECT_FALSE(game().getCharactersNews().news);
    // At level 3 the wait is 8 hours, the third of 24, 12 and 8 in the table. Seven have passed,
    // which leaves 3600 seconds.
    EXPECT_EQ(game().getCharactersNews().secondsToNextPrize, 3600);
    skipTime(3601);
    EXPECT_TRUE(game().getCharactersNews().news);
    game().setCharacterRewardLastAwardedTime(2, 99);
    // Writing entry 2 lengthens the saved list of one time, and the gap at entry 1 is filled with
    // 0.
    EXPECT_THAT(game().getCharacterRewardLastAwardedTime(), ElementsAre(testing::Gt(0), 0, 99));
}

TEST_F(ProgressTest, AnEventsStarsRaiseNoCharacter) {
    game().currentEvent = 2;
    win({3, 3});
    EXPECT_EQ(game().checkCharacterUpgrade().character, -1);
    EXPECT_FALSE(game().getCharactersNews().news);
}

TEST_F(ProgressTest, NoCharactersEarnNoAchievement) {
    writeData("characterDetails.csv", "header\n");
    // With Game Center on, an empty list of posts must come from the empty table: "all characters"
    // may not hold for none.
    game().setGameCenterEnabled(true);
    game().checkCharacterUpgrade();
    EXPECT_THAT(argumentsOf<std::string>("postAchievement"), IsEmpty());
}

TEST_F(ProgressTest, ThePumpkingCardCountsOnceUnlockedAndAlwaysAtLevelThree) {
    std::string table = "header\n";
    // Filler rows push the Pumpking row to index kPumpkingCard. They stay at level 0 because no
    // level is won here.
    for (int card = 0; card < GameManager::kPumpkingCard; ++card) table += "0,Ann,6,Hammer\n";
    writeData("characterDetails.csv", table + "7,Pumpking,0,Pumpkin,24,12,8,4,2\n");
    EXPECT_FALSE(game().getCharactersNews().news);
    game().setCharacterRewardLastAwardedTime(GameManager::kPumpkingCard, currentTime());
    // An award time alone starts no countdown while the card is locked.
    EXPECT_EQ(game().getCharactersNews().secondsToNextPrize, GameManager::kNoPrizePending);

    game().setPumpkingCardUnlockedTime(currentTime());
    EXPECT_EQ(game().getCharactersNews().secondsToNextPrize, 8 * kSecondsPerHour);
    const auto upgrade = game().checkCharacterUpgrade();
    EXPECT_EQ(upgrade.character, GameManager::kPumpkingCard);
    EXPECT_EQ(upgrade.gain, 3);
}

TEST_F(ProgressTest, TheFacebookReminderComesAtMostDailyFromLevelThirteen) {
    scriptedJava().answer("checkFacebookEnabled", true);
    win(std::vector(11, 1));
    EXPECT_FALSE(game().getShowFacebookReminder());
    win({1});
    EXPECT_TRUE(game().getShowFacebookReminder());
    skipTime(kSecondsPerDay);
    // A call that answers true starts the wait, and exactly one day is not enough: it takes one
    // second more.
    EXPECT_FALSE(game().getShowFacebookReminder());
    skipTime(1);
    EXPECT_TRUE(game().getShowFacebookReminder());
}

TEST_F(ProgressTest, AFriendIsListedOnce) {
    for (const char* name : {"Ann", "Ann again"}) {
        std::vector<std::unique_ptr<GameManager::FacebookFriend>> report;
        report.push_back(std::make_unique<GameManager::FacebookFriend>(GameManager::FacebookFriend{"7", name}));
        game().setFacebookFriends(std::move(report));
    }
    game().setFacebookFriendScore("7", "10,20");
    // A score for an unknown id is dropped and adds no friend.
    game().setFacebookFriendScore("8", "1");
    ASSERT_EQ(game().facebookFriends.size(), 1u);
    EXPECT_EQ(game().facebookFriends[0]->name, "Ann");
    EXPECT_THAT(game().facebookFriends[0]->scores, ElementsAre(10, 20));
}

}  // namespace

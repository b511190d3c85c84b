/*
 * Plays levels to their end and checks what a win or a loss leaves behind: lives, gems, scores,
 * stars, reports and the popup shown. Most tests let the bot play a staged level, while some set
 * the score and call for the end directly. A life is taken by the first move and not by opening
 * the level, so several tests make that move by hand and read the lives before the bot goes on.
 */
#include "model/Settings.h"
#include "model/utilities/Calendar.h"
#include "play/level/LevelTest.h"
#include "play/level/ResultsPopup.h"
#include "screens/friends/RankingUpLayer.h"

namespace {

using LevelEnd = LevelTest;
using Outcome = Bot::Outcome;

TEST_F(LevelEnd, AWinTurnsSpareMovesIntoPointsAndGivesTheLifeBack) {
    const int gems = game->getWallet();
    play(redPiecesLevel(6));
    ASSERT_TRUE(bot.playMove(*screen));
    EXPECT_EQ(game->getLives(), 4);

    const Bot::Report report = bot.playLevel();
    ASSERT_EQ(report.outcome, Outcome::Won);
    EXPECT_GT(report.movesLeft, 0);
    EXPECT_EQ(screen->moves, 0);
    // Each spare move must be worth more than five points, so ten of them must add more than 50.
    EXPECT_GT(report.score, report.scoreBeforeBonus + 5 * report.movesLeft);

    EXPECT_EQ(game->getLives(), 5);
    EXPECT_EQ(game->getWallet(), gems);
    EXPECT_EQ(game->getScore(kLevel), report.score);
    // The sample level gives a star for each 500 points and stops at three: 1499 points make two
    // stars, and 1700 make three.
    EXPECT_EQ(game->getStars(kLevel), std::min(report.score / 500, 3));
    EXPECT_EQ(game->getLatestLevel(), kLevel + 1);
    // What the store holds must already be committed, so that a win survives if the game is closed
    // right here.
    EXPECT_EQ(memoryStore().committed(), store().entries());

    advance(4);
    EXPECT_TRUE(showsText(std::to_string(report.score), currentPopup()));
    // Watches the screen without keeping it alive, so the wait below ends only when the level has
    // really been released.
    const WeakPtr<GameplayLayer> finished = screen;
    tapText("NEXT");
    waitFor([&] { return !finished; });
}

TEST_F(LevelEnd, AWinGivesBackOnlyALifeThatItsFirstMoveTook) {
    game->setLives(3);
    game->setLivesUnlimited();
    play(redPiecesLevel(6));
    ASSERT_TRUE(bot.playMove(*screen));
    // The unlimited time ends while the level is played.
    skipTime(3 * kSecondsPerHour);
    // Three hours have filled the lives from three to five. The first move was free, so the win
    // has nothing to give back and must not make a sixth.
    EXPECT_EQ(game->getLives(), 5);

    ASSERT_EQ(bot.playLevel().outcome, Outcome::Won);
    EXPECT_EQ(game->getLives(), 5);
}

TEST_F(LevelEnd, AWinGivesBackTheLifeOfAFirstMoveMadeBeforeUnlimitedLivesBegan) {
    play(redPiecesLevel(30));
    ASSERT_TRUE(bot.playMove(*screen));
    ASSERT_FALSE(screen->goalReached);
    EXPECT_EQ(game->getLives(), 4);
    // A server's window of unlimited lives begins while the level is played, and ends after the win.
    game->unlimitedLivesSchedule = {{"2024-06-12", "11:59:00", "2024-06-12", "12:30:00"}};
    game->unlimitedLivesScheduleValid = true;

    ASSERT_EQ(bot.playLevel(Bot::Until::Decision).outcome, Outcome::Won);
    // The window must still be open at the win. The clock then moves one second past its end,
    // where the count of lives shows whether the one taken by the first move came back.
    ASSERT_GT(game->getSecondsUntilUnlimitedLivesEnds(), 0);
    manualClock().set(game->getUnlimitedLivesTime().end + 1);
    EXPECT_EQ(game->getLives(), 5);
}

TEST_F(LevelEnd, AFirstMoveThatMeetsTheGoalsCostsNoLife) {
    // Only red lines up, and its match clears the one goop, which is counted before the match is.
    LevelData data = sampleLevel({"1j,1,3,1", "4,5,4,5", "5,3,5,3", "2,3,4,3"});
    data.goalType1 = "GOOP_NORMAL";
    data.goalAmount1 = 1;
    play(data);
    ASSERT_TRUE(bot.playMove(*screen));
    // With the goals met by the first move itself, the count stays at five both here and after the
    // bonus.
    ASSERT_TRUE(screen->goalReached);
    EXPECT_EQ(game->getLives(), 5);

    ASSERT_EQ(bot.playLevel().outcome, Outcome::Won);
    EXPECT_EQ(game->getLives(), 5);
}

TEST_F(LevelEnd, AWinIsReportedOnce) {
    scriptedJava().answer("checkFacebookEnabled", true);
    // The invalid domain is reserved and leads nowhere; the requests are read back from the
    // scripted connection.
    settings().statisticsHost = "statistics.invalid";
    play(redPiecesLevel(6));
    ASSERT_EQ(bot.playLevel().outcome, Outcome::Won);

    EXPECT_THAT(scriptedJava().callsTo("logLevelCompleted"), testing::SizeIs(1));
    const std::vector<JavaCall> completions = scriptedJava().callsTo("logLevelCompletedNew");
    ASSERT_THAT(completions, testing::SizeIs(1));
    EXPECT_EQ(completions.front().arguments.at(2), JavaValue(true));
    for (const char* report : {"/jfsavgstars/", "/jfsdata/", "/jfsmlbyuser/"}) {
        EXPECT_THAT(scriptedHttp().requestsTo(report), testing::SizeIs(1)) << report;
    }
}

TEST_F(LevelEnd, AFifteenthLevelAsksForAReviewOnTheWayToTheMap) {
    constexpr int kFifteenth = 75;
    winLevelsBefore(kFifteenth);
    stageLevel(kFifteenth, redPiecesLevel(3));
    const WeakPtr<GameplayLayer> finished = openLevel(*this, kFifteenth);
    ASSERT_EQ(bot.playLevel().outcome, Outcome::Won);
    advance(1);
    tapText("NEXT");
    advance(2);
    EXPECT_TRUE(showsText("Having fun?"));
    // The level stays alive behind the question, and closing the question is what lets it go.
    ASSERT_TRUE(finished);

    tap(findByName("close", currentPopup()));
    waitFor([&] { return !finished; });
}

TEST_F(LevelEnd, GivingUpCostsTheLifeAndSavesNoScore) {
    const int gems = game->getWallet();
    play(redPiecesLevel(kOutOfReach, 2));
    ASSERT_EQ(bot.playLevel().outcome, Outcome::Lost);
    EXPECT_TRUE(showsText("You didn't match all the jubbies you need!"));
    EXPECT_EQ(game->getLives(), 4);
    EXPECT_EQ(game->getWallet(), gems);
    // A level without a saved score reads as -1, not 0.
    EXPECT_EQ(game->getScore(kLevel), -1);
    EXPECT_EQ(game->getLatestLevel(), kLevel);
}

TEST_F(LevelEnd, RetryStartsTheLevelAfresh) {
    play(redPiecesLevel(kOutOfReach, 2));
    const WeakPtr<GameplayLayer> lost = screen;
    ASSERT_EQ(bot.playLevel().outcome, Outcome::Lost);
    advance(1.5f);
    tapText("Retry");
    advance(2);
    tapText("PLAY");
    // The lost screen has to be gone first, or the search for a level could find it instead of the
    // new one.
    waitFor([&] { return !lost; });
    EXPECT_EQ(waitForNode<GameplayLayer>()->moves, 2);
    // Only the lost game has cost a life so far, because the new one has had no move yet.
    EXPECT_EQ(game->getLives(), 4);
}

TEST_F(LevelEnd, BoughtMovesResumePlayAtADoublingPrice) {
    game->setWallet(50, false);
    play(redPiecesLevel(kOutOfReach, 1));
    // The first five moves cost 15 gems, from 50 to 35, and the next five cost 30, from 35 to 5.
    for (const int gemsLeft : {35, 5}) {
        runOutOfMoves();
        tapText("CONTINUE");
        EXPECT_EQ(screen->moves, 5);
        EXPECT_EQ(game->getWallet(), gemsLeft);
        EXPECT_FALSE(recordedAudio().music().paused);
    }
    EXPECT_EQ(screen->continuesUsed, 2);
    EXPECT_EQ(bot.playLevel().outcome, Outcome::Lost);
    EXPECT_EQ(game->getLives(), 4);
}

TEST_F(LevelEnd, AWonLevelIsReplayedForItsNextStar) {
    stageLevel(kLevel, redPiecesLevel(kOutOfReach));
    // A score of 600 is worth one star, so the replay aims at 1000 points, the mark for the
    // second, and shows no goals of its own.
    game->setScore(600, kLevel);
    screen = openLevelAndSettle(*this, kLevel);
    EXPECT_EQ(screen->targetScore, 1000);
    EXPECT_TRUE(screen->hud->goalIcons.empty());

    const Bot::Report report = bot.playLevel();
    ASSERT_EQ(report.outcome, Outcome::Won);
    EXPECT_GE(report.scoreBeforeBonus, 1000);
    EXPECT_GE(game->getStars(kLevel), 2);
    EXPECT_EQ(game->getLives(), 5);
}

TEST_F(LevelEnd, TheGoldenHeartNeedsExactlyTheThirdStarScore) {
    stageLevel(kLevel, sampleLevel());
    offerGoldHeart(kLevel);
    // Opens the level and ends it at a given score without playing. The target is set to zero so
    // that it cannot stand in the way of the win.
    const auto winWith = [this](int score) {
        screen = openLevelAndSettle(*this, kLevel);
        screen->targetScore = 0;
        screen->hud->setScore(screen->score = score, false);
        screen->showGameOver(false);
        waitFor([] { return currentPopup() != nullptr; });
    };

    winWith(1499);
    EXPECT_TRUE(showsText("Get 3 stars for a golden heart!", currentPopup()));
    EXPECT_EQ(game->getGoldHeartInventory(), 0);
    // The old popup must go, or the wait in the next call would end at once on it.
    PopupManager::getInstance()->dismissPopup();

    // Three stars need 3 times 500 points, so 1499 and 1500 lie on either side of the mark.
    winWith(1500);
    EXPECT_TRUE(showsText("You got a golden heart!", currentPopup()));
    EXPECT_EQ(findByFrame("goldheart_big"), nullptr);
    EXPECT_EQ(game->getGoldHeartInventory(), 1);
    EXPECT_EQ(game->newGoldHeartLevel, kLevel);
    EXPECT_FALSE(game->getGoldHeartAvailable(kLevel));
}

TEST_F(LevelEnd, ABoardWithoutMovesIsBlamedBeforeAnyGoalAndCannotBeReturnedTo) {
    play(redPiecesLevel(kOutOfReach));
    screen->showGameOver(true);
    waitForText("You don't have any available match!");

    // The back key must not close the popup, since the board behind it has no move to offer.
    pressBackKey();
    advance(1);
    EXPECT_TRUE(findByName(kLevelLostPopupName));
}

TEST_F(LevelEnd, PassingAFriendShowsTheRankingBeforeTheResults) {
    auto rival = std::make_unique<GameManager::FacebookFriend>();
    rival->name = "Maple";
    // Gives the friend 10 points on each level up to this one, so the player's 700 moves ahead.
    rival->scores.assign(kLevel, 10);
    game->facebookFriends.push_back(std::move(rival));
    play(sampleLevel());
    screen->score = 700;
    screen->showGameOver(false);

    // The results come only after the ranking has been dismissed.
    waitForNode<RankingUpLayer>();
    PopupManager::getInstance()->dismissPopup();
    waitFor([] { return findByName(kLevelWonPopupName) != nullptr; });
}

TEST_F(LevelEnd, AnEventLevelHasItsOwnGoalsAndLosingItFailsTheEvent) {
    game->currentEvent = 1;
    // A single move cannot meet the goal, so the bot is sure to lose the event.
    replaceLevel(1, redPiecesLevel(kOutOfReach, 1));
    screen = openLevelAndSettle(*this, 1);
    EXPECT_EQ(screen->goals[0], kOutOfReach);
    EXPECT_EQ(screen->hud->goalLabels.at(0)->text(), std::to_string(kOutOfReach));

    EXPECT_EQ(bot.playLevel().outcome, Outcome::Lost);
    EXPECT_TRUE(game->getEventFailed(1));
    EXPECT_EQ(game->getEventNeedsToBeFailed(), 0);
}

}  // namespace

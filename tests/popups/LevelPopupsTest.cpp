/*
 * Tests the popups around a level: the offer of more moves, the quit question and the level's
 * details. Most tests set up the wallet, lives, scores or boosters in the model, show a popup and
 * tap its captions, then read the model back. Answers to the offer collect in the fixture's list,
 * while a started level is recognised by its gameplay layer or by the loading layer being busy.
 * Prices are met exactly or missed by one gem, so the limits themselves are tested.
 */
#include "play/level/GameplayLayer.h"
#include "popups/PopupTest.h"

using testing::ElementsAre;
using testing::IsEmpty;
using OutOfMovesTest = PopupTest;
using QuitTest = PopupTest;

TEST_F(OutOfMovesTest, ThePriceDoublesAndAnExactWalletPaysIt) {
    // The price starts at 15 and doubles with each earlier purchase: 15, 30, 60. The wallet holds
    // just that much, so it must end at zero.
    for (const auto& [timesBought, price] : {std::pair{0, 15}, {1, 30}, {2, 60}}) {
        game->setWallet(price, false);
        CommonPopups::showOutOfMoves(1, timesBought, noteAnswer());
        choose("CONTINUE");
        settle();
        EXPECT_EQ(game->getWallet(), 0);
    }
    EXPECT_THAT(answers, ElementsAre(true, true, true));
}

TEST_F(OutOfMovesTest, TheOfferWaitsUnderTheGemShopAndUnderTheNoConnectionNotice) {
    // One gem less than the price of 15, so CONTINUE leads to the gem shop or, without a
    // connection, to the notice.
    game->setWallet(14, false);
    CommonPopups::showOutOfMoves(1, 0, noteAnswer());
    scriptedJava().answer("isConnectedToInternet", false);
    choose("CONTINUE");
    EXPECT_TRUE(popupShows("No Connection!"));
    choose("OK");

    scriptedJava().answer("isConnectedToInternet", true);
    choose("CONTINUE");
    choose("85");
    waitForText("Have fun with your purchase!");
    choose("OK");
    settle();
    // Neither the notice nor the purchase has answered the offer, which is back on top and can be
    // tapped again.
    EXPECT_THAT(answers, IsEmpty());

    choose("CONTINUE");
    settle();
    EXPECT_THAT(answers, ElementsAre(true));
    // 14 gems and the 85 bought make 99, and the moves cost 15, which leaves 84.
    EXPECT_EQ(game->getWallet(), 14 + 85 - 15);
}

TEST_F(OutOfMovesTest, TheBackKeyGivesUpLikeTheButton) {
    CommonPopups::showOutOfMoves(1, 0, noteAnswer());
    choose("GIVE UP");
    CommonPopups::showOutOfMoves(1, 0, noteAnswer());
    pressBackKey();
    settle();
    EXPECT_THAT(answers, ElementsAre(false, false));
}

TEST_F(QuitTest, FailsAnEventOnlyOnALevelThatWasNeverWon) {
    game->currentEvent = 1;
    // The score makes level 1 a won level, so quitting it does not fail the event. Level 2 has no
    // score, and quitting it does.
    game->setScore(100, 1);
    for (const int level : {1, 2}) {
        CommonPopups::showQuit(level, 0);
        choose("QUIT");
        EXPECT_EQ(game->getEventFailed(1), level == 2);
        EXPECT_TRUE(LoadingLayer::isBusy);
        if (level != 1) continue;
        // The switch is called off. Its picture is freed at the end of the frame, and the screen stays.
        runningScene()->removeChild(findNode<LoadingLayer>());
        step();
    }
}

/// The details over an ended level, that is, with no map.
class LevelDetailsTest : public PopupTest {
protected:
    // Waits for the gameplay layer to appear and gives up with false when the time limit is
    // reached, so a level that never starts fails the test instead of hanging it.
    bool levelStarts() {
        return advanceUntil([] { return findNode<GameplayLayer>() != nullptr; }, 3);
    }
};

TEST_F(LevelDetailsTest, AReplayShowsTheNextStarsScore) {
    const std::vector<int> starScores = game->getScoreGoal(1);
    CommonPopups::showLevelDetails(1);
    // A level without a score has no score line.
    EXPECT_FALSE(popupShows("SCORE: "));
    // Indexes into the star scores: reaching the first star shows the second's score, reaching the
    // second shows the third's, and with all three the target stays at the third.
    for (const auto& [reached, target] : {std::pair{0, 1}, {1, 2}, {2, 2}}) {
        game->setScore(starScores[reached], 1);
        CommonPopups::showLevelDetails(1);
        EXPECT_TRUE(popupShows(std::to_string(starScores[target])));
    }
}

TEST_F(LevelDetailsTest, InAnEventTheGoalsAreTheEvents) {
    // Both levels get the same kind of goal, so the amounts alone tell which of them the popup
    // reads.
    game->levels[0].goalType1 = game->eventLevels[0][0].goalType1 = "ELEMENT_01";
    game->levels[0].goalAmount1 = 321;
    game->eventLevels[0][0].goalAmount1 = 654;
    game->currentEvent = 1;
    CommonPopups::showLevelDetails(1);
    EXPECT_TRUE(popupShows("654"));
    EXPECT_FALSE(popupShows("321"));
}

TEST_F(LevelDetailsTest, TheBackKeyLeavesTheEndedLevel) {
    CommonPopups::showLevelDetails(1);
    settle();
    pressBackKey();
    // There is no map under the popup to return to, so the back key has to start a change of
    // screen.
    EXPECT_TRUE(advanceUntil([] { return LoadingLayer::isBusy; }, 1));
}

TEST_F(LevelDetailsTest, WithoutALifeTheLevelStartsOnceLivesAreBought) {
    game->setLives(0);
    // Just enough for the lives, which cost 35 gems and come as three.
    game->setWallet(35, false);
    CommonPopups::showLevelDetails(1);
    choose("PLAY");
    EXPECT_TRUE(popupShows("You ran out of lives!"));
    settle();
    // The level must not start loading while the player has no life.
    EXPECT_FALSE(LoadingLayer::isBusy);
    choose("35");
    EXPECT_EQ(game->getLives(), 3);
    EXPECT_TRUE(levelStarts());
}

TEST_F(LevelDetailsTest, ComesBackFromTheBoosterShopWithThePurchaseSelected) {
    boosters->setInventory(0, Booster::Bombs);
    // Makes the booster available from level 1, the level whose details are shown.
    boosters->unlockLevels[Booster::Bombs] = 1;
    game->setWallet(54, false);
    CommonPopups::showLevelDetails(1);
    chooseFrame("UI_icon_booster_bomb");
    choose("54");
    settle();
    EXPECT_TRUE(popupShows("Select Boosters:"));
    EXPECT_TRUE(boosters->getActive(Booster::Bombs));
    EXPECT_TRUE(findByFrame("UI_icon_checkmark"));
    EXPECT_EQ(boosters->getInventory(Booster::Bombs), 10);
    // The purchase led back to the details on the same screen, with no change of scene.
    EXPECT_TRUE(screen->isRunning());
}

TEST_F(LevelDetailsTest, ANewBoosterIsTheOnlyWayOnAndStartsTheLevelEvenWithoutALife) {
    CommonPopups::showSupplies(CommonPopups::SuppliesPopupType::NewBooster, {}, Booster::Stripes, 3);
    choose("CONTINUE");
    // Taken away after the gift, so that the level has to start from zero lives.
    game->setLives(0);
    CommonPopups::showLevelDetails(1);
    EXPECT_TRUE(popupShows("booster is ready to use"));
    choose("PLAY");
    // PLAY does not start the level here. The new booster has to be picked first.
    EXPECT_TRUE(popupShows("Select Boosters:"));

    chooseFrame("UI_icon_booster_stripe");
    // Picking the booster lifts the lives from 0 to 1, marks it active and clears its newly
    // unlocked state, and the level starts without a second tap on PLAY.
    EXPECT_EQ(game->getLives(), 1);
    EXPECT_TRUE(boosters->getActive(Booster::Stripes));
    EXPECT_EQ(boosters->getBoosterNewlyUnlocked(), Booster::None);
    EXPECT_TRUE(levelStarts());
}

TEST_F(LevelDetailsTest, TheTutorialGivesOneOfABoosterThatThePlayerLacks) {
    boosters->setBoosterNewlyUnlocked(Booster::Bombs);
    CommonPopups::showLevelDetails(1);
    // Showing the details is enough to hand over the booster, before it is tapped.
    EXPECT_EQ(boosters->getInventory(Booster::Bombs), 1);
    chooseFrame("UI_icon_booster_bomb");
    EXPECT_TRUE(levelStarts());
}

TEST_F(LevelDetailsTest, ALockedBoostersNoticeStacksAndEntersNoUnlockLevel) {
    // Looking up a missing key with square brackets would insert it, so an emptied map reveals a
    // notice that writes while it reads.
    boosters->unlockLevels.clear();
    CommonPopups::showLevelDetails(1);
    for (const Booster booster : {Booster::Sword, Booster::Pumpkin}) {
        const Node* details = popups->currentPopup();
        CommonPopups::showBoosterUnlockLevelNotification(booster);
        ASSERT_NE(popups->currentPopup(), details);
        closePopup();
        settle();
        // The same node is back, so the notice lay on top of the details and did not replace them.
        EXPECT_EQ(popups->currentPopup(), details);
    }
    EXPECT_THAT(boosters->unlockLevels, IsEmpty());
}

TEST_F(LevelDetailsTest, AWatchedVideoStartsTheLevelAndIsNotOfferedAgainForFiveMinutes) {
    // 301 seconds ago is just past the five minutes, so the video is offered. Further down,
    // exactly 300 seconds still withholds it.
    game->setUnityAdsWatchedTime(wallClock().now() - 301);
    CommonPopups::showLevelDetails(1);
    choose("FREE");
    choose("Watch Ad");
    waitForText("Thanks!");
    choose("OK");
    EXPECT_TRUE(levelStarts());
    // Looks again later, in case something that was still pending takes the level away after its
    // start.
    advance(2);
    EXPECT_TRUE(findNode<GameplayLayer>());

    game->setUnityAdsWatchedTime(wallClock().now() - 300);
    CommonPopups::showLevelDetails(1);
    EXPECT_FALSE(popupShows("FREE"));
}

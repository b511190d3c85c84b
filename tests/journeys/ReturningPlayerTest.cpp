// What brings a player back, over days and weeks: the calendar, VIP, the starter pack and the berry quest.

#include "journeys/JourneyTest.h"
#include "model/Constants.h"
#include "model/Settings.h"
#include "model/storage/SavedState.h"
#include "screens/map/widgets/VIPCrown.h"

// Plays out visits spread over days by leaving the map for the splash screen, moving the clock and
// entering again. Each test keeps an expected set of belongings, adds to it what a visit should
// pay, and compares it with the player's real one, so a missing, repeated or unasked payment shows
// up. Coming back after 0 days checks that a second visit pays nothing more.
class ReturningPlayerTest : public JourneyTest {
protected:
    /// Backs out to the splash screen, lets the days pass and taps PLAY.
    void comeBackAfter(int days) {
        waitForEntrance(*this);
        // Back is pressed until a screen change begins, closing popups on the way. A popup gets a
        // full second to leave, otherwise a short step is enough to notice the change before
        // pressing again.
        while (!LoadingLayer::isBusy) {
            pressBackKey();
            advance(popups->currentPopup() ? 1 : 0.1f);
        }
        waitFor([] { return !LoadingLayer::isBusy; });
        // The clock moves while the splash screen is up, so the map is entered with the new date.
        skipTime(days * kSecondsPerDay);
        tapFrame("splash_button_play");
        waitForMap(*this);
    }
    void expectNoNews() {
        waitForEntrance(*this);
        EXPECT_FALSE(popups->currentPopup()) << testing::PrintToString(visibleTexts());
    }
};

/// The same player, with the trials that the sandbox runs.
class TrialPlayerTest : public ReturningPlayerTest {
protected:
    // Set in the constructor because it runs before SetUp, so the game starts with the trials on.
    TrialPlayerTest() { settings().setAll("offerVIP=1;abTestSerial=4;abTestGroup=1"); }
};

TEST_F(ReturningPlayerTest, TheCalendarPaysOneDayAtATimeAndForgivesAGap) {
    becomePlayerAtLevel(5);
    game->setShowDailyRewards(true);
    openMap(*this);
    expectNoNews();

    Belongings expected = belongings();
    int day = 0;
    // Five visits collect days 1 to 5 in order. The 4 days away before the fourth visit neither
    // skip a reward nor start the calendar over: that visit still pays day 4.
    for (const int daysAway : {0, 1, 1, 4, 1}) {
        comeBackAfter(daysAway);
        // Lives are read afresh on every visit, apart from the belongings, as time away can change
        // them.
        int lives = game->getLives();
        choose("COLLECT");
        choose("OK");
        for (const auto& reward : game->getDailyRewardNumber(++day)) {
            using Kind = GameManager::RewardContent::Kind;
            (reward.kind == Kind::Gems    ? expected.gems
             : reward.kind == Kind::Lives ? lives
                                          : expected.boosters[reward.boosterType]) += reward.amount;
        }
        EXPECT_EQ(belongings(), expected) << "day " << day;
        EXPECT_EQ(game->getLives(), lives) << "day " << day;

        comeBackAfter(0);
        expectNoNews();
    }
    EXPECT_EQ(game->getLatestCollectedDailyReward(), day);
}

TEST_F(TrialPlayerTest, VIPFromPurchaseToExpiry) {
    openMapAtLevel(5);
    waitForEntrance(*this);
    Belongings expected = belongings();
    // Adds to the running total, so each call also checks that nothing else was paid since the
    // last one.
    const auto collect = [&](int gems) {
        chooseFrame("VIP_buttontext_collect");
        expected.gems += gems;
        EXPECT_EQ(belongings(), expected);
    };

    chooseFrame("VIP_mapicon_nonactive");
    chooseFrame("VIP_greenbutton");
    collect(25);
    EXPECT_EQ(game->getLives(), 10);

    // Gems come by the week, 25 each: nothing on day 6, 25 on day 7, and on day 21 the two weeks
    // since then together, 50.
    comeBackAfter(6);
    expectNoNews();
    chooseFrame("VIP_mapicon_active");
    waitForPopup("ACTIVE");
    comeBackAfter(1);
    collect(25);
    comeBackAfter(14);
    waitForPopup("a total of 50 gems");
    collect(50);

    // Day 31 is past the 30 days, so the lives limit is back to 5. Day 28 went by unvisited, and
    // nothing is paid for it afterwards.
    comeBackAfter(10);
    expectNoNews();
    EXPECT_FALSE(game->isVIPEnabled());
    EXPECT_EQ(game->getMaxLives(), 5);
    chooseFrame("VIP_mapicon_nonactive");
    waitForPopup("Lasts for 30 days!");
    EXPECT_EQ(belongings(), expected);
}

TEST_F(ReturningPlayerTest, TheStarterPackSurvivesAFailedPaymentAndIsSoldOnce) {
    becomePlayerAtLevel(21);
    game->starterPackShown = false;
    openMap(*this);
    Belongings expected = belongings();

    javaSide.storeMode = FakeJavaSide::StoreMode::Fail;
    choose("1.99");
    choose("OK");
    EXPECT_EQ(belongings(), expected);

    javaSide.storeMode = FakeJavaSide::StoreMode::Approve;
    // The price can be chosen again without reopening anything: the failed payment left the offer
    // up.
    choose("1.99");
    waitForPopup("Have fun with your purchase!");
    choose("OK");
    expectNoNews();
    expected.gems += 30;
    expected.boosters[Booster::Hammer] += 3;
    expected.boosters[Booster::Stripes] += 2;
    expected.boosters[Booster::Sword] += 1;
    EXPECT_EQ(belongings(), expected);

    // With the flag cleared, only the purchase itself can keep the offer from returning.
    game->starterPackShown = false;
    comeBackAfter(0);
    expectNoNews();
}

TEST_F(ReturningPlayerTest, WithoutTheTrialsNeitherVIPNorTheBerryQuestIsOffered) {
    // Shares the trial player's group but not the other settings, so the group alone must not
    // bring the offers.
    saved::commit(GameManager::kDefaultsKeyABTestGroup, 1);
    openMapAtLevel(13);
    waitForEntrance(*this);
    EXPECT_FALSE(findNode<VIPCrown>());
    tapLevel(*this, 13);
    EXPECT_TRUE(popupShows("Level 13"));
}

TEST_F(TrialPlayerTest, TheBerryQuestPaysForAFullBasketOnly) {
    constexpr int kLastLevelNeeded = 60;
    openMapAtLevel(13);
    waitForEntrance(*this);
    tapLevel(*this, 13);
    // The quest introduces itself before the level's popup, which is why "Continue" comes ahead of
    // "PLAY" here.
    choose("Continue");
    choose("PLAY");
    winAndReturnToMap();
    backThroughAllNews();

    while (game->getQuestBerries() < kBerryQuestBerries) {
        // Bounds the loop: if wins stop bringing berries, the test fails past level 60 instead of
        // playing on.
        ASSERT_LE(game->getLatestLevel(), kLastLevelNeeded) << game->getQuestBerries() << " berries";
        const Belongings before = belongings();
        EXPECT_TRUE(showsText(std::to_string(game->getQuestBerries()) + "/100"));
        // Opening the quest with the basket part full must pay nothing, which is checked before
        // every level.
        chooseFrame("specialberries_mapbutton");
        choose("Continue");
        advance(1);
        ASSERT_EQ(belongings(), before);

        openLevelFromMap(game->getLatestLevel());
        winAndReturnToMap();
        backThroughAllNews();
    }

    Belongings expected = belongings();
    chooseFrame("specialberries_mapbutton_full");
    // Each line gets 3 seconds to appear, and a tap brings the next. The reward popup follows the
    // fifth.
    for (const char* line : {"like apples", "Bearples", "the name you", "a lot of stuff", "a little something"}) {
        advance(3);
        EXPECT_TRUE(showsText(line));
        tap(visibleSize().center());
    }
    waitForPopup("Berry Quest!");
    choose("Collect");
    expected.gems += 10;
    EXPECT_EQ(belongings(), expected);

    comeBackAfter(0);
    backThroughAllNews();
    // Once paid, the quest leaves the map in both its forms, so it cannot be collected twice.
    EXPECT_FALSE(findByFrame("specialberries_mapbutton") || findByFrame("specialberries_mapbutton_full"));
    EXPECT_EQ(belongings(), expected);
}

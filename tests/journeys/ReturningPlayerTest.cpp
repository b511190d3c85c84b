// What brings a player back, over days and weeks: the calendar, VIP, the starter pack and the berry quest.

#include "journeys/JourneyTest.h"
#include "model/storage/SavedState.h"
#include "model/utilities/Calendar.h"
#include "popups/CommonPopups.h"
#include "ui/LoadingLayer.h"

class ReturningPlayerTest : public JourneyTest {
protected:
    /// Backs out to the splash screen, lets the days pass and taps PLAY.
    void comeBackAfter(int days) {
        waitForEntrance(*this);
        while (!LoadingLayer::isBusy) {
            pressBackKey();
            advance(popups->currentPopup() ? 1 : 0.1f);
        }
        waitFor([] { return !LoadingLayer::isBusy; });
        skipTime(days * kSecondsPerDay);
        tapFrame("splash_button_play");
        waitForMap(*this);
    }
    void expectNoNews() {
        waitForEntrance(*this);
        EXPECT_FALSE(popups->currentPopup()) << testing::PrintToString(visibleTexts());
    }
};

TEST_F(ReturningPlayerTest, TheCalendarPaysOneDayAtATimeAndForgivesAGap) {
    becomePlayerAtLevel(5);
    game->setShowDailyRewards(true);
    openMap(*this);
    expectNoNews();

    Belongings expected = belongings();
    int day = 0;
    for (const int daysAway : {0, 1, 1, 4, 1}) {
        comeBackAfter(daysAway);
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

TEST_F(ReturningPlayerTest, VIPFromPurchaseToExpiry) {
    openMapAtLevel(5);
    waitForEntrance(*this);
    Belongings expected = belongings();
    const auto collect = [&](int gems) {
        chooseFrame("VIP_buttontext_collect");
        expected.gems += gems;
        EXPECT_EQ(belongings(), expected);
    };

    // The map shows its crown to members only.
    CommonPopups::showVIPSalesPopup();
    chooseFrame("VIP_greenbutton");
    collect(25);
    EXPECT_EQ(game->getLives(), 10);

    comeBackAfter(6);
    expectNoNews();
    chooseFrame("VIP_mapicon_active");
    waitForPopup("ACTIVE");
    comeBackAfter(1);
    collect(25);
    comeBackAfter(14);
    waitForPopup("a total of 50 gems");
    collect(50);

    comeBackAfter(10);
    expectNoNews();
    EXPECT_FALSE(game->isVIPEnabled());
    EXPECT_EQ(game->getMaxLives(), 5);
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
    choose("1.99");
    waitForPopup("Have fun with your purchase!");
    choose("OK");
    expectNoNews();
    expected.gems += 30;
    expected.boosters[Booster::Hammer] += 3;
    expected.boosters[Booster::Stripes] += 2;
    expected.boosters[Booster::Sword] += 1;
    EXPECT_EQ(belongings(), expected);

    game->starterPackShown = false;
    comeBackAfter(0);
    expectNoNews();
}

TEST_F(ReturningPlayerTest, TheBerryQuestPaysForAFullBasketOnly) {
    joinBerryQuestTest();
    openMapAtLevel(13);
    waitForEntrance(*this);
    Belongings expected = belongings();

    tapLevel(*this, 13);
    choose("Continue");
    waitForPopup("Level 13");
    EXPECT_EQ(game->getQuestBerries(), 0);

    game->setQuestBerries(99);
    comeBackAfter(1);
    chooseFrame("specialberries_mapbutton");
    choose("Continue");
    EXPECT_EQ(belongings(), expected);

    game->setQuestBerries(100);
    comeBackAfter(1);
    chooseFrame("specialberries_mapbutton_full");
    for (const char* line : {"like apples", "Bearples", "the name you", "a lot of stuff", "a little something"}) {
        advance(3);
        EXPECT_TRUE(showsText(line));
        tap(visibleSize().center());
    }
    waitForPopup("Berry Quest!");
    choose("Collect");
    expected.gems += 10;
    EXPECT_EQ(belongings(), expected);
    EXPECT_EQ(game->getQuestBerries(), -1);
}

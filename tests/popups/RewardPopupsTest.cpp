/*
 * Tests the popups that pay or promise something: daily rewards, the VIP membership, timed offers,
 * events and quests. The fixture sets a two-day reward calendar and an empty wallet, so that a
 * payment shows up as an exact sum. Several tests move the clock to just before a deadline and let
 * it pass with the popup open. Others record the saved state after each write to storage, which is
 * what a killed app would find on its next start, and accept the state before a payment or after
 * it but no mixture.
 */
#include "model/storage/SavedState.h"
#include "model/utilities/Calendar.h"
#include "platform/PlayerFeedback.h"
#include "popups/PopupTest.h"
#include "popups/dialog/DialogLayer.h"
#include "popups/rewards/RewardParts.h"
#include "ui/GraphicsManager.h"

using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::SizeIs;

class RewardPopupsTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        GraphicsManager::getInstance()->loadSpritesheet("Menu Sprites");
        game->setShowDailyRewards(true);
        // A row holds the day, a picture and then pairs of amount and prize. Day 1 pays 5 gems.
        // The second pair of day 2 names no known prize, so that day comes down to two hammers.
        game->dailyRewards = {{"1", "", "5", "Gem"}, {"2", "box", "2", "Hammer", "1", "Nonsense"}};
        game->setWallet(0, false);
    }

    Callback noteClose() {
        return [this] { ++closes; };
    }
    // Joining brings up a popup whose button pays the first 25 gems, so tests that start here
    // count from 25.
    void becomeMember() {
        game->addVIPSubscription();
        chooseFrame(kCollectVIP);
        settle();
    }
    std::vector<std::string> popupTexts() { return visibleTexts(popups->currentPopup()); }
    // Lists the matching frames in the order in which the popup's nodes are walked, repeats
    // included, so a test can check both order and number.
    std::vector<std::string> framesBeginning(const std::string& prefix) {
        std::vector<std::string> frames;
        for (const Node* node : shownNodes(popups->currentPopup())) {
            if (frameNameOf(node).starts_with(prefix)) frames.push_back(frameNameOf(node));
        }
        return frames;
    }

    static constexpr auto kCollectVIP = "VIP_buttontext_collect";
    int closes = 0;
};

// Daily rewards.

TEST_F(RewardPopupsTest, TwoCalendarsPayOneDayOnce) {
    CommonPopups::showDailyRewardsCalendar(noteClose());
    CommonPopups::showDailyRewardsCalendar(noteClose(), true);
    choose("COLLECT");
    choose("OK");
    // The day is already taken when the other calendar is answered. It closes without a prize
    // popup and still runs its own callback.
    choose("COLLECT");
    settle();

    EXPECT_EQ(game->getWallet(), 5);
    EXPECT_EQ(game->getLatestCollectedDailyReward(), 1);
    EXPECT_FALSE(popups->currentPopup());
    EXPECT_EQ(closes, 2);
}

TEST_F(RewardPopupsTest, TheBackKeyOnTheDaysPrizePaysToo) {
    CommonPopups::showDailyRewardsCalendar(noteClose());
    choose("COLLECT");
    settle();
    popups->dismissPopup(true);
    settle();

    EXPECT_EQ(game->getWallet(), 5);
    EXPECT_EQ(game->getLatestCollectedDailyReward(), 1);
    EXPECT_EQ(closes, 1);
}

TEST_F(RewardPopupsTest, NoKillPaysTheDayTwiceOrTakesItUnpaid) {
    CommonPopups::showDailyRewardsCalendar();
    choose("COLLECT");
    // Taps OK and reads the saved wallet and day after each flush that follows.
    const auto disk = seenAfterEachFlush<std::pair<int, int>>(
        [&] { choose("OK"); },
        [] {
            return std::pair(saved::number(GameManager::kDefaultsKeyWallet),
                             saved::number(GameManager::kDefaultsKeyDailyRewardLastAwardedNumber));
        });
    // Gems and day have to reach the disk together. 5 with 0 would pay the day again after a
    // restart, and 0 with 1 would take the day without paying it.
    EXPECT_THAT(disk, Each(AnyOf(std::pair(0, 0), std::pair(5, 1))));
    // Without this, a run that never saved the payment would pass as well.
    EXPECT_EQ(disk.back(), std::pair(5, 1));
}

TEST_F(RewardPopupsTest, NoKillPaysADayOfTwoPrizesInPart) {
    // A day with two prizes adds a third value that must move in the same write: 5 gems without
    // the shuffle, or either of them without the day, would be a partial payment.
    game->dailyRewards = {{"1", "box", "5", "Gem", "1", "Shuffle"}};
    const int shuffles = boosters->getInventory(Booster::Shuffle);
    CommonPopups::showDailyRewardsCalendar();
    choose("COLLECT");
    const auto disk = seenAfterEachFlush<std::tuple<int, int, int>>(
        [&] { choose("OK"); },
        [] {
            return std::tuple(saved::number(GameManager::kDefaultsKeyWallet),
                              BoosterManager::getInstance()->getInventory(Booster::Shuffle),
                              saved::number(GameManager::kDefaultsKeyDailyRewardLastAwardedNumber));
        });
    EXPECT_THAT(disk, Each(AnyOf(std::tuple(0, shuffles, 0), std::tuple(5, shuffles + 1, 1))));
    EXPECT_EQ(disk.back(), std::tuple(5, shuffles + 1, 1));
}

TEST_F(RewardPopupsTest, APrizeThatWasPaidOverItsHeadIsNotPaidAgain) {
    CommonPopups::showDailyRewardsCalendar();
    choose("COLLECT");
    // The flag puts this calendar over the prize popup that is still waiting to be answered.
    CommonPopups::showDailyRewardsCalendar({}, true);
    choose("COLLECT");
    choose("OK");
    // Answers the first prize popup, whose day has been paid from the calendar above it in the
    // meantime.
    choose("OK");

    EXPECT_EQ(game->getWallet(), 5);
    EXPECT_EQ(game->getLatestCollectedDailyReward(), 1);
}

TEST_F(RewardPopupsTest, TheCountdownGivesWayToTheNextDayAtMidnight) {
    // Takes day 1 straight from the model, so that the calendar opens on its countdown and not on
    // a prize.
    game->getAvailableDailyReward();
    game->consumeDailyReward();
    skipTime(game->getSecondsToMidNight() - 2);
    CommonPopups::showDailyRewardsCalendar(noteClose());
    // Two seconds before midnight the countdown reads 3, one more than is left.
    EXPECT_THAT(popupTexts(), IsSupersetOf({"00", "00", "03"}));
    EXPECT_FALSE(popupShows("COLLECT"));

    // Midnight passes with the popup open, and the countdown has to give way to day 2 by itself.
    advance(4);
    EXPECT_FALSE(popupShows("Time until"));
    choose("COLLECT");
    EXPECT_TRUE(
        popupShows("You got two " + BoosterManager::boosterTypeToName(Booster::Hammer) + " boosters!\nRuder Flom!"));
    // Read before OK pays, so that the check below sees the two new ones whatever the stock was.
    const int hammers = boosters->getInventory(Booster::Hammer);
    settle();
    // The callback waits for the whole chain, from countdown to calendar to prize, and runs once
    // at its end.
    EXPECT_EQ(closes, 0);
    chooseFrame("uipolish_sharesquare");
    choose("OK");
    settle();
    EXPECT_EQ(boosters->getInventory(Booster::Hammer), hammers + 2);
    EXPECT_EQ(closes, 1);
    EXPECT_THAT(scriptedJava().callsTo("shareFacebook"), SizeIs(1));

    // Both days are used up, so there is neither a prize to collect nor a next day to wait for.
    CommonPopups::showDailyRewardsCalendar();
    EXPECT_TRUE(popupShows("You have collected all the rewards."));
    EXPECT_FALSE(popupShows("COLLECT") || popupShows("Time until"));
}

TEST_F(RewardPopupsTest, ASwitchedOffCalendarOnlyContinues) {
    game->setShowDailyRewards(false);
    CommonPopups::showDailyRewardsCalendar(noteClose());
    EXPECT_FALSE(popups->currentPopup());
    // With no popup to wait for, the callback has to run during the call, or the caller would
    // never go on.
    EXPECT_EQ(closes, 1);
}

TEST_F(RewardPopupsTest, RewardsAreNamedInWords) {
    // A single prize gets an article, small numbers up to nine are spelled out, and ten is written
    // in digits.
    const std::pair<Reward, const char*> cases[] = {{{1, "Gem"}, "a gem"},        {{9, "Gem"}, "nine gems"},
                                                    {{10, "Gem"}, "10 gems"},     {{1, "Life"}, "a life"},
                                                    {{3, "Life"}, "three lives"}, {{1, "Sword"}, "a Sword booster"}};
    for (const auto& [reward, text] : cases) EXPECT_EQ(rewardText(reward, "Daily Reward Popup"), text);
}

// VIP.

TEST_F(RewardPopupsTest, TheWeeklyGemsArriveOnceAtMidnight) {
    becomeMember();
    // The sales popup is open when the week turns two seconds later, and the reward has to appear
    // without being asked for.
    skipTime(game->getSecondsUntilNextVIPReward() - 2);
    CommonPopups::showVIPSalesPopup();
    advance(4);
    chooseFrame(kCollectVIP);
    advance(3);
    // 25 gems from joining and 25 for the week. A second payment would make it 75.
    EXPECT_EQ(game->getWallet(), 50);
    EXPECT_TRUE(popupShows("ACTIVE"));
}

TEST_F(RewardPopupsTest, AClockSetBackOrAnEndingMembershipPaysNothing) {
    becomeMember();
    CommonPopups::showVIPSalesPopup();
    settle();
    const Node* offer = popups->currentPopup();
    // An hour backwards must not look like a passed deadline. The same node staying on top shows
    // that no reward popup came.
    skipTime(-kSecondsPerHour);
    advance(3);
    EXPECT_EQ(popups->currentPopup(), offer);

    skipTime(game->getSecondsUntilVIPExpires() - 2);
    game->resetWeeklyVIPAwardTimer();
    advance(5);
    // Stops here if the membership has not run out, since the checks below would then prove
    // nothing.
    ASSERT_FALSE(game->isVIPEnabled());
    EXPECT_EQ(popups->currentPopup(), offer);
    // These are the gems from joining, and nothing came on top.
    EXPECT_EQ(game->getWallet(), 25);
}

TEST_F(RewardPopupsTest, TheBackKeyDoesNotLoseANewMembersGems) {
    game->addVIPSubscription();
    settle();
    pressBackKey();
    settle();
    EXPECT_EQ(game->getWallet(), 25);
}

TEST_F(RewardPopupsTest, NoKillPaysTheWeeksTwice) {
    becomeMember();
    // Eight days cover one weekly payment but not two, so 25 more gems are due.
    skipTime(8 * kSecondsPerDay);
    CommonPopups::showVIPRewardDelivery();
    const std::string counted = saved::text(GameManager::kDefaultsKeyVIPLastWeeklyAvailableDate);
    const auto disk = seenAfterEachFlush<std::pair<int, bool>>(
        [&] { chooseFrame(kCollectVIP); },
        [&] {
            // True as long as the saved date is the one from before the tap, that is, while the
            // week is not yet counted as paid.
            return std::pair(saved::number(GameManager::kDefaultsKeyWallet),
                             saved::text(GameManager::kDefaultsKeyVIPLastWeeklyAvailableDate) == counted);
        });
    // 50 with true would pay the week again after a restart, and 25 with false would lose it.
    EXPECT_THAT(disk, Each(AnyOf(std::pair(25, true), std::pair(50, false))));
    EXPECT_EQ(disk.back(), std::pair(50, false));
}

TEST_F(RewardPopupsTest, TwoWeeklyPopupsPayOneWeekOnce) {
    becomeMember();
    skipTime(8 * kSecondsPerDay);
    CommonPopups::showVIPRewardDelivery(noteClose());
    CommonPopups::showVIPRewardDelivery(noteClose());
    chooseFrame(kCollectVIP);
    // The second popup finds the week already paid. It adds nothing, but still closes and runs its
    // callback.
    chooseFrame(kCollectVIP);
    EXPECT_EQ(game->getWallet(), 50);
    EXPECT_EQ(closes, 2);
}

// Offers.

TEST_F(RewardPopupsTest, TheAdvertsShopIsNotReplacedByThePopupThatFollows) {
    // The advert's continuation opens the calendar. The gem shop that the button leads to must
    // stay on top, and the calendar may come once the shop is closed.
    CommonPopups::showUnlimitedLivesAd([this] { CommonPopups::showDailyRewardsCalendar(noteClose()); });
    choose("Continue");
    settle();
    EXPECT_EQ(popups->currentPopupName(), PurchaseManager::kGemShopPopupName);
    pressBackKey();
    settle();
    EXPECT_TRUE(popupShows("COLLECT"));
    EXPECT_EQ(closes, 0);
}

TEST_F(RewardPopupsTest, TheOffersCountDownAndStop) {
    // The pack started a day ago less one second, so one second is left. Three seconds later the
    // display rests at zero and does not go below it.
    game->setStarterPackStartedTime(currentTime() - kSecondsPerDay + 1);
    CommonPopups::showStarterPack();
    EXPECT_TRUE(popupShows("00:00:01"));
    advance(3);
    EXPECT_TRUE(popupShows("00:00:00"));

    game->unlimitedLivesSchedule = {{"2024-06-12", "08:00:00", "2024-06-12", "14:00:00"}};
    game->unlimitedLivesScheduleValid = true;
    // 3725 seconds before the end are 1 hour, 2 minutes and 5 seconds. The clock then jumps 4000
    // seconds, 275 past the end, and the popup must keep its last reading instead of showing a
    // negative time.
    manualClock().set(game->getUnlimitedLivesTime().end - 3725);
    CommonPopups::showUnlimitedLivesAcquired();
    skipTime(4000);
    settle();
    EXPECT_THAT(popupTexts(), IsSupersetOf({"01", "02", "04"}));
}

// Events.

TEST_F(RewardPopupsTest, PlayNowTakesEveryPopupAway) {
    CommonPopups::showLevelDetails(1);
    CommonPopups::showEventDefault(GameManager::kPumpkingEvent, noteClose(), true);
    choose("PLAY NOW");
    // Checked without settling: both popups are gone as soon as the button is tapped, while the
    // screen is still switching.
    EXPECT_FALSE(popups->currentPopup());
    EXPECT_TRUE(LoadingLayer::isBusy);
    settle();
    EXPECT_EQ(game->currentEvent, GameManager::kPumpkingEvent) << "the model moves to the event's map at the swap";
    // Popups that are swept away by the switch do not run their close callbacks.
    EXPECT_EQ(closes, 0);
}

/// A purchase's "Great!" that waited under the popups stays through the switch, and its answer frees the screen.
TEST_F(RewardPopupsTest, PlayNowLeavesANoticeThatAnswersToNoScreen) {
    // Starts and completes a purchase through the feedback functions, which leaves the notice
    // waiting for the player.
    feedback::purchaseStarted();
    feedback::gemsDelivered();
    settle();
    CommonPopups::showLevelDetails(1);
    CommonPopups::showEventDefault(GameManager::kPumpkingEvent, {}, true);
    choose("PLAY NOW");
    waitFor([] { return !LoadingLayer::isBusy; });
    // The new screen may open popups of its own over the notice. The back key clears them one at a
    // time, and the limit of five keeps a notice that never shows from looping for ever.
    for (int tries = 0; tries < 5 && !popupShows("Great!"); ++tries) {
        pressBackKey();
        settle();
    }
    choose("OK");
    settle();
    EXPECT_FALSE(popups->busyShroud()) << "the screen stays covered";
}

TEST_F(RewardPopupsTest, AReplayDoublesItsPriceUpToALimitAndNeedsTheGems) {
    game->currentEvent = 1;
    game->setEventResetPrice(1, 800);
    game->setEventPrizeCollected(1, true);
    CommonPopups::showEventReplayOption();
    choose("REPLAY");
    // The wallet is empty, so the tap leads to the shop, and the event must not have been reset.
    EXPECT_EQ(popups->currentPopupName(), PurchaseManager::kGemShopPopupName);
    EXPECT_TRUE(game->getEventPrizeCollected(1));

    game->setWallet(810, false);
    // Leaves the shop for the replay offer, which has waited beneath it.
    pressBackKey();
    choose("REPLAY");
    settle();
    EXPECT_EQ(game->getWallet(), 10);
    // The 800 gems are paid from 810. Doubling would give 1600, but the price stops at 999.
    EXPECT_EQ(game->getEventResetPrice(1), 999);
    EXPECT_FALSE(game->getEventPrizeCollected(1));
    EXPECT_EQ(game->currentEvent, 1);
}

TEST_F(RewardPopupsTest, TheFailedPopupMarksTheStagesAndClosingItLeavesTheEvent) {
    game->currentEvent = 2;
    CommonPopups::showEventFailed(2, 3);
    // The last stage is drawn first.
    EXPECT_THAT(framesBeginning("level_space_"),
                ElementsAre("level_space_gray", "level_space_gray", "level_space_orange", "level_space_purple",
                            "level_space_purple"));
    EXPECT_THAT(framesBeginning("UI_icon_checkmark"), SizeIs(2));
    closePopup();
    settle();
    EXPECT_EQ(game->currentEvent, 0);
}

TEST_F(RewardPopupsTest, PrizesFormCentredRowsWithTheShortestOnTop) {
    // Maps a number of prizes to the row lengths from top to bottom, so 7 prizes make a row of 3
    // above a row of 4.
    const std::map<int, std::vector<int>> rowsByCount = {{1, {1}}, {4, {1, 3}}, {5, {2, 3}}, {7, {3, 4}}};
    for (const auto& [count, expected] : rowsByCount) {
        const Node* block = CommonPopups::getPrizeInSlotsForEvents(CommonPopups::Rewards(count, {1, "Hammer"}));
        // Sorted from the greatest height down, so that the rows come out top first.
        std::map<float, std::vector<float>, std::greater<>> rows;
        for (const Node* slot : block->children()) rows[slot->y()].push_back(slot->x());
        std::vector<int> lengths;
        for (const auto& [y, row] : rows) {
            lengths.push_back(static_cast<int>(row.size()));
            // A row is centred when its ends mirror each other around zero. A single slot is both
            // ends and must stand at zero itself.
            EXPECT_FLOAT_EQ(row.front(), -row.back());
        }
        EXPECT_EQ(lengths, expected);
    }
}

// Quests.

TEST_F(RewardPopupsTest, TheBerryStoryEndsWithItsScreen) {
    // Fills the quest's berries, so that the popup leads on to its story.
    game->setQuestBerries(kBerryQuestBerries);
    CommonPopups::showBerryQuestPopup(noteClose());
    advance(2);
    ASSERT_TRUE(findNode<DialogLayer>());

    game->gotoSplashScene();
    advance(2);
    EXPECT_FALSE(findNode<DialogLayer>());
    EXPECT_FALSE(popups->currentPopup());
    // The story was cut off by the change of screen, which must not count as its end.
    EXPECT_EQ(closes, 0);
}

TEST_F(RewardPopupsTest, TheHeartsCardCountsWhatIsMissing) {
    // Three hearts are enough, so no card comes up. With one heart the card asks for two more and
    // draws two empty outlines.
    game->setGoldHeartInventory(3);
    CommonPopups::showGoldHeartsNeeded();
    EXPECT_FALSE(popups->currentPopup());
    game->setGoldHeartInventory(1);
    CommonPopups::showGoldHeartsNeeded();
    EXPECT_TRUE(popupShows("You have a golden heart! You need 2 more"));
    EXPECT_THAT(framesBeginning("doorminigame_gheart_outline"), SizeIs(2));
}

/*
 * Plays visits to the map from its opening until its entrance is over, through the updates, gifts,
 * stories and announcements that follow one another, and checks what the back key and taps do
 * during and between them. A test usually puts the game into a state first, with
 * becomePlayerAtLevel(), justWon() or the game manager's own fields, then opens the map, waits for
 * each step and dismisses it. waitForEntrance() marks the point after which a test taps a level or
 * leaves by the back key. The game manager outlives each map, so whatever one visit uses up is
 * missing from the next unless the test sets it again.
 */
#include "model/storage/SavedState.h"
#include "model/utilities/Calendar.h"
#include "popups/GemsShopPopup.h"
#include "screens/MapTest.h"
#include "screens/SplashLayer.h"
#include "screens/collection/CharacterCollectionLayer.h"
#include "screens/map/Versions.h"
#include "screens/map/widgets/GoldHeartsButton.h"
#include "support/FakeJavaSide.h"
#include "ui/LoadingLayer.h"

class EntranceTest : public MapTest {
protected:
    using Location = GameManager::DialogLocation;

    /// As the level screen leaves things after the first win of a level.
    void justWon(int level) {
        // The player has to stand at the level before the win is recorded. setScore() runs first,
        // as an argument, with the level's first score goal, and its result goes on to
        // setLastLevel(). The character check comes last, after the win.
        becomePlayerAtLevel(level);
        game->setLastLevel(level, game->setScore(game->getScoreGoal(level).front(), level));
        game->checkCharacterUpgrade();
    }

    int firstChestLevel() const {
        // Index 0 belongs to level 1, so a first chest at index 8 gives level 9. With no chest at
        // all the result would be one more than the size of the list.
        const std::vector<bool> chests = game->getTreasureChestLevels();
        return static_cast<int>(std::ranges::find(chests, true) - chests.begin()) + 1;
    }
    /// 0 when no chest holds such a gift.
    int firstChestLevelWith(GameManager::RewardContent::Kind kind) const {
        for (int level = 1; level <= game->getTotalLevels(); ++level) {
            if (game->getChestRewardContent(level).kind == kind) return level;
        }
        return 0;
    }
};

TEST_F(EntranceTest, GoesOnHoweverItsPopupsAreDismissed) {
    // Neither way presses the popup's own button, so the entrance has to go on because the popup
    // went away and not because it was answered.
    const std::pair<const char*, Callback> ways[] = {{"the back key", [this] { pressBackKey(); }},
                                                     {"another popup", [this] { popups->showPopup(Node::create()); }}};
    for (const auto& [way, dismiss] : ways) {
        SCOPED_TRACE(way);
        // Set again for each way, since the first visit has used them up. With
        // newVersionPopupShown left true, the second visit would not start with the update.
        game->storeVersion = "999.0";
        game->newVersionPopupShown = false;
        game->boostersRefunded = true;
        const MenuLayer* map = openMapAtLevel(3);
        for (const char* text : {"UPDATE NOW", "New Boosters!"}) {
            waitForPopup(text);
            EXPECT_FALSE(map->isEntranceOver());
            dismiss();
        }
        waitForEntrance(*this);
        // The second way leaves its empty popup in front, and that has to go before the next map
        // opens or a level is tapped.
        popups->dismissPopup();
        advance(1);
    }
    tapLevel(*this, 3);
    EXPECT_TRUE(popupShows("Level 3"));
}

TEST_F(EntranceTest, TheBackKeyDoesNotLeaveBetweenTwoSteps) {
    game->boostersRefunded = true;
    openMapAtLevel(3);
    waitForPopup("New Boosters!");
    // The first press closes the popup and the second falls in the gap before the next step. If
    // that one counted as leaving the map, a screen switch would make isBusy true.
    pressBackKey();
    pressBackKey();
    EXPECT_FALSE(LoadingLayer::isBusy);
    waitForEntrance(*this);
    // Now that the entrance is over, the same key does lead back to the splash screen.
    pressBackKey();
    waitForNode<SplashLayer>();
}

TEST_F(EntranceTest, TheBackKeyClosesAPurchasesNoticeAsItsOKDoesButNotTheShopBehindTheShroud) {
    FakeJavaSide javaSide(*this);
    const std::pair<FakeJavaSide::StoreMode, const char*> outcomes[] = {
        {FakeJavaSide::StoreMode::Approve, "Have fun with your purchase!"}, {FakeJavaSide::StoreMode::Fail, "Sorry!"}};
    openMapAtLevel(3);
    waitForEntrance(*this);
    for (const auto& [mode, notice] : outcomes) {
        SCOPED_TRACE(notice);
        // Chosen before the pack is tapped, so that this purchase ends in the outcome whose notice
        // is awaited.
        javaSide.storeMode = mode;
        GemsShopPopup::showGemsShop(true, {});
        advance(1);
        tap(findByFrame("shop_itembase"));
        // Pressed while the purchase runs, so the shop must stay. The press after the notice
        // closes that notice and has to take the shroud away with it.
        pressBackKey();
        EXPECT_TRUE(popupShows("Buy Gems")) << "the purchase is under way";
        waitForPopup(notice);
        pressBackKey();
        advance(1);
        EXPECT_FALSE(popupShows(notice));
        EXPECT_EQ(popups->busyShroud(), nullptr);
        popups->dismissPopup();
        advance(1);
    }
}

TEST_F(EntranceTest, TheBackKeyClosesAPopupBeforeItPagesTheStoryBeneath) {
    game->dialogs[{Location::PreLevel, 1}] = {"", "", "", "Once upon a time.", "", "", "", "The end."};
    openMap(*this);
    waitForText("Once upon a time.");
    // The shop opens over the story, which has not moved on from its first text.
    game->deepLinkTo(GameManager::kLinkGemShop);
    waitForPopup("Buy Gems");
    // This press may close the shop only. It takes the second one, with no popup left, to page the
    // story to its end.
    pressBackKey();
    advance(2);
    EXPECT_FALSE(popups->currentPopup());
    EXPECT_TRUE(showsText("Once upon a time."));
    pressBackKey();
    waitForText("The end.");
}

TEST_F(EntranceTest, APopupThatOutlivesTheMapContinuesNothing) {
    game->storeVersion = "999.0";
    game->boostersRefunded = true;
    // A weak pointer does not keep the map alive, so it turns null once the map is gone.
    const WeakPtr<MenuLayer> map = openMapAtLevel(3);
    waitForPopup("UPDATE NOW");
    game->gotoSplashScene();
    advance(2);
    // Everything after this line means something only if the map is really gone. Its popup is
    // still up, and dismissing it must not bring the "New Boosters!" step that a living map would
    // show next.
    ASSERT_FALSE(map);
    popups->dismissPopup();
    advance(2);
    EXPECT_FALSE(popups->currentPopup());
}

TEST_F(EntranceTest, TheFirstChestGivesItsGiftAndTenGemsBeforeTheLevelOpens) {
    const int level = firstChestLevel();
    const GameManager::RewardContent gift = game->getChestRewardContent(level);
    // The chest stands on the level that the win unlocks: for a chest at level 9, the level just
    // won is 8.
    justWon(level - 1);
    const int gems = game->getWallet();
    game->gotoMap(true, false, false, "");
    waitForMap(*this);
    // Both inputs come while the level is being unlocked. The back key must not leave the map, and
    // the tap must not open the level just won.
    pressBackKey();
    tapLevel(*this, level - 1);
    EXPECT_FALSE(LoadingLayer::isBusy || popups->currentPopup()) << "the unlock takes no input";

    waitForPopup("New Booster!");
    // The gift and the ten gems are credited by the time the popup shows, and the unlock is no
    // longer pending, so nothing is lost if the player never presses CONTINUE.
    EXPECT_EQ(BoosterManager::getInstance()->getInventory(gift.boosterType), gift.amount);
    EXPECT_EQ(game->getWallet(), gems + 10);
    EXPECT_FALSE(game->levelUnlockPending);
    // The interstitial waits until the gift has been dismissed: no call while the gift is up,
    // exactly one by the time the level's details are open.
    EXPECT_TRUE(scriptedJava().callsTo("showChartboostInterstitial").empty());
    tapText("CONTINUE");
    waitForPopup("Level " + std::to_string(level));
    EXPECT_EQ(scriptedJava().callsTo("showChartboostInterstitial").size(), 1u);
}

TEST_F(EntranceTest, LivesFromAChestOpenedDuringUnlimitedLivesAreThereWhenTheyEnd) {
    const int level = firstChestLevelWith(GameManager::RewardContent::Kind::Lives);
    ASSERT_GT(level, 0) << "no chest holds lives";
    const int prize = game->getChestRewardContent(level).amount;
    justWon(level - 1);
    // As a large pack of gems gives them.
    game->setLivesUnlimited();
    // Read from the stored number, because getLives() answers five for as long as lives are
    // unlimited. The prize has to be added to this number and not to the five.
    const int stored = game->getLivesFromDefaults();
    openMap(*this);
    waitForPopup("Free Lives!");
    EXPECT_EQ(game->getLives(), 5) << "unlimited lives count as five";
    tapText("CONTINUE");
    waitForPopup("Level " + std::to_string(level));
    pressBackKey();
    advance(1);

    // One second more than two hours, enough for the unlimited lives to have ended.
    skipTime(2 * kSecondsPerHour + 1);
    advance(3);
    EXPECT_EQ(game->getLives(), stored + prize);
    Meter* meter = livesMeter();
    ASSERT_TRUE(meter);
    EXPECT_FALSE(meter->isUnlimited());
    EXPECT_THAT(visibleTexts(meter), testing::Contains(std::to_string(stored + prize)));
}

/// A server's window of unlimited lives that ends while the map is up, on a map opened before it began or in it.
TEST_F(EntranceTest, TheLivesMeterCountsTheLivesThatCameDuringUnlimitedLivesOnceTheyEnd) {
    struct Visit {
        const char* name;
        const char* start;
        const char* end;
        /// Minutes from the window's start; the refill clock starts then, 40 minutes before the window ends.
        int openedAt;
    };
    // In the first visit the map opens at 12:00, ten minutes before the window, and in the second
    // at 14:05, five minutes into it. From either time it is 40 minutes to the window's end, so
    // one set of expectations serves both.
    const Visit visits[] = {{"opened before the window", "12:10:00", "12:40:00", -10},
                            {"opened in the window", "14:00:00", "14:45:00", 5}};
    becomePlayerAtLevel(3);
    for (const auto& [name, start, end, openedAt] : visits) {
        SCOPED_TRACE(name);
        game->unlimitedLivesSchedule = {{"2024-06-12", start, "2024-06-12", end}};
        game->unlimitedLivesScheduleValid = true;
        const GameManager::TimeWindow window = game->getUnlimitedLivesTime();
        // The clock is set before the two values are saved, because the refill time below is taken
        // from it. The map opens last, so that it finds two lives and a refill that starts now.
        manualClock().set(window.start + openedAt * kSecondsPerMinute);
        saved::commit(GameManager::kDefaultsKeyLives, 2);
        saved::commit(GameManager::kDefaultsKeyLivesLastIncrementTime, currentTime());
        openMap(*this);
        Meter* meter = livesMeter();
        ASSERT_TRUE(meter);

        // Only the first visit has to be moved into its window. The second is inside already, and
        // setting the clock would take it back.
        if (currentTime() < window.start) manualClock().set(window.start + 1);
        advance(1);
        EXPECT_TRUE(meter->isUnlimited());
        EXPECT_THAT(visibleTexts(meter), testing::SizeIs(1)) << "one countdown, and no number";

        // One life came in the window, and the next is 20 minutes away.
        manualClock().set(window.end + 1);
        advance(1);
        // The meter is read first, since asking for the lives would also tell it of them.
        EXPECT_FALSE(meter->isUnlimited());
        EXPECT_EQ(meter->value(), 3);
        // After 40 minutes, with a life every 30, two lives have become three and the fourth is 20
        // minutes away. The clock is a second or two past the window's end, so the countdown reads
        // 19:5 and some digit.
        EXPECT_THAT(visibleTexts(meter), testing::Contains(testing::StartsWith("19:5")).Times(1));
        EXPECT_EQ(game->getLives(), 3);

        skipTime(20 * kSecondsPerMinute);
        advance(3);
        EXPECT_EQ(meter->value(), 4);
        EXPECT_EQ(game->getLives(), 4);
    }
}

TEST_F(EntranceTest, TheLastLevelsStoryPlaysOnce) {
    const int last = game->getTotalLevels();
    justWon(last);
    game->setSkippedDialogs(0);
    game->dialogs[{Location::PostLevel, last}] = {"", "", "", "The end."};
    openMap(*this);
    waitForText("The end.");
    advance(1);
    pressBackKey();
    waitForEntrance(*this);
    EXPECT_FALSE(popups->currentPopup());
    // Asked at once, without waiting: a second visit has no story left to tell, so its entrance is
    // over as soon as the map is open.
    EXPECT_TRUE(openMap(*this)->isEntranceOver());
}

TEST_F(EntranceTest, WeeklyGemsArriveWhileTheCalendarIsSwitchedOff) {
    becomePlayerAtLevel(3);
    game->setShowDailyRewards(false);
    game->getAvailableDailyReward();
    // Thirty days ahead, so that the membership still has about 22 days to run after the eight
    // that are skipped below.
    saved::commit(GameManager::kDefaultsKeyVIPExpirationDate, localDateText(currentTime() + 30 * kSecondsPerDay));
    game->resetWeeklyVIPAwardTimer();
    skipTime(8 * kSecondsPerDay);
    ASSERT_EQ(game->getAvailableDailyReward(), 1);
    // Read after the skipped days, so the 25 gems expected below can come only from this visit.
    const int gems = game->getWallet();

    openMap(*this);
    advance(1);
    pressBackKey();
    waitForEntrance(*this);
    EXPECT_EQ(game->getWallet(), gems + 25);
}

TEST_F(EntranceTest, ANewGoldHeartIsCountedWhenItLands) {
    game->getGoldenHeartTutorialDialog(GameManager::GoldenHeartTutorialLocation::Map, 2);
    game->setGoldHeartInventory(2);
    game->newGoldHeartLevel = 2;
    openMapAtLevel(3);
    // Two hearts are in the inventory already, but the one from level 2 is still on its way, so
    // the button shows one fewer until it lands.
    EXPECT_TRUE(showsText("1/3", findNode<GoldHeartsButton>()));
    waitForEntrance(*this);
    EXPECT_TRUE(showsText("2/3", findNode<GoldHeartsButton>()));
    EXPECT_EQ(game->newGoldHeartLevel, 0);
}

TEST_F(EntranceTest, EachVisitMakesOneAnnouncementInAFixedOrder) {
    becomePlayerAtLevel(25);
    scriptedJava().answer("getPlatformName", std::string("GOOGLE_PLAY"));
    scriptedJava().answer("checkFacebookEnabled", true);
    game->storeVersion = "999.0";
    game->unlimitedLivesSchedule = {{"2000-01-01", "00:00:00", "2030-01-01", "00:00:00"}};
    game->unlimitedLivesScheduleValid = true;
    game->unlimitedLivesAdDone = game->starterPackShown = false;

    // The texts stand in the order in which the announcements must come, one for each visit. Apart
    // from the reminder's time nothing is set again, so each visit has to skip what earlier ones
    // have shown.
    for (const char* text : {"UPDATE NOW", "sign in with Google", "Enjoy our gift", "Buy 195 or more gems", "x30",
                             "Connect to Facebook"}) {
        SCOPED_TRACE(text);
        // The daily reminder is used up by any visit, even one that has something else to announce.
        saved::commit(GameManager::kDefaultsKeyFacebookReminderLastTime, 0L);
        openMap(*this);
        advance(1);
        // Stops the test at the first announcement out of order, since every later visit would be
        // one step off as well.
        ASSERT_TRUE(popupShows(text)) << testing::PrintToString(visibleTexts());
        pressBackKey();
        waitForEntrance(*this);
        EXPECT_FALSE(popups->currentPopup());
    }
    // With all six made, a further visit has nothing to announce and is over at once.
    EXPECT_TRUE(openMap(*this)->isEntranceOver());
}

TEST_F(EntranceTest, ANewCharacterComesFirstAndLeadsThroughTheCollectionToTheNextLevel) {
    const int level = game->getCharacterMapLevel(0);
    becomePlayerAtLevel(level);
    // The win is recorded as in justWon(), but this test does not call checkCharacterUpgrade()
    // itself.
    game->setLastLevel(level, game->setScore(game->getScoreGoal(level).front(), level));
    game->storeVersion = "999.0";
    openMap(*this);
    waitForPopup("You unlocked");
    EXPECT_EQ(game->getCharacterNeedsUnlockAnimation(), 0);

    tapText("Go to Characters");
    waitForNode<CharacterCollectionLayer>();
    // The next level's unlock stays pending during the detour through the collection and is
    // carried out only on the way back.
    EXPECT_TRUE(game->levelUnlockPending);
    const std::string details = "Level " + std::to_string(level + 1);
    // The number of presses needed is left open, with 20 as a limit so that the test cannot hang.
    // The loop stops as soon as the details appear, or the next press would close them.
    for (int presses = 0; presses < 20 && !popupShows(details); ++presses) {
        pressBackKey();
        advance(1);
    }
    EXPECT_TRUE(popupShows(details));
    EXPECT_FALSE(game->newVersionPopupShown) << "the character was this visit's announcement";
}

TEST_F(EntranceTest, WinningLevelTwelveStartsTheBerryQuestOnce) {
    joinBerryQuestTest();
    justWon(12);
    openMap(*this);
    EXPECT_FALSE(findByFrame("specialberries_mapbutton"));
    waitForPopup("Berry Quest!");
    // The first press closes the quest's popup, and the second comes before the level's details
    // have opened.
    pressBackKey();
    pressBackKey();
    EXPECT_FALSE(LoadingLayer::isBusy) << "the level's details would open over the splash screen";
    waitForPopup("Level 13");
    EXPECT_EQ(game->getQuestBerries(), 0);
    EXPECT_TRUE(findByFrame("specialberries_mapbutton") && findByFrame("specialberry_bubble"));

    pressBackKey();
    // Any count other than 0 would do. If the second visit started the quest again, the count
    // would fall back to 0.
    game->setQuestBerries(5);
    openMap(*this);
    waitForEntrance(*this);
    tapLevel(*this, 13);
    EXPECT_TRUE(popupShows("Level 13"));
    EXPECT_EQ(game->getQuestBerries(), 5);
}

TEST(VersionsTest, ComparesNumberByNumber) {
    struct Case {
        const char* published;
        const char* installed;
        bool newer;
    };
    // Comparing as text would put 1.10 before 1.9, but the second numbers are 10 and 9. A further
    // number counts as newer, as 1.2.1 does against 1.2. A lone 2 is not newer than a lone 1, so
    // comparing the leading numbers alone would not pass.
    for (const auto [published, installed, newer] : {Case{"1.10", "1.9", true},
                                                     {"1.2.1", "1.2", true},
                                                     {"1.1.9", "1.2", false},
                                                     {"1.2", "1.2", false},
                                                     {"2", "1", false},
                                                     {"", "1.0", false},
                                                     {"", "", false}}) {
        EXPECT_EQ(isNewerVersion(published, installed), newer) << published << " against " << installed;
    }
}

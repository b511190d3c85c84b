/*
 * Checks the start of the game, its reminders, and the ways between its screens. LifecycleTest
 * works on the model alone and looks at the calls made to Java; NavigationTest launches the whole
 * game and waits for screens to appear. Answers and settings that the start depends on are given
 * before game() or launch(). Links are followed from the logo, a level, an event and the map, and
 * one that comes before there is a scene is kept until later.
 */
#include "model/Constants.h"
#include "model/ModelTest.h"
#include "model/Settings.h"
#include "model/utilities/Calendar.h"
#include "platform/PurchaseManager.h"
#include "play/level/GameplayLayer.h"
#include "screens/SplashLayer.h"
#include "screens/events/EventLayer.h"
#include "screens/map/MenuLayer.h"
#include "ui/LoadingLayer.h"
#include "ui/LogoLayer.h"
#include "ui/PopupManager.h"

namespace {

using LifecycleTest = ModelTest;
using testing::Contains;
using testing::EndsWith;
using testing::Pair;

TEST_F(LifecycleTest, TheFirstStartOnGooglePlayOffersTheCalendar) {
    scriptedJava().answer("getPlatformName", std::string("GOOGLE_PLAY"));
    scriptedJava().answer("getAppVersion", std::string("2.0"));
    EXPECT_TRUE(game().freshInstall);
    EXPECT_TRUE(game().getShowDailyRewards());
    // The letter after the version is one of two groups, so either is accepted.
    EXPECT_THAT(argumentsOf<std::string>("logFirstAppVersion"), ElementsAre(testing::MatchesRegex("2.0 [AB]")));
    EXPECT_EQ(scriptedJava().calls().back().method, "getFacebookId");
}

TEST_F(LifecycleTest, TheFirstStartOnAmazonDoesNot) {
    scriptedJava().answer("getPlatformName", std::string("AMAZON"));
    EXPECT_FALSE(game().getShowDailyRewards());
}

TEST_F(LifecycleTest, RemindersWaitForTheMorning) {
    const auto delaysById = [&] {
        // Calls pile up over the whole test, so a later delay for the same id replaces the earlier
        // one and the map holds the latest.
        std::map<int, int> delays;
        // The lives' reminder comes only every other time.
        for (int trip = 0; trip < 20; ++trip) game().applicationDidEnterBackground();
        for (const auto& call : scriptedJava().callsTo("showLocalNotification")) {
            delays[std::get<int>(call.arguments[2])] = std::get<int>(call.arguments[1]);
        }
        return delays;
    };
    EXPECT_THAT(delaysById(), ElementsAre(Pair(0, 3600), Pair(2, 57600)));

    win(std::vector(19, 1));
    game().eventSchedule = {{"1", "2024-06-14", "2024-06-20", "0"}};
    game().eventScheduleValid = true;
    manualClock().set(utcInstant("2024-06-12", "23:10:00"));
    game().setLives(2);
    game().setCharacterRewardLastAwardedTime(0, currentTime());
    skipTime(1200);
    const int night = 11 * kSecondsPerHour;
    // It is 23:30. The event starts in one day and 1800 seconds, at midnight UTC, and its reminder
    // waits 11 hours more. Id 2 is put off by the same 11 hours. Id 3 is due a day after the
    // award, of which 1200 seconds have passed, and is not put off.
    EXPECT_THAT(delaysById(), ElementsAre(Pair(0, 4500), Pair(2, night + 57600), Pair(3, kSecondsPerDay - 1200),
                                          Pair(101, kSecondsPerDay + 1800 + night)));

    game().applicationWillEnterForeground();
    // Ids are cancelled whether or not they were scheduled: 1 never was in this test.
    EXPECT_THAT(argumentsOf<int>("cancelLocalNotification"), ElementsAre(0, 1, 2, 3, 101));
}

/// The whole game, as it ships.
class NavigationTest : public HarnessTest {
protected:
    template <class Screen>
    static bool isShown() {
        // The cast also gives null if the scene has no main layer. A screen counts as shown only
        // after loading has finished, since another change of screen may not be possible before
        // that.
        return dynamic_cast<Screen*>(runningScene()->childByTag(kMainLayerTag)) && !LoadingLayer::isBusy;
    }
    GameManager& launchToSplash() {
        launch();
        waitFor(isShown<SplashLayer>);
        return *GameManager::getInstance();
    }
    std::vector<std::string> statistics(const std::string& endpoint) {
        std::vector<std::string> bodies;
        // The slashes on both sides keep jfsattempts from also matching jfsattemptsbyuser.
        for (const auto& request : scriptedHttp().requestsTo("/" + endpoint + "/")) bodies.push_back(request.body);
        return bodies;
    }
};

TEST_F(NavigationTest, LaunchLogsInShowsTheLogoAndRestsInTheBackground) {
    // The login is sent during launch, so the host has to be set first.
    settings().statisticsHost = "stats.test";
    launch();
    EXPECT_TRUE(isShown<LogoLayer>());
    EXPECT_EQ(statistics("jfslogin").size(), 1u);
    EXPECT_THAT(statistics("jfsconversion"), ElementsAre(EndsWith("Step=1")));
    enterBackground();
    EXPECT_FALSE(director().isAnimating());
    enterForeground();
    waitFor(isShown<SplashLayer>);
}

TEST_F(NavigationTest, StartingALevelLogsItAndTakesNoLife) {
    settings().statisticsHost = "stats.test";
    GameManager& game = launchToSplash();
    game.startLevel(3);
    waitFor(isShown<GameplayLayer>);
    EXPECT_EQ(statistics("jfsattempts").size(), 1u);
    EXPECT_EQ(statistics("jfsattemptsbyuser").size(), 1u);
    EXPECT_THAT(statistics("jfsconversion"), Contains(EndsWith("Step=7")));
    EXPECT_EQ(game.getLastLevel(), 3);
    // Entering the level leaves all five lives in place.
    EXPECT_EQ(game.getLives(), 5);
}

TEST_F(NavigationTest, ALinkDuringAnEventLeadsToTheMainMap) {
    GameManager& game = launchToSplash();
    game.currentEvent = 2;
    game.gotoMap(false, false, false, "");
    waitFor(isShown<EventLayer>);
    // An unknown link starts no change of screen.
    game.deepLinkTo("elsewhere");
    EXPECT_FALSE(LoadingLayer::isBusy);
    game.deepLinkTo("map");
    waitFor(isShown<MenuLayer>);
    // The link has to end the event too, or the map's questions would be answered from the event's
    // tables.
    EXPECT_EQ(game.currentEvent, 0);
}

TEST_F(NavigationTest, AMapThatReplacesAMapIsTheLiveOne) {
    GameManager& game = launchToSplash();
    // The first visit comes from the splash screen, the second from a map. In the second, the old
    // map goes away around the time the new one arrives, and must not clear the pointer to its
    // successor.
    for (int visit = 0; visit < 2; ++visit) {
        game.gotoMap(false, false, false, "");
        waitFor(isShown<MenuLayer>);
        EXPECT_EQ(game.menuLayer, findNode<MenuLayer>());
    }
    // On the map already, the same link loads nothing.
    game.deepLinkTo("map");
    EXPECT_FALSE(LoadingLayer::isBusy);
    game.gotoSplashScene();
    waitFor(isShown<SplashLayer>);
    EXPECT_EQ(game.menuLayer, nullptr);
}

TEST_F(NavigationTest, ALinkDuringTheLogoIsNotLostWithItsScene) {
    launch();
    // One second in, the logo is still on screen, and the link has to outlive the change of scene
    // that follows.
    advance(1);
    GameManager::getInstance()->deepLinkTo("map");
    waitFor(isShown<MenuLayer>);
}

TEST_F(NavigationTest, ALinkOpensItsPopupFromALevelAndOnTheLiveMap) {
    GameManager& game = launchToSplash();
    // The dialog is marked as seen so that it does not come before the level.
    game.setViewedDialog(1, GameManager::DialogLocation::PreLevel);
    game.startLevel(1);
    waitFor(isShown<GameplayLayer>);
    const auto shopIsOpen = [] {
        return PopupManager::getInstance()->currentPopupName() == PurchaseManager::kGemShopPopupName;
    };
    game.deepLinkTo("gemshop");
    // A level cannot show the shop itself: the link leads to the map first and opens the popup
    // there.
    waitFor([&] { return isShown<MenuLayer>() && shopIsOpen(); });

    PopupManager::getInstance()->dismissPopup();
    // Gives the popup time to close; otherwise the next check could find the old one.
    advance(2);
    ASSERT_FALSE(shopIsOpen());
    game.deepLinkTo("gemshop");
    // On the live map the shop opens within the call, without a wait or a loading screen.
    EXPECT_TRUE(shopIsOpen());
    EXPECT_FALSE(LoadingLayer::isBusy);
}

TEST_F(LifecycleTest, ALinkBeforeAnySceneWaits) {
    game();
    // Without a running scene there is nowhere to go, so the link is stored.
    director().endScene();
    game().deepLinkTo("gemshop");
    game().deepLinkTo("elsewhere");
    // The unknown link that came second did not push out the valid one.
    EXPECT_EQ(game().pendingDeepLink, "gemshop");
}

}  // namespace

/*
 * Starts from the splash screen and checks where the play button, the back key, a deep link and
 * the social network's button lead. A switch between screens takes time, during which
 * LoadingLayer::isBusy is true, so the tests wait for it to end before they press again.
 */
#include "engine/backends/headless/HeadlessDevice.h"
#include "play/level/GameplayLayer.h"
#include "popups/GemsShopPopup.h"
#include "screens/MapTest.h"
#include "screens/SplashLayer.h"
#include "support/FakeJavaSide.h"
#include "ui/LoadingLayer.h"

using SplashTest = MapTest;

TEST_F(SplashTest, OnlyTheVeryFirstPlayGoesStraightIntoTheFirstLevel) {
    EXPECT_FALSE(showsText("CONNECT") || showsText("LOGOUT")) << "the social network is disabled";
    tap(findByName("play"));
    EXPECT_EQ(waitForNode<GameplayLayer>()->level, 1);

    game->gotoSplashScene();
    waitFor([] { return !LoadingLayer::isBusy && findNode<SplashLayer>(); });
    tap(findByName("play"));
    // The first level was entered but not won, yet this time the play button leads to the map.
    waitForEntrance(*this);
    EXPECT_FALSE(popups->currentPopup());
}

TEST_F(SplashTest, TheBackKeyQuitsUnlessAScreenSwitchIsUnderWay) {
    // Going to the splash screen from itself still starts a switch, and the back key must not quit
    // before that is over.
    game->gotoSplashScene();
    pressBackKey();
    EXPECT_FALSE(headlessDevice().hasQuit());
    waitFor([] { return !LoadingLayer::isBusy; });
    pressBackKey();
    EXPECT_TRUE(headlessDevice().hasQuit());
}

TEST_F(SplashTest, FollowsAWaitingDeepLinkOnce) {
    becomePlayerAtLevel(3);
    game->pendingDeepLink = GameManager::kLinkGemShop;
    game->gotoSplashScene();
    waitForPopup("Buy Gems");
    EXPECT_TRUE(findNode<MenuLayer>());
    EXPECT_EQ(game->pendingDeepLink, "");
}

TEST_F(SplashTest, ALinkToAShopThatIsOpenAlreadyLeavesAUsableMap) {
    becomePlayerAtLevel(3);
    // Opened on the splash screen, before there is a map. The link then has to bring the map and
    // not stop because its shop is showing.
    GemsShopPopup::showGemsShop();
    game->deepLinkTo(GameManager::kLinkGemShop);
    const MenuLayer* map = waitForMap(*this);
    pressBackKey();
    EXPECT_TRUE(advanceUntil([map] { return map->isEntranceOver(); }));
}

using SocialSplashTest = HarnessTest;

TEST_F(SocialSplashTest, ConnectsAndLogsOut) {
    // The network must be enabled before the launch, which is why this fixture is not MapTest,
    // whose SetUp() launches the game.
    FakeJavaSide javaSide(*this);
    javaSide.enableSocialNetwork();
    launchToSplash(*this);
    PopupManager* popups = PopupManager::getInstance();
    tapText("CONNECT");
    waitForText("LOGOUT");
    EXPECT_FALSE(showsText("CONNECT"));
    waitFor([=] { return !popups->busyShroud(); });
    EXPECT_EQ(GameManager::getInstance()->facebookId, FakeJavaSide::kPlayerId);

    // Takes away whatever popup the connection has left, so that LOGOUT can be tapped.
    popups->dismissPopup();
    advance(1);
    tapText("LOGOUT");
    waitForText("CONNECT");
    EXPECT_EQ(GameManager::getInstance()->facebookId, "");
}

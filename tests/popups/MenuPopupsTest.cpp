/*
 * Walks through the menu popups by their captions: pause, settings, support, the rating request
 * and friends' requests. Effects are read from the sound volumes, the recorded links and Java
 * calls, the lives and the inbox. Callbacks are counted to show which buttons continue and when.
 */
#include "model/Settings.h"
#include "platform/social/FacebookRequestManager.h"
#include "popups/PopupTest.h"
#include "ui/sound/SoundManager.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using MenuPopupsTest = PopupTest;

TEST_F(MenuPopupsTest, PauseLeadsThroughTheSettingsToSupport) {
    settings().termsLink = "https://example.org/terms";
    CommonPopups::showPause(CommonPopups::PauseLocation::Map);
    choose("SETTINGS");

    // The music's switch is the frontmost.
    choose("ON");
    EXPECT_EQ(SoundManager::getMusicVolume(), 0);
    EXPECT_EQ(SoundManager::getSFXVolume(), SoundManager::kMaxVolume);
    // The caption has turned to OFF, and tapping it brings the music back.
    choose("OFF");
    EXPECT_EQ(SoundManager::getMusicVolume(), SoundManager::kMaxVolume);

    choose("SUPPORT");
    choose("TERMS");
    EXPECT_THAT(headlessDevice().openedLinks(), ElementsAre(settings().termsLink));
    closePopup();
    // Closing the last page must not bring the pause or settings popup back.
    EXPECT_FALSE(popups->currentPopup());
}

TEST_F(MenuPopupsTest, OnlyQuitLeavesTheLevel) {
    int quits = 0;
    for (const char* caption : {"RESUME", "QUIT"}) {
        // On the second round this proves that RESUME did not count as quitting.
        EXPECT_EQ(quits, 0);
        CommonPopups::showPause(CommonPopups::PauseLocation::Game, [&] { ++quits; });
        choose(caption);
        settle();
    }
    EXPECT_EQ(quits, 1);
}

TEST_F(MenuPopupsTest, RatingOpensTheStoreAndContinuesWhenThePopupHasLeft) {
    int closes = 0;
    CommonPopups::showReviewRequest([&] { ++closes; });
    choose("Rate");
    EXPECT_THAT(scriptedJava().callsTo("openReviewsLink"), SizeIs(1));
    // The store opens on the tap itself, while the callback waits until the popup has gone.
    EXPECT_EQ(closes, 0);
    settle();
    EXPECT_EQ(closes, 1);
}

TEST_F(MenuPopupsTest, AFriendsRequestIsAnsweredUnlessThereIsNoRoomForTheLife) {
    auto* inbox = FacebookRequestManager::getInstance();
    inbox->requests = javaSide.requests;
    // Refers to the Java side's own list, so it stays valid when the inbox drops its copy.
    const auto& gift = javaSide.requests[0];
    CommonPopups::showFacebookRequest(gift);
    choose("OK");
    // With five lives there is no room, so the gift is not used up and both requests stay in the
    // inbox.
    EXPECT_EQ(game->getLives(), 5);
    EXPECT_THAT(inbox->requests, SizeIs(2));

    game->setLives(2);
    CommonPopups::showFacebookRequest(gift);
    choose("OK");
    EXPECT_EQ(game->getLives(), 3);

    CommonPopups::showFacebookRequest(javaSide.requests.back());
    choose("Send a life");
    EXPECT_THAT(scriptedJava().callsTo("sendFriendsFacebookItem"), SizeIs(1));
    // The gift left when its life was accepted and the other request when a life was sent back.
    EXPECT_THAT(inbox->requests, IsEmpty());
}

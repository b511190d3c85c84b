// Lives from and for friends, and passing them on a level.

#include "journeys/JourneyTest.h"
#include "platform/SDKHelper.h"
#include "platform/social/FacebookRequestManager.h"
#include "screens/ScreenParts.h"
#include "screens/friends/RankingUpLayer.h"
#include "support/LevelSetup.h"

// Checks the inbox of life requests and the popup that shows the player overtaking a friend, with
// the fake Java side standing in for the social network. Friends have to be set before logIn,
// which enables the network, fetches the requests and ends on the map with its entrance over.
// Since the order of rows is what the player sees, the tests read it from the labels' heights,
// where a greater height is nearer the top.
class FriendsTest : public JourneyTest {
protected:
    void logIn() {
        javaSide.enableSocialNetwork();
        javaSide.loggedIn = true;
        SDKHelper::getFacebookId();
        queryRequestsAndPicture();
        advance(5);
        becomePlayerAtLevel(2);
        openMap(*this);
        waitForEntrance(*this);
    }
    void openInbox() {
        tapFrame("UI_mapbutton_mail");
        waitForPopup("Messages");
    }
    // Looks only in the popup in front. A missing label fails the test but gives 0, so the
    // remaining checks still run.
    float heightOf(const std::string& text) const {
        const Label* label = findLabel(text, popups->currentPopup());
        EXPECT_TRUE(label) << text;
        return label ? label->toWorld({}).y : 0;
    }

    const std::vector<SDKHelper::FacebookReceivedRequest>& requests() {
        return FacebookRequestManager::getInstance()->requests;
    }
};

TEST_F(FriendsTest, TheInboxGivesALifeOnceAndSendsOne) {
    logIn();
    const Belongings before = belongings();
    openInbox();
    tapText("FULL!");
    EXPECT_EQ(requests().size(), 2u);
    chooseFrame("UI_button_close");
    advance(1);

    game->setLives(2);
    openInbox();
    const float firstRow = heightOf("ACCEPT");
    tapText("ACCEPT");
    // A second tap while the accepted row may still be there: lives must go from 2 to 3, not to 4.
    tap(findLabel("ACCEPT"));
    advance(2);
    EXPECT_EQ(game->getLives(), 3);
    // The remaining request moves up into the place of the accepted one.
    EXPECT_NEAR(heightOf("SEND"), firstRow, 10);

    tapText("SEND");
    advance(2);
    EXPECT_TRUE(requests().empty());
    EXPECT_FALSE(popups->busyShroud());
    EXPECT_EQ(game->getLives(), 3);
    EXPECT_EQ(belongings(), before);
}

TEST_F(FriendsTest, AMemberWithUnlimitedLivesKeepsAGiftForLater) {
    logIn();
    game->addVIPSubscription();
    chooseFrame("VIP_buttontext_collect");
    game->setLivesUnlimited();
    advance(1);
    openInbox();
    // Unlimited lives count as full, so the tap must leave both requests in the inbox.
    tapText("FULL!");
    EXPECT_EQ(requests().size(), 2u);
}

TEST_F(FriendsTest, ALifeAcceptedAsUnlimitedLivesBeginIsThereWhenTheyEnd) {
    logIn();
    game->unlimitedLivesSchedule = {{"2024-06-12", "12:30:00", "2024-06-12", "12:40:00"}};
    game->unlimitedLivesScheduleValid = true;
    const auto [start, end] = game->getUnlimitedLivesTime();
    ASSERT_LT(currentTime(), start - 60);
    manualClock().set(start - 60);
    game->setLives(2);
    // The inbox was opened before the window, so its gift still offers ACCEPT, and the map's meter was built counting.
    openInbox();
    skipTime(60);
    ASSERT_GT(game->getSecondsUntilUnlimitedLivesEnds(), 0);
    tapText("ACCEPT");
    advance(2);
    // The gift raises the stored count from 2 to 3, but five is reported until the window ends;
    // the 3 appears only after that.
    EXPECT_EQ(game->getLives(), 5) << "unlimited lives count as five";
    EXPECT_EQ(requests().size(), 1u);
    chooseFrame("UI_button_close");

    manualClock().set(end + 1);
    advance(3);
    EXPECT_EQ(game->getLives(), 3);
    Meter* meter = livesMeter();
    ASSERT_TRUE(meter);
    EXPECT_THAT(visibleTexts(meter), testing::Contains("3"));
}

TEST_F(FriendsTest, AWinCarriesThePlayerPastAFriend) {
    // The second number is the score on level 2: the win has to beat Maple Quill's 20 and stay
    // below Otto Bramble's 9000000.
    javaSide.friends = {{"1001", "Maple Quill", "10,20"}, {"1002", "Otto Bramble", "10,9000000"}};
    logIn();
    const Belongings before = belongings();
    stageLevel(2, redPiecesLevel(3));
    tapLevel(*this, 2);
    choose("PLAY");
    bot.playLevel(Bot::Until::Decision);
    waitForNode<RankingUpLayer>(120);
    // Early enough to catch the player's row still below the friend's; two seconds later it has
    // climbed past.
    advance(0.8f);
    EXPECT_LT(heightOf(game->facebookName), heightOf("Maple Quill"));
    advance(2);
    EXPECT_GT(heightOf(game->facebookName), heightOf("Maple Quill"));
    EXPECT_LT(heightOf(game->facebookName), heightOf("Otto Bramble"));
    EXPECT_TRUE(popupShows(std::to_string(game->getScore(2))));

    choose("Continue");
    choose("NEXT");
    waitForMap(*this);
    EXPECT_EQ(belongings(), before);
}

TEST_F(FriendsTest, APlayerWithoutANameStillHasARowOfTheirOwn) {
    javaSide.friends = {{"1001", "Maple", "200"}, {"1002", "Otto", "300"}, {"1003", "Pia", "777"}};
    logIn();
    // With no name to look for, the player's row is found by its score, 555, which belongs between
    // 777 and 300.
    game->facebookName.clear();
    popups->showPopup(RankingUpLayer::create(1, 100, 555));
    advance(4);

    EXPECT_GT(heightOf("777"), heightOf("555"));
    EXPECT_GT(heightOf("555"), heightOf("300"));
    EXPECT_GT(heightOf("300"), heightOf("200"));
}

/*
 * Checks the ready-made popup frame with its close button and the dropdowns for sharing,
 * connecting to Facebook and comparing friends' scores. Each test builds a frame from options,
 * shows it through PopupManager, waits for it to arrive, and then taps it or reads its texts. What
 * a dropdown offers depends on scripted Java answers and on the game's list of friends.
 */
#include "model/GameManager.h"
#include "support/HarnessTest.h"
#include "ui/CommonUIElements.h"
#include "ui/GraphicsManager.h"
#include "ui/PopupManager.h"
#include "ui/widgets/LevelFriendScore.h"
#include "ui/widgets/ScrollLayer.h"

namespace {

class PopupFrameTest : public SceneTest {
protected:
    Node* show(const PopupFrameOptions& frameOptions) {
        Node* frame = CommonUIElements::backgroundWithBorder(frameOptions);
        PopupManager::getInstance()->showPopup(frame);
        advance(0.6f);
        return frame;
    }

    void addFriend(const std::string& name, std::vector<int> scores) {
        GameManager::getInstance()->facebookFriends.push_back(std::make_unique<GameManager::FacebookFriend>(
            GameManager::FacebookFriend{.name = name, .scores = std::move(scores), .picturePath = "/no/such/picture"}));
    }
};

TEST_F(PopupFrameTest, TheCloseButtonDismissesAndThenCallsBack) {
    bool calledAfterDismissal = false;
    // Asks for the current popup from within the callback, so the flag turns true only if the
    // dismissal came first.
    const Node* frame = show({.onClose = [&] { calledAfterDismissal = !PopupManager::getInstance()->currentPopup(); }});
    EXPECT_EQ(frame->size(), frameSize("UI_popup_frame_normal_ref"));
    tapFrame("UI_button_close");
    EXPECT_TRUE(calledAfterDismissal);
}

TEST_F(PopupFrameTest, SharesOnlyWhenClosedWithTheBoxTicked) {
    for (const int taps : {0, 1, 2}) {
        int shares = 0;
        show({.dropdown = PopupDropdownStyle::ShareToggle, .onShare = [&] { ++shares; }});
        for (int i = 0; i < taps; ++i) tapText("SHARE");
        tapFrame("UI_button_close");
        advance(1);
        // An odd number of taps leaves the box ticked: none or two give no share, one gives one.
        EXPECT_EQ(shares, taps % 2);
    }
}

TEST_F(PopupFrameTest, OffersToConnectOnlyWhileThatIsPossible) {
    show({.dropdown = PopupDropdownStyle::FacebookConnect});
    EXPECT_FALSE(showsText("CONNECT"));

    scriptedJava().answer("checkFacebookEnabled", true);
    show({.dropdown = PopupDropdownStyle::FacebookConnect});
    tapText("CONNECT");
    EXPECT_EQ(scriptedJava().callsTo("showFacebookLogin").size(), 1u);

    scriptedJava().answer("checkFacebookLoggedIn", true);
    // The frame on screen has to notice the login by itself, as it is not shown again.
    advance(0.6f);
    EXPECT_FALSE(showsText("CONNECT"));
}

TEST_F(PopupFrameTest, RanksTheFriendsWhoHaveWonTheLevelInTheTitle) {
    const SpritesheetGroups sheets{"FB Friends Sprites"};
    addFriend("Ada Quill", {900, 200});
    addFriend("Ben", {500});
    addFriend("Cleo", {100, 700, 50});

    // The 2 in the title picks the second score of each friend: 700 for Cleo and 200 for Ada. Ben
    // has only one score and gets no card.
    show({.title = "Level 2", .dropdown = PopupDropdownStyle::FriendScores});
    const auto cards = findNodes<LevelFriendScore>();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_THAT(visibleTexts(cards[0]), testing::ElementsAre("1", "Cleo", "700"));
    EXPECT_THAT(visibleTexts(cards[1]), testing::ElementsAre("2", "Ada", "200"));
    EXPECT_TRUE(findNode<ScrollLayer>()->locked);

    // Nobody has a fourth score, and the other two titles name no level, so all three fall back to
    // the same line.
    for (const char* title : {"Level 4", "Oops", "Level Failed!"}) {
        show({.title = title, .dropdown = PopupDropdownStyle::FriendScores});
        EXPECT_TRUE(showsText("Be the first to beat this level!")) << title;
    }
}

}  // namespace

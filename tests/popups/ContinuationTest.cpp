/*
 * Checks how popups hand control back to their callers. A continuation runs exactly once whichever
 * way the popup goes, a button's continuation runs ahead of the close callback, and a countdown
 * calls its step until that returns false. The tests drive real popups through the fixture and
 * count the calls, with settling between the steps wherever a popup has to arrive or leave first.
 */
#include "popups/GemsShopPopup.h"
#include "popups/PopupParts.h"
#include "popups/PopupTest.h"

using ContinuationTest = PopupTest;

TEST_F(ContinuationTest, RunsExactlyOnceHoweverAPopupIsDismissed) {
    const struct {
        void (*show)(Callback);
        std::string button;
        /// A notice that answers to no screen waits under another popup for the player's own answer.
        bool outlivesScreen = false;
    } notices[] = {
        {CommonPopups::showNoConnection, "OK"},
        {CommonPopups::showRefundNotification, "CONTINUE"},
        {CommonPopups::showNewUpdateAvailable, "UPDATE NOW"},
        {CommonPopups::showIAPFailed, "OK", true},
        {CommonPopups::showIAPSucceeded, "OK", true},
        {CommonPopups::showNewDataLoadedFromServer, "OK", true},
        {[](Callback onClose) { GemsShopPopup::showGemsShop(true, onClose); }, ""},
    };
    for (const auto& notice : notices) {
        // An empty caption stands for a popup that is answered with its close button.
        const auto answer = [&] { notice.button.empty() ? closePopup() : choose(notice.button); };
        const std::map<std::string, Callback> waysOut = {
            {"its button", answer},
            {"the back key", [&] { pressBackKey(); }},
            {"another popup", CommonPopups::showSyncFailed},
        };
        for (const auto& [way, leave] : waysOut) {
            int runs = 0;
            notice.show([&] { ++runs; });
            settle();
            SCOPED_TRACE(testing::PrintToString(visibleTexts()) + " left by " + way);
            EXPECT_EQ(runs, 0);
            leave();
            settle();
            // The sync notice now covers this one, so its callback has not run yet. The cover has
            // to go before the answer can reach the notice beneath.
            if (way == "another popup" && notice.outlivesScreen) {
                EXPECT_EQ(runs, 0);
                popups->dismissPopup();
                answer();
                settle();
            }
            EXPECT_EQ(runs, 1);
            // Takes away what the round may have left, such as the sync notice, so that the next
            // round starts without it.
            popups->dismissPopup();
            settle();
        }
    }
}

TEST_F(ContinuationTest, AButtonContinuesAtOnceAndACloseCallbackWaitsForThePopupToLeave) {
    int continued = 0, closed = 0;
    PopupBuilder popup([&] { ++continued; });
    popup.show({.title = "Both"}, {.onClose = [&] { ++closed; }});
    closePopup();
    // No time has passed since the tap, so the popup is still leaving and the close callback is
    // due.
    EXPECT_EQ(std::pair(continued, closed), std::pair(1, 0));
    settle();
    EXPECT_EQ(std::pair(continued, closed), std::pair(1, 1));
}

TEST_F(ContinuationTest, SurvivesTheShareBox) {
    javaSide.enableSocialNetwork();
    for (const int taps : {1, 2}) {
        int continued = 0, shared = 0;
        PopupBuilder popup([&] { ++continued; });
        popup.show({.dropdown = PopupDropdownStyle::ShareToggle, .onShare = [&] { ++shared; }}, {});
        settle();
        for (int i = 0; i < taps; ++i) choose("SHARE");
        pressBackKey();
        settle();
        EXPECT_EQ(continued, 1);
        // Each tap flips the box: one tap leaves it ticked and shares once, two taps untick it and
        // share nothing.
        EXPECT_EQ(shared, taps % 2);
    }
}

TEST_F(ContinuationTest, ACountdownShowsAtOnceAndStopsItself) {
    // 90061 seconds are 1 day, 1 hour, 1 minute and 1 second. The first call asks for three
    // fields, 25 01 01, and leaves 90060, which goes on. The second asks for four, 01 01 01 00,
    // and leaves 90059, which stops the countdown although five seconds are played.
    int left = 90061;
    std::vector<std::vector<std::string>> shown;
    runCountdown(screen, "TimerCheck", 1, [&] {
        shown.push_back(timeFields(left, 3 + static_cast<int>(shown.size())));
        return --left > 90059;
    });
    advance(5);
    EXPECT_EQ(shown, (std::vector<std::vector<std::string>>{{"25", "01", "01"}, {"01", "01", "01", "00"}}));
}

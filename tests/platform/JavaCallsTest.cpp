/*
 * Checks the traffic between the game and its Java side in both directions. Outgoing calls are
 * compared with the record of their arguments, which the fixture clears after the start, so that
 * exact counts hold. Queries go out with an index, and an answer finds its receiver through the
 * same index. Other tests script Java's answers or sign in and out, then look at what the game
 * returns and which calls got through.
 */
#include <filesystem>

#include "platform/DeviceQueries.h"
#include "platform/PlatformTest.h"
#include "platform/SDKHelper.h"
#include "platform/social/FacebookRequestManager.h"
#include "platform/social/GameCenterHelper.h"
#include "platform/stats/StatsManager.h"

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;
using Request = SDKHelper::FacebookReceivedRequest;

namespace {

class JavaCalls : public PlatformTest {};

// Both kinds of answer go into one list, so a single comparison shows what a receiver got and in
// which order.
struct Receiver final : SDKHelper::FacebookReceivedRequestDelegate {
    void facebookRequestReceived(Request request) override { heard.push_back(request.requestId); }
    void facebookProfilePictureReceived(const std::string& path) override { heard.push_back(path); }

    std::vector<std::string> heard;
};

TEST_F(JavaCalls, MissingMethodsGiveNeutralValues) {
    for (const char* method :
         {"getAppVersion", "isConnectedToInternet", "checkFacebookEnabled", "checkFacebookLoggedIn"}) {
        // `std::nullopt` stands for a method that Java does not have, as opposed to one that
        // answers false.
        scriptedJava().answer(method, std::nullopt);
    }
    EXPECT_EQ(getAppVersion(), "");
    EXPECT_FALSE(isConnectedToInternet());
    EXPECT_FALSE(SDKHelper::checkFacebookLoggedIn());
    // The one neutral value that is true: without an answer the network counts as enabled, while
    // the login counts as absent.
    EXPECT_TRUE(SDKHelper::checkFacebookEnabled());
}

TEST_F(JavaCalls, SocialAnalyticsNeedTheSocialNetwork) {
    const auto logAll = [] {
        SDKHelper::logLevelCompleted(7, 2, 3, "B");
        SDKHelper::logShopViewed(7, "B");
        SDKHelper::logInGamePurchase("Lives", 7, "B");
        SDKHelper::logNotificationAppLaunch("default", 7, "B");
    };
    logAll();
    // While the network is off, the question whether it is enabled is the only call that may reach
    // Java.
    EXPECT_THAT(scriptedJava().calls(), testing::Each(Field(&JavaCall::method, "checkFacebookEnabled")));

    scriptedJava().answer("checkFacebookEnabled", true);
    logAll();
    const SDKHelper::EventParameters parameters = {
        {"level", "7"}, {"attempts", "2"}, {"boosters used", "3"}, {"facebook connected", "not connected"}};
    // The general event carries the numbers as text in a map, the booster count among them. The
    // special call below gets 7 and 2 as numbers and leaves the 3 out.
    EXPECT_THAT(argumentsOf("logEvent"), ElementsAre(ElementsAre("Level Completed", parameters)));
    EXPECT_THAT(argumentsOf("logLevelCompleted"), ElementsAre(ElementsAre(7, 2, "B")));
    // `logAll` has run twice by now, so one call each means that the first round sent nothing.
    for (const char* method : {"logShopViewed", "logInGamePurchase", "logNotificationAppLaunch"}) {
        EXPECT_THAT(argumentsOf(method), SizeIs(1)) << method;
    }
}

TEST_F(JavaCalls, JavaCountsMonthsFromZero) {
    getLocalDateString(2016, 1, 31);
    // Only the month is shifted: January goes in as 1 and reaches Java as 0, while year and day
    // stay as they are.
    EXPECT_THAT(argumentsOf("getLocalDateString"), ElementsAre(ElementsAre(2016, 0, 31)));
}

TEST_F(JavaCalls, RandomIdentifiersHaveFiveGroups) {
    const std::string identifier = getRandomUniqueIdentifier();
    // The groups have 8, 4, 4, 4 and 12 characters. Letters up to z are allowed, so the identifier
    // need not be hexadecimal.
    EXPECT_THAT(identifier, testing::MatchesRegex("[0-9a-z]{8}(-[0-9a-z]{4}){3}-[0-9a-z]{12}"));
    EXPECT_NE(identifier, getRandomUniqueIdentifier());
}

TEST_F(JavaCalls, TheStatisticsVersionDropsTheBuildNumber) {
    // Spaces go only together with a build number in brackets: "1.2 beta (7)" becomes "1.2beta",
    // but "1.2 beta" keeps its space.
    const std::pair<std::string, std::string> cases[] = {
        {"1.2.3 (45)", "1.2.3"}, {"1.2 beta (7)", "1.2beta"}, {"1.2 beta", "1.2 beta"}};
    for (const auto& [reported, expected] : cases) {
        scriptedJava().answer("getAppVersion", reported);
        EXPECT_EQ(StatsManager::getStatsVersion(false), expected);
        EXPECT_EQ(StatsManager::getStatsVersion(true), expected + game->getABTestGroupStr());
    }
}

TEST_F(JavaCalls, AnswersFindTheReceiverOfTheirQueryAgainAndAgain) {
    Receiver first, second;
    SDKHelper::queryForUserFacebookProfilePicture(&first);
    SDKHelper::queryForUserFacebookProfilePicture(&second);
    SDKHelper::queryForFacebookRequests(&second);
    // Each picture query gets the next index. Queries for requests are counted apart from them, so
    // the one of `second` has index 0 again.
    EXPECT_THAT(argumentsOf("queryForUserFacebookProfilePicture"), ElementsAre(ElementsAre(0), ElementsAre(1)));

    // The answers come out of order and one comes twice, since an index stays valid after its
    // first answer. Picture index 2 and request index 1 belong to no query and must be dropped.
    SDKHelper::returnProfilePicture("b", 1);
    SDKHelper::returnProfilePicture("a", 0);
    SDKHelper::returnProfilePicture("a again", 0);
    SDKHelper::returnProfilePicture("unasked", 2);
    SDKHelper::returnPendingRequest({"request"}, 0);
    SDKHelper::returnPendingRequest({"unasked"}, 1);
    EXPECT_THAT(first.heard, ElementsAre("a", "a again"));
    EXPECT_THAT(second.heard, ElementsAre("b", "request"));
}

TEST_F(JavaCalls, RequestsAreKeptOnceAndLeaveWithTheirPictures) {
    const TemporaryFolder pictures;
    FacebookRequestManager* social = FacebookRequestManager::getInstance();
    social->facebookProfilePictureReceived(pictures.write("player", "x"));
    for (const char* id : {"a", "b", "c"})
        social->facebookRequestReceived({id, "first", "", "", "", pictures.write(id, "x")});
    // An id that is already known is ignored, so "a" keeps the data "first" and its picture.
    social->facebookRequestReceived({"a", "second"});

    social->removeFacebookRequest(social->requests[1]);
    EXPECT_THAT(social->requests, ElementsAre(Field(&Request::requestId, "a"), Field(&Request::requestId, "c")));
    EXPECT_EQ(social->requests[0].data, "first");
    EXPECT_THAT(argumentsOf("deleteFacebookRequest"), ElementsAre(ElementsAre("b")));
    // The picture of the removed request reads as empty, while that of "a" is still there.
    EXPECT_EQ(pictures.read("a") + "," + pictures.read("b"), "x,");

    SDKHelper::logoutFacebook();
    EXPECT_THAT(social->requests, IsEmpty());
    // The logout also deletes the player's own picture, which belongs to no request.
    EXPECT_TRUE(std::filesystem::is_empty(pictures.path()));
}

TEST_F(JavaCalls, GameServicesAreSilentUntilSignedIn) {
    // Java would say yes from the beginning, so the false below can only come from the missing
    // login.
    scriptedJava().answer("showLeaderboard", true);
    const auto useAll = [] {
        GameCenterHelper::init();
        GameCenterHelper::postScore("board", 57);
        GameCenterHelper::postAchievement("achievement", 100);
        GameCenterHelper::sendEvent("event", 1);
        GameCenterHelper::showAchievements();
        return GameCenterHelper::showScores();
    };
    EXPECT_FALSE(useAll());
    EXPECT_THAT(scriptedJava().calls(), IsEmpty());

    GameCenterHelper::onLogin();
    EXPECT_TRUE(useAll());
    // One call for each of the six methods, none of them left over from the round before the
    // login.
    EXPECT_THAT(scriptedJava().calls(), SizeIs(6));
    // Java takes the score first and the board second, the reverse of `postScore`.
    EXPECT_THAT(argumentsOf("postScore"), ElementsAre(ElementsAre(57, "board")));

    GameCenterHelper::onLogout();
    EXPECT_FALSE(useAll());
}

}  // namespace

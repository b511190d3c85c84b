/*
 * Turns game events, advert and rating requests and social actions into calls, by method name, on
 * the Java activity. Most calls only hand something over, while the two social-network checks ask
 * and get a yes or no at once. A social query instead stores its receiver under a fresh number and
 * sends that number to Java; the answer comes later, when a return method looks the number up.
 * Some events first check that the social network is enabled and are dropped when it is not.
 */
#include "platform/SDKHelper.h"

#include "model/GameManager.h"
#include "model/Settings.h"
#include "platform/JavaClasses.h"
#include "platform/social/FacebookRequestManager.h"
#include "platform/social/GameCenterHelper.h"

void SDKHelper::logEvent(const std::string& name, const EventParameters& parameters) {
    kAppActivity.call("logEvent", name, parameters);
}

void SDKHelper::logScreen(const std::string& name) {
    kAppActivity.call("logScreen", name);
}

void SDKHelper::logABTestGroup(const std::string& group) {
    kAppActivity.call("logABTestGroup", group);
}

void SDKHelper::logFirstAppVersion(const std::string& version) {
    kAppActivity.call("logFirstAppVersion", version);
}

void SDKHelper::logLevelStarted(int level) {
    kAppActivity.call("logLevelStarted", level);
}

void SDKHelper::logLevelStartedNew(int level, const std::string& group) {
    kAppActivity.call("logLevelStartedNew", level, group);
}

void SDKHelper::logLevelCompletedNew(int level, int score, bool won) {
    kAppActivity.call("logLevelCompletedNew", level, score, won);
}

void SDKHelper::logSpentCredits(const std::string& currency, double amount, int level) {
    kAppActivity.call("logSpentCredits", currency, amount, level);
}

void SDKHelper::logRateDialogReview() {
    logEvent("Rate Game", {{"source", "timed rating request"}, {"facebook connected", facebookConnectedText()}});
}

void SDKHelper::logFacebookInteraction(const std::string& type) {
    logEvent("Facebook Interact",
             {{"type", type}, {"level", std::to_string(GameManager::getInstance()->getLatestLevel())}});
}

std::string SDKHelper::facebookConnectedText() {
    return checkFacebookLoggedIn() ? "connected" : "not connected";
}

// Sends two records of one completed level: a general event with text parameters, then a dedicated
// call with the plain numbers. The booster count is only in the first and the group only in the
// second. For level 12 with 3 attempts and 1 booster, the event carries "12", "3" and "1", and the
// call gets 12, 3 and the group.
void SDKHelper::logLevelCompleted(int level, int attempts, int boostersUsed, const std::string& group) {
    if (!checkFacebookEnabled()) return;
    logEvent("Level Completed", {{"level", std::to_string(level)},
                                 {"attempts", std::to_string(attempts)},
                                 {"boosters used", std::to_string(boostersUsed)},
                                 {"facebook connected", facebookConnectedText()}});
    kAppActivity.call("logLevelCompleted", level, attempts, group);
}

void SDKHelper::logShopViewed(int level, const std::string& group) {
    if (checkFacebookEnabled()) kAppActivity.call("logShopViewed", level, group);
}

void SDKHelper::logInGamePurchase(const std::string& item, int level, const std::string& group) {
    if (checkFacebookEnabled()) kAppActivity.call("logInGamePurchase", item, level, group);
}

void SDKHelper::logNotificationAppLaunch(const std::string& source, int level, const std::string& group) {
    if (checkFacebookEnabled()) kAppActivity.call("logNotificationAppLaunch", source, level, group);
}

void SDKHelper::showInterstitialAd() {
    kAppActivity.call("showChartboostInterstitial");
}

void SDKHelper::showMoreApps() {
    kAppActivity.call("showChartboostMoreApps");
}

void SDKHelper::openReviewsLink() {
    kAppActivity.call("openReviewsLink");
}

void SDKHelper::showRateDialog() {
    kAppActivity.call("showRateDialog");
}

bool SDKHelper::checkFacebookEnabled() {
    return kAppActivity.ask("checkFacebookEnabled", true);
}

// Without an answer from Java the player counts as logged out, so inviteFriendsOrLogIn then offers
// the login.
bool SDKHelper::checkFacebookLoggedIn(bool) {
    return kAppActivity.ask("checkFacebookLoggedIn", false);
}

void SDKHelper::showFacebookLogin() {
    logEvent("Facebook Connect");
    kAppActivity.call("showFacebookLogin");
}

void SDKHelper::logoutFacebook() {
    logEvent("Facebook Logout");
    // The list is emptied before the Java call, so the old account's requests are already gone
    // when the logout starts.
    FacebookRequestManager::getInstance()->discardRequestsAndPictures();
    kAppActivity.call("logoutFacebook");
}

void SDKHelper::getFacebookId() {
    kAppActivity.call("getFacebookId");
}

void SDKHelper::getFacebookFriends() {
    kAppActivity.call("getFacebookFriends");
}

// A player who is not logged in gets only the login here. The invitation is not kept for
// afterwards, so sending it takes another call.
void SDKHelper::inviteFriendsOrLogIn() {
    if (!checkFacebookLoggedIn()) return showFacebookLogin();
    inviteFacebookFriends(kInvitation);
    logFacebookInteraction("invite");
}

void SDKHelper::inviteFacebookFriends(const std::string& message) {
    kAppActivity.call("inviteFacebookFriends", message);
}

void SDKHelper::askFriendsForFacebookItem(const std::string& objectId, const std::string& message) {
    kAppActivity.call("askFriendsForFacebookItem", objectId, message);
    // Counts as soon as the request has been handed to Java, whatever the friends answer.
    GameCenterHelper::unlock(Achievement::AskForLife);
}

void SDKHelper::sendFriendsFacebookItem(const std::string& objectId, const std::string& message,
                                        const std::string& recipientId) {
    kAppActivity.call("sendFriendsFacebookItem", objectId, message, recipientId);
}

void SDKHelper::deleteFacebookRequest(const std::string& requestId) {
    kAppActivity.call("deleteFacebookRequest", requestId);
}

void SDKHelper::queryForUserFacebookProfilePicture(FacebookReceivedRequestDelegate* receiver) {
    // Numbers run 0, 1, 2 and so on. Picture queries and request queries count separately, so 0
    // can name one of each, and an answer must come back through the return method of its own
    // kind.
    const int queryId = nextProfilePictureQueryId++;
    // Stored before the call, so that an answer arriving during it finds its receiver. The map
    // does not own the pointer.
    profilePictureDelegates[queryId] = receiver;
    kAppActivity.call("queryForUserFacebookProfilePicture", queryId);
}

void SDKHelper::queryForFacebookRequests(FacebookReceivedRequestDelegate* receiver) {
    const int queryId = nextPendingRequestQueryId++;
    pendingRequestDelegates[queryId] = receiver;
    kAppActivity.call("queryForFacebookRequests", queryId);
}

void SDKHelper::returnFriend(const std::string& id, const std::string& name, const std::string& picturePath) {
    using Friend = GameManager::FacebookFriend;
    std::vector<std::unique_ptr<Friend>> friends;
    // Each reported friend travels in a list of one. A unique_ptr cannot be copied, so the list
    // has to be moved into the GameManager.
    friends.push_back(std::make_unique<Friend>(Friend{.id = id, .name = name, .picturePath = picturePath}));
    GameManager::getInstance()->setFacebookFriends(std::move(friends));
}

void SDKHelper::returnProfilePicture(const std::string& path, int queryId) {
    // The check comes first because operator[] would insert a null pointer for an unknown number,
    // and the call would go through it. If only query 0 was sent, an answer for 5 is dropped and
    // the map stays as it was.
    if (profilePictureDelegates.contains(queryId))
        profilePictureDelegates[queryId]->facebookProfilePictureReceived(path);
}

void SDKHelper::returnPendingRequest(const FacebookReceivedRequest& request, int queryId) {
    if (pendingRequestDelegates.contains(queryId)) pendingRequestDelegates[queryId]->facebookRequestReceived(request);
}

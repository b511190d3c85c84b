/*
 * Scripts the harness's Java and HTTP doubles so that they answer the game as a store, a video
 * advert and, on request, a social network would. A call from the game reaches a handler set here,
 * which answers through the functions that PurchaseManager, UnityAdsWrapper, GameCenterHelper,
 * SDKHelper and GameManager offer for it. Handlers read the public fields when they are called, so
 * a test can change the store mode, the login or the friends between frames. Answers that take
 * time go through `after`.
 */
#include "support/FakeJavaSide.h"

#include "model/GameManager.h"
#include "model/Settings.h"
#include "model/data/Scrambling.h"
#include "platform/PurchaseManager.h"
#include "platform/UnityAdsWrapper.h"
#include "platform/social/GameCenterHelper.h"

namespace {

constexpr float kMoment = 0.3f;
constexpr float kTooLate = 9;

const std::string& firstText(const JavaCall& call) {
    return std::get<std::string>(call.arguments.at(0));
}

}  // namespace

FakeJavaSide::FakeJavaSide(Harness& harness) : java_(harness.scriptedJava()), http_(harness.scriptedHttp()) {
    scriptStore();
    scriptVideo();
}

void FakeJavaSide::enableSocialNetwork() {
    scriptLogin();
    scriptFriendsAndRequests();
    scriptCloud();
    java_.replyTo("loginGooglePlay", [](const JavaCall&) { GameCenterHelper::onLogin(); });
    java_.replyTo("logoutGooglePlay", [](const JavaCall&) { GameCenterHelper::onLogout(); });
}

void FakeJavaSide::scriptStore() {
    java_.replyTo("requestPurchasePrices", [](const JavaCall& call) {
        PurchaseManager* purchases = PurchaseManager::getInstance();
        for (const std::string& productId : std::get<std::vector<std::string>>(call.arguments.at(0))) {
            // Each product gets back the price that the manager already has, so the reply arrives
            // without changing what is shown.
            purchases->updatedProductPriceReceived(productId, purchases->getPrice(productId));
        }
    });
    java_.replyTo("purchase", [this](const JavaCall& call) { answerPurchase(firstText(call)); });
}

void FakeJavaSide::answerPurchase(const std::string& productId) {
    if (storeMode == StoreMode::Fail) return after(kMoment, [] { PurchaseManager::getInstance()->purchaseFailed(); });
    // Late approval is the same answer after 9 seconds instead of 0.3, and it still hands over the
    // goods.
    after(storeMode == StoreMode::Late ? kTooLate : kMoment, [productId] {
        PurchaseManager::getInstance()->provideContentForIdentifier(productId);
        PurchaseManager::getInstance()->logLocalStats(productId);
    });
}

void FakeJavaSide::scriptVideo() {
    java_.on("isReady", [this](const JavaCall&) { return videoReady; });
    java_.replyTo("show", [this](const JavaCall& call) {
        if (videoWaits) {
            // Only the placement is remembered here, and nothing is reported until `finishVideo`
            // takes it.
            placementPlaying_ = firstText(call);
        } else {
            after(kMoment, [placement = firstText(call)] { UnityAdsWrapper::onVideoWatched(placement); });
        }
    });
}

void FakeJavaSide::finishVideo() {
    UnityAdsWrapper::onVideoWatched(std::exchange(placementPlaying_, ""));
}

void FakeJavaSide::scriptLogin() {
    // The harness's own script answers false to this, so the social network stays off unless it is
    // asked for.
    java_.answer("checkFacebookEnabled", true);
    java_.on("checkFacebookLoggedIn", [this](const JavaCall&) { return loggedIn; });
    java_.replyTo("showFacebookLogin", [this](const JavaCall&) {
        loggedIn = true;
        reportIdentity();
    });
    java_.on("logoutFacebook", [this](const JavaCall&) {
        loggedIn = false;
        return JavaValue();
    });
    java_.replyTo("getFacebookId", [this](const JavaCall&) { reportIdentity(); });
}

void FakeJavaSide::reportIdentity() {
    // Logging in and asking for the id both lead here, and requests made while an answer is on its
    // way share that one answer. The login is tested first, so that a call while logged out does
    // not set the flag, which nothing would then clear.
    if (!loggedIn || std::exchange(identityOnItsWay_, true)) return;
    after(kMoment, [this] {
        identityOnItsWay_ = false;
        // A logout during the 0.3 seconds of waiting must not be followed by an identity.
        if (loggedIn) GameManager::getInstance()->setFacebookUser(kPlayerId, "Robin Player");
    });
}

void FakeJavaSide::scriptFriendsAndRequests() {
    java_.replyTo("getFacebookFriends", [this](const JavaCall&) {
        // While logged out there is no reply at all, not an empty one.
        if (!loggedIn) return;
        for (const Friend& person : friends) SDKHelper::returnFriend(person.id, person.name, "");
    });
    java_.replyTo("queryForFacebookRequests", [this](const JavaCall& call) {
        if (!loggedIn) return;
        for (const auto& request : requests)
            SDKHelper::returnPendingRequest(request, std::get<int>(call.arguments.at(0)));
    });
    java_.replyTo("deleteFacebookRequest", [this](const JavaCall& call) {
        // A deleted request is gone from the public list too, so the next query does not bring it
        // back.
        std::erase_if(requests, [&](const auto& request) { return request.requestId == firstText(call); });
    });
}

void FakeJavaSide::scriptCloud() {
    // Names under "invalid" are reserved and never resolve, so this host can't lead to a real
    // server.
    settings().statisticsHost = "sandbox.invalid";
    http_.on("/jfgetData/", [this](const HttpRequest& request) {
        const std::string& key = settings().scramblerKey;
        // The owner is all that follows the first "=" in the address, in scrambled form. It is
        // found by scrambling each friend's id and comparing, so nothing has to be unscrambled. An
        // owner who is no friend, such as the player, gets an answer with the scores left empty.
        const std::string owner = request.url.substr(request.url.find('=') + 1);
        std::string scores;
        for (const Friend& person : friends) {
            if (scrambling::scramble(person.id, key) == owner) scores = scrambling::scramble(person.scores, key, 0);
        }
        return HttpResponse{200, owner + ";;" + scores + ";;;;;sandbox"};
    });
}

void FakeJavaSide::after(float seconds, Callback answer) {
    if (seconds <= 0) return answer();
    // Each round takes off the length of a frame and queues the rest again: with frames of 0.25
    // seconds, 0.3 becomes 0.05, then -0.2, and the answer runs. The queued replies hold `this`,
    // so the object has to outlive them.
    java_.later([this, seconds, answer = std::move(answer)] { after(seconds - director().deltaTime(), answer); });
}

#pragma once

#include <string>
#include <vector>

#include "platform/SDKHelper.h"
#include "support/Harness.h"

/// Plays the desktop's Java side in a headless run: the practice store and the video advert, and on request the
/// sandbox's social network and game services. Like the real one it answers between frames, through the functions
/// behind the natives. Make it before the launch and keep it for as long as frames run.
class FakeJavaSide {
public:
    enum class StoreMode {
        Approve,
        Fail,
        /// Approves only after the game has given up waiting.
        Late,
    };

    struct Friend {
        std::string id;
        std::string name;
        /// Best scores from level 1 on, separated by commas.
        std::string scores;
    };

    static constexpr auto kPlayerId = "1000";

    explicit FakeJavaSide(Harness& harness);
    FakeJavaSide(const FakeJavaSide&) = delete;

    /// Switches on the social network, game services and a cloud server that knows the friends' scores and holds
    /// nothing of the player's.
    void enableSocialNetwork();

    StoreMode storeMode = StoreMode::Approve;
    bool videoReady = true;
    /// A video plays until `finishVideo`, instead of for a moment.
    bool videoWaits = false;
    void finishVideo();
    bool loggedIn = false;
    std::vector<Friend> friends = {{"1001", "Maple Quill", "640,510,770"},
                                   {"1002", "Otto Bramble", "1150,1000,1250,1110,970,1220,1080,940,1180"}};
    /// One life given and one asked for.
    std::vector<SDKHelper::FacebookReceivedRequest> requests = {
        {"request-1", "sendlife", "", "1001", "Maple Quill", ""},
        {"request-2", "askforlife", "", "1002", "Otto Bramble", ""}};

private:
    void scriptStore();
    void scriptVideo();
    void scriptLogin();
    void scriptFriendsAndRequests();
    void scriptCloud();
    void answerPurchase(const std::string& productId);
    void reportIdentity();
    void after(float seconds, Callback answer);

    ScriptedJava& java_;
    ScriptedHttp& http_;
    bool identityOnItsWay_ = false;
    std::string placementPlaying_;
};

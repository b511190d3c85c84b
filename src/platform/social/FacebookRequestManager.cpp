/*
 * Collects the requests that Java reports and carries out the player's answer to them. A reported
 * request joins the list unless its id is already there. Sending or accepting a life ends in one
 * shared removal, which drops the list entry, asks the network to delete the request and removes
 * the picture file.
 */
#include "platform/social/FacebookRequestManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/io/Files.h"
#include "model/GameManager.h"
#include "model/Settings.h"
#include "platform/social/GameCenterHelper.h"
#include "text/I18N.h"

using Request = SDKHelper::FacebookReceivedRequest;

const std::string& FacebookRequestManager::kOneLifeOpenGraphID = settings().oneLifeOpenGraphId;

// The instance is never deleted, so a pointer that SDKHelper keeps for a query stays valid.
FacebookRequestManager* FacebookRequestManager::getInstance() {
    static auto* instance = new FacebookRequestManager();
    return instance;
}

void FacebookRequestManager::facebookRequestReceived(Request request) {
    engine::logLine("Received request: %s from: %s with data: %s", request.requestId.c_str(),
                    request.senderName.c_str(), request.data.c_str());
    // The first report of an id wins: with ids 7 and 8 listed, another 7 changes nothing.
    const bool known = std::ranges::find(requests, request.requestId, &Request::requestId) != requests.end();
    if (!known) requests.push_back(std::move(request));
}

void FacebookRequestManager::facebookProfilePictureReceived(const std::string& path) {
    playerPicturePath = path;
}

// The parameter is a copy because the caller may pass an element of `requests`, which the erase
// destroys before its id and picture path are used below.
void FacebookRequestManager::removeFacebookRequest(Request request) {
    std::erase_if(requests, [&](const Request& stored) { return stored.requestId == request.requestId; });
    SDKHelper::deleteFacebookRequest(request.requestId);
    engine::files().remove(request.picturePath);
}

void FacebookRequestManager::sendLife(const Request& request) {
    const std::string message = I18N::_x("Here's a life to keep you going in #jubbyflom!", "Facebook Message Popup");
    SDKHelper::sendFriendsFacebookItem(kOneLifeOpenGraphID, message, request.senderId);
    SDKHelper::logFacebookInteraction("send life");
    // Follows the last use of `request`, which may refer into the list.
    removeFacebookRequest(request);
    GameCenterHelper::unlock(Achievement::SendLife);
}

void FacebookRequestManager::acceptLife(const Request& request) {
    auto* game = GameManager::getInstance();
    game->addLives(1);
    SDKHelper::logEvent("Life Added", {{"type", "facebook"},
                                       {"level", std::to_string(game->getLatestLevel())},
                                       {"facebook connected", SDKHelper::facebookConnectedText()}});
    removeFacebookRequest(request);
}

void FacebookRequestManager::discardRequestsAndPictures() {
    engine::files().remove(playerPicturePath);
    for (const Request& request : requests) engine::files().remove(request.picturePath);
    requests.clear();
}

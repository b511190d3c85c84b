#pragma once

#include <string>
#include <vector>

#include "platform/SDKHelper.h"

/// Keeps the requests that friends sent to the player, and the player's own picture, as the Java side reports them.
/// The inbox, the map and the popups read both directly.
class FacebookRequestManager final : public SDKHelper::FacebookReceivedRequestDelegate {
public:
    /// The social network's object id of the one-life gift.
    static const std::string& kOneLifeOpenGraphID;

    static FacebookRequestManager* getInstance();

    void facebookRequestReceived(SDKHelper::FacebookReceivedRequest request) override;
    void facebookProfilePictureReceived(const std::string& path) override;
    /// Forgets a request that the player has answered, here and on the social network.
    void removeFacebookRequest(SDKHelper::FacebookReceivedRequest request);
    /// The two answers. Each reports itself and removes the request.
    void sendLife(const SDKHelper::FacebookReceivedRequest& request);
    void acceptLife(const SDKHelper::FacebookReceivedRequest& request);
    /// Deletes every downloaded picture and empties the list, as a logout must.
    void discardRequestsAndPictures();

    /// In order of arrival, one for each request id.
    std::vector<SDKHelper::FacebookReceivedRequest> requests;
    /// A local file; empty until the Java side reports one.
    std::string playerPicturePath;

private:
    FacebookRequestManager() = default;
};

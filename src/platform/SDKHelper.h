#pragma once

#include <map>
#include <string>

/// The analytics, advert, rating and social-network calls into the Java side. Social queries are answered later,
/// through a native entry point that finds the receiver by the id of the query.
class SDKHelper {
public:
    using EventParameters = std::map<std::string, std::string>;

    /// A social request addressed to the player: a life given, or a life asked for.
    struct FacebookReceivedRequest {
        std::string requestId;
        std::string data;  ///< Contains "askfor" when the sender asks for a life.
        std::string extra;
        std::string senderId;
        std::string senderName;
        std::string picturePath;  ///< The sender's picture as a local file; may be empty.

        bool asksForLife() const { return data.find("askfor") != std::string::npos; }
    };

    /// Receives the answers to the two social queries.
    class FacebookReceivedRequestDelegate {
    public:
        virtual void facebookRequestReceived(FacebookReceivedRequest request) = 0;
        virtual void facebookProfilePictureReceived(const std::string& path) = 0;

    protected:
        ~FacebookReceivedRequestDelegate() = default;
    };

    SDKHelper() = delete;

    // Analytics.
    static void logEvent(const std::string& name, const EventParameters& parameters = {});
    static void logScreen(const std::string& name);
    static void logABTestGroup(const std::string& group);
    static void logFirstAppVersion(const std::string& version);
    static void logLevelStarted(int level);
    static void logLevelStartedNew(int level, const std::string& group);
    static void logLevelCompletedNew(int level, int score, bool won);
    static void logSpentCredits(const std::string& currency, double amount, int level);
    static void logRateDialogReview();
    /// "connected" or "not connected": the value of the "facebook connected" parameter that many events carry.
    static std::string facebookConnectedText();
    /// `type` says what the player did on the social network, such as "invite".
    static void logFacebookInteraction(const std::string& type);

    // Analytics that are sent only while the social network is enabled.
    static void logLevelCompleted(int level, int attempts, int boostersUsed, const std::string& group);
    static void logShopViewed(int level, const std::string& group);
    static void logInGamePurchase(const std::string& item, int level, const std::string& group);
    static void logNotificationAppLaunch(const std::string& source, int level, const std::string& group);

    // Adverts and rating.
    static void showInterstitialAd();
    static void showMoreApps();
    static void openReviewsLink();
    static void showRateDialog();

    // The social network.
    /// True unless the Java side says otherwise.
    static bool checkFacebookEnabled();
    /// The flag has no effect.
    static bool checkFacebookLoggedIn(bool = false);
    static void showFacebookLogin();
    /// Logs out, and forgets the pending requests and the downloaded pictures.
    static void logoutFacebook();
    /// Asks for the player's id and name; their arrival starts the fetch of the cloud copy.
    static void getFacebookId();
    static void getFacebookFriends();
    static constexpr char kInvitation[] = "Check out Ruder Flom, my favorite new match-3 game!";
    static void inviteFacebookFriends(const std::string& message);
    /// What an invite button does: a player who is not connected yet is asked to log in instead.
    static void inviteFriendsOrLogIn();
    static void askFriendsForFacebookItem(const std::string& objectId, const std::string& message);
    static void sendFriendsFacebookItem(const std::string& objectId, const std::string& message,
                                        const std::string& recipientId);
    static void deleteFacebookRequest(const std::string& requestId);
    /// The receiver of a query must outlive the process's last answer: a query may be answered many times.
    static void queryForUserFacebookProfilePicture(FacebookReceivedRequestDelegate* receiver);
    static void queryForFacebookRequests(FacebookReceivedRequestDelegate* receiver);

    // The Java side's answers. A query id that was never handed out is ignored.
    static void returnFriend(const std::string& id, const std::string& name, const std::string& picturePath);
    static void returnProfilePicture(const std::string& path, int queryId);
    static void returnPendingRequest(const FacebookReceivedRequest& request, int queryId);

private:
    static inline std::map<int, FacebookReceivedRequestDelegate*> profilePictureDelegates;
    static inline int nextProfilePictureQueryId = 0;
    static inline std::map<int, FacebookReceivedRequestDelegate*> pendingRequestDelegates;
    static inline int nextPendingRequestQueryId = 0;
};

#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "model/GameManager.h"
#include "model/boosters/BoosterManager.h"
#include "platform/PurchaseManager.h"
#include "platform/SDKHelper.h"

/// The game's popups. Each operation builds one with a PopupBuilder and hands it to the PopupManager. An `onClose`
/// runs exactly once, however the popup is dismissed. Each topic below has its own source file.
class CommonPopups {
public:
    using Rewards = std::vector<GameManager::RewardContent>;

    enum class PauseLocation { Map, Game };
    enum class SuppliesPopupType { Lives, Booster, NewBooster, FreeBooster, FreeGems, FreeLives, Untitled };
    /// Where a shop was opened, for analytics.
    enum class SuppliesPopupLocation { MapMenu, PreGame, DuringGame, OutOfMoves, PostGame };

    CommonPopups() = delete;

    // Notices (CommonPopupsNotices.cpp)

    static void showIAPFailed(Callback onClose = {});
    static void showIAPSucceeded(Callback onClose = {});
    static void showNewDataLoadedFromServer(Callback onClose = {});
    static void showNewDataSavedToServer(Callback onClose = {});
    static void showSyncFailed();
    static void showFacebookRequestSent();
    static void showNoConnection(Callback onClose = {});
    static void showNewUpdateAvailable(Callback onClose = {});
    static void showRefundNotification(Callback onClose = {});

    // Rating, the social network and game services (menus/CommonPopupsSocial.cpp)

    static void showReviewRequest(Callback onClose = {});
    static void showFacebookReminder(Callback onClose = {});
    static void showFacebookInvitation();
    static void showFacebookRequest(const SDKHelper::FacebookReceivedRequest& request);
    static void showGooglePlayGameService(Callback onClose = {});
    static void showGooglePlayGameServiceQuitConfirm();
    static void showRuderTShirts();

    // The side menu (menus/CommonPopupsSideMenu.cpp)

    /// In a level, its HOME button runs `onHome`.
    static void showNewMenu(PauseLocation location, Callback onHome = {});

    // Before a level (CommonPopupsLevelDetails.cpp)

    static void showLevelDetails(int level);

    // Into and out of a level (CommonPopupsLevel.cpp)

    /// Offers five more moves; `done` hears whether they were paid for.
    static void showOutOfMoves(int level, int timesBought, std::function<void(bool continued)> done);
    static void showQuit(int level, int boostersUsed);
    static void showBoosterUnlockLevelNotification(BoosterManager::Type booster);
    /// `onClose` runs only when the player declines the video.
    static void showUnityAdsWatchingOption(int level, Callback onClose = {});
    static void showUnityAdsWatchedSuccessfully(Callback onClose = {});

    // Lives and boosters, bought or given (CommonPopupsSupplies.cpp)

    /// The lives or booster shop, or a gift of `amount`. The gift key "gem" adds `giftGems` gems to a gift.
    static void showSupplies(SuppliesPopupType type, SuppliesPopupLocation location,
                             BoosterManager::Type booster = BoosterManager::Type::None, int amount = 0,
                             std::function<void(bool bought)> onClose = {}, const std::string& giftKey = "",
                             int giftGems = 0);
    static std::string suppliesPopupLocationName(SuppliesPopupLocation location);

    // Store prices (CommonPopupsPrices.cpp)

    /// Rewrites price labels as the store reports its prices, for as long as it lives.
    class PriceLabelListener final : public ProductPriceListener {
    public:
        /// By product id.
        using Labels = std::map<std::string, std::vector<RefPtr<Label>>>;

        /// Asks the store for these prices, and listens until `content` leaves the scene.
        static void follow(Node* content, const Labels& labels);

        explicit PriceLabelListener(Labels labels);
        PriceLabelListener(const PriceLabelListener&) = delete;
        ~PriceLabelListener() override;

        void productPriceReceived(const std::string& productId, const std::string& price) override;

    private:
        Labels labels;
    };

    // The starter pack and unlimited lives (rewards/CommonPopupsOffers.cpp)

    static void showStarterPack(Callback onClose = {});
    static void showUnlimitedLivesAd(Callback onClose = {});
    static void showUnlimitedLivesAcquired(Callback onClose = {});
    /// One slot for each reward, centred on the node's origin.
    static Node* getPrizeInSlotsForStarterPack(const Rewards& rewards);

    // Timed events (rewards/CommonPopupsEvents.cpp)

    /// The announcement. Entering the event skips `onClose` and also dismisses the popups that it was stacked on.
    static void showEventDefault(int event, Callback onClose = {}, bool stackOnTop = false);
    static void showEventInfo(int event, int stage, const Rewards& prizes);
    static void showEventFailed(int event, int stage);
    static void showEventReplayOption();
    /// Shows prizes that the caller credits.
    static void showEventRewardDelivery(const Rewards& prizes, Callback onClose = {});
    static Node* getPrizeInSlotsForEvents(const Rewards& rewards);

    // Daily rewards (rewards/CommonPopupsDailyRewards.cpp)

    static void showDailyRewardsCalendar(Callback onClose = {}, bool stackOnTop = false);
    /// Its OK credits the rewards, as long as `day` is still the one to collect.
    static void showDailyRewardDelivery(const Rewards& rewards, int day, Callback onClose = {});

    // VIP and character rewards (rewards/CommonPopupsVIP.cpp)

    static void showVIPSalesPopup();
    /// Pays the gems however it is dismissed.
    static void showVIPRewardDelivery(Callback onClose = {});
    /// Shows a prize that the caller has credited.
    static void showCharacterRewardDelivery(const GameManager::RewardContent& reward);

    // Pause, settings and support (menus/CommonPopupsSettings.cpp)

    static void showPause(PauseLocation location, Callback onHome = {});
    static void showSettings();
    static void showSupport();

    // Gold hearts and the berry quest (rewards/CommonPopupsQuests.cpp)

    static void showGoldHeartsNeeded();
    /// A full basket has a story first, which ends with the screen that it is told on.
    static void showBerryQuestPopup(Callback onClose = {});
};

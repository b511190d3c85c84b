#pragma once

#include <functional>
#include <string>

#include "engine/Engine.h"
#include "model/BoosterManager.h"

/// The game's popups. Each operation builds one on the common frame and hands it to the PopupManager.
class CommonPopups {
public:
    enum class PauseLocation { Map, Game };
    enum class SuppliesPopupType { Lives, Booster, NewBooster, FreeBooster, FreeGems, FreeLives, Untitled };
    /// Where a shop was opened, for analytics.
    enum class SuppliesPopupLocation { MapMenu, PreGame, DuringGame, OutOfMoves, PostGame };

    CommonPopups() = delete;

    // Notices.

    static void showIAPFailed(Callback onClose = {});
    static void showIAPSucceeded(Callback onClose = {});
    static void showSyncFailed();
    static void showNewDataLoadedFromServer(Callback onClose = {});

    // Menus and requests.

    /// The side menu. In a level, its HOME entry runs `onHome`.
    static void showNewMenu(PauseLocation location, Callback onHome = {});
    static void showReviewRequest(Callback onClose = {});

    // Around a level.

    static void showLevelDetails(int level);
    /// Offers five more moves; `done` hears whether they were paid for.
    static void showOutOfMoves(int level, int timesBought, std::function<void(bool continued)> done);
    static void showQuit(int level, int boostersUsed);
    static void showBoosterUnlockLevelNotification(BoosterManager::Type booster);
    static void showUnityAdsWatchedSuccessfully(Callback onClose = {});

    // Shops and rewards.

    /// The lives or booster shop, or a gift of `amount`. The gift key "gem" adds `giftGems` gems to a gift.
    static void showSupplies(SuppliesPopupType type, SuppliesPopupLocation location,
                             BoosterManager::Type booster = BoosterManager::Type::None, int amount = 0,
                             std::function<void(bool bought)> onClose = {}, const std::string& giftKey = "",
                             int giftGems = 0);
    static void showDailyRewardsCalendar(Callback onClose = {}, bool stackOnTop = false);
    static void showVIPSalesPopup();
    static void showVIPRewardDelivery(Callback onClose = {});
};

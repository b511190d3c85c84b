#pragma once

#include "engine/Engine.h"
#include "platform/PurchaseManager.h"

/// The shop where gems are bought for money. The PurchaseManager's switches choose between its two layouts and
/// shape the list of packs.
class GemsShopPopup {
public:
    static constexpr const char* kPopupName = PurchaseManager::kGemShopPopupName;

    GemsShopPopup() = delete;

    /// Opens over the popup on screen. Without a network connection a notice says so instead.
    static void showGemsShop(bool showGemsMeter = true, Callback onClose = {});
    /// The old layout: five plain rows.
    static void showYeOldeShoppe(bool showGemsMeter = true, Callback onClose = {});
};

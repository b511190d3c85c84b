#pragma once

#include "engine/Engine.h"

/// The shop where gems are bought for money.
class GemsShopPopup {
public:
    static constexpr char kPopupName[] = "ZAZIRIVUR_GEM_SHOP_POPUP_TAG";

    static void showGemsShop(bool showGemsMeter = true, Callback onClose = {});
};

#pragma once

#include <string>

#include "popups/CommonPopups.h"

/// One pack of a shop. It costs `quantity` unit prices and holds `bonus` more than its share.
struct SupplyPack {
    int quantity = 1;
    float bonus = 0;
};

inline constexpr SupplyPack kSupplyPacks[] = {{1, 0.0f}, {3, 0.1f}, {5, 0.2f}};

/// What a supplies popup sells or gives: its words, its prices and its effect on the player's belongings.
struct Supplies {
    using Type = CommonPopups::SuppliesPopupType;

    Type type = Type::Lives;
    CommonPopups::SuppliesPopupLocation location = CommonPopups::SuppliesPopupLocation::MapMenu;
    BoosterManager::Type booster = BoosterManager::Type::None;
    /// The size of a gift.
    int amount = 0;
    /// Whether `giftGems` gems come with it.
    bool withGems = false;
    int giftGems = 0;

    bool isShop() const { return type == Type::Lives || type == Type::Booster; }
    bool hasThreePacks() const;
    /// A gift that can only be accepted.
    bool isFree() const { return !isShop() && type != Type::Untitled; }

    std::string title() const;
    std::string message() const;

    int price(SupplyPack pack) const;
    int count(SupplyPack pack) const;
    /// False when the wallet is short; the gem shop has opened then.
    bool buy(SupplyPack pack) const;

    void creditGift() const;
    void reportGift() const;
};

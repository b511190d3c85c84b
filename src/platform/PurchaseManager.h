#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

/// One product of the store.
struct RuderProduct {
    std::string productId;
    int amount = 0;  ///< Gems for a gem pack, 1 for the others.
    int secondCount = 0;
    std::string displayName;
    std::string staticPrice;  ///< Shown until the store reports the local price.
    int priceInCents = 0;
};

/// Hears the store's price of a product arrive.
class ProductPriceListener {
public:
    virtual ~ProductPriceListener() = default;
    virtual void productPriceReceived(const std::string& productId, const std::string& price) = 0;
};

/// Hears that a product has been bought.
class PurchaseUpdateListener {
public:
    virtual ~PurchaseUpdateListener() = default;
    virtual void productPurchased(const std::string& productId) = 0;
};

/// Sells the store's products through the Java side. It keeps the product tables and the last reported prices, starts
/// a purchase behind a busy shroud, and grants the product a second after the store reports it paid.
class PurchaseManager {
public:
    /// Smallest pack first.
    static const std::vector<RuderProduct> gemProducts;
    static const std::vector<RuderProduct> moveProducts;
    static const std::vector<RuderProduct> subscriptionsProducts;
    static const std::vector<RuderProduct> packages;

    /// A reported price is stored under this prefix and its product id.
    static constexpr const char* pricesPrefix = "IAP_PRICE_";
    /// The popup name of the gem shop, by which a gem delivery closes it.
    static constexpr const char* kGemShopPopupName = "ZAZIRIVUR_GEM_SHOP_POPUP_TAG";

    /// The first call asks the store for its prices.
    static PurchaseManager* getInstance();

    // Requests to the store.
    void requestAllPurchasePrices();
    void requestPurchasePrices(const std::vector<std::string>& productIds);
    void requestBuyProduct(const std::string& productId);
    void consumeProduct(const std::string& productId);
    void requestRestorePurchases();

    /// The price last reported by the store, else the product's static price, else "".
    std::string getPrice(const std::string& productId) const;
    /// These two know only the gem packs and the extra moves; other ids give 0 and "".
    int getStaticPrice(const std::string& productId) const;
    std::string getDisplayName(const std::string& productId) const;

    void registerProductPriceListener(ProductPriceListener* listener);
    void unregisterProductPriceListener(ProductPriceListener* listener);
    void registerPurchaseUpdateListener(PurchaseUpdateListener* listener);
    void unregisterPurchaseUpdateListener(PurchaseUpdateListener* listener);

    // The store's reports.
    void updatedProductPriceReceived(const std::string& productId, const std::string& price);
    void provideContentForIdentifier(const std::string& productId);
    void purchaseFailed();
    /// The store has validated a purchase: tells the statistics server.
    void logLocalStats(const std::string& productId);

    void informUpdateListeners(const std::string& productId);
    /// Credits, a second from now on the running scene, the purchases that were reported and not yet credited, and
    /// consumes those that were credited. Without a scene it tries again on the next frame.
    void deliverWrittenPurchases();

    /// Positions in `gemShopSwitches`.
    enum GemShopSwitch { kShopLayout, kShopOrder, kShopWiggle, kShopSparkle, kShopYellowItem, kShopItemCount };
    /// How the gem shop presents its packs.
    std::array<std::string, 6> gemShopSwitches = {"1", "0", "1", "0", "0", "1"};

private:
    PurchaseManager() = default;
    void deliver(const std::string& productId);
    void finishDelivery(const std::string& productId);

    bool waitingForScene = false;

    std::set<PurchaseUpdateListener*> purchaseUpdateListeners;
    std::set<ProductPriceListener*> productPriceListeners;
};

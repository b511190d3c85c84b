#include "platform/PurchaseManager.h"

#include "engine/core/Director.h"
#include "engine/core/Services.h"
#include "engine/io/Store.h"
#include "engine/scene/Layer.h"
#include "model/GameManager.h"
#include "model/boosters/BoosterManager.h"
#include "model/storage/SavedState.h"
#include "model/utilities/StringUtilities.h"
#include "platform/Deferral.h"
#include "platform/JavaClasses.h"
#include "platform/PlayerFeedback.h"
#include "platform/stats/StatsManager.h"

const std::vector<RuderProduct> PurchaseManager::gemProducts = {
    {"com.quillfen.zazirivur.pack07", 15, 10, "Lady's Pocketbook", "$ 0.99", 99},
    {"com.quillfen.zazirivur.pack08", 85, 50, "Baroness' Pouch", "$ 4.99", 499},
    {"com.quillfen.zazirivur.pack09", 195, 100, "Countess' Purse", "$ 9.99", 999},
    {"com.quillfen.zazirivur.pack10", 450, 200, "Duchess' Jewelry", "$ 19.99", 1999},
    {"com.quillfen.zazirivur.pack11", 1285, 500, "Princess' Treasure", "$ 49.99", 4999},
    {"com.quillfen.zazirivur.pack12", 3000, 1000, "Princess' Treasure", "$ 99.99", 9999},
};
const std::vector<RuderProduct> PurchaseManager::moveProducts = {
    {"com.quillfen.zazirivur.extramoves01", 1, 1, "Extra Move", "$0.99", 99},
};
const std::vector<RuderProduct> PurchaseManager::subscriptionsProducts = {
    {"com.quillfen.zazirivur.vip30days", 1, 1, "VIP", "$14.99", 1499},
};
const std::vector<RuderProduct> PurchaseManager::packages = {
    {"com.quillfen.zazirivur.starterpack01", 1, 1, "Starter Pack", "$ 1.99", 199},
};

namespace {

using Booster = BoosterManager::Type;

/// Gem packs from this price on also make lives unlimited.
constexpr int kTenDollarPackCents = 999;
constexpr int kStarterPackGems = 30;
constexpr std::pair<Booster, int> kStarterPackBoosters[] = {
    {Booster::Hammer, 3}, {Booster::Stripes, 2}, {Booster::Sword, 1}};

const RuderProduct* findIn(const std::vector<RuderProduct>& table, const std::string& productId) {
    for (const RuderProduct& product : table) {
        if (product.productId == productId) return &product;
    }
    return nullptr;
}

const RuderProduct* findGemsOrMoves(const std::string& productId) {
    const RuderProduct* gems = findIn(PurchaseManager::gemProducts, productId);
    return gems ? gems : findIn(PurchaseManager::moveProducts, productId);
}

/// Tells the statistics server of a sale. It knows the membership by a name and a price of its own.
void logSale(const RuderProduct& product, void (StatsManager::*log)(const std::string&, float, float)) {
    constexpr float kVIPStatisticsPrice = 15;
    StatsManager* stats = StatsManager::getInstance();
    if (findIn(PurchaseManager::subscriptionsProducts, product.productId)) {
        (stats->*log)("VIP", 0, kVIPStatisticsPrice);
    } else {
        (stats->*log)(product.productId, product.amount, product.priceInCents);
    }
}

void deliverGems(const RuderProduct& product) {
    GameManager* game = GameManager::getInstance();
    game->setWallet(game->getWallet() + product.amount, false);
    feedback::gemsDelivered();
    logSale(product, &StatsManager::logPurchase);
    if (game->isGemsShopABTestUser()) StatsManager::getInstance()->abtestIncrementResult(false);
    if (product.priceInCents >= kTenDollarPackCents) {
        game->setHasPurchasedTenDollarsOrAbove(true);
        game->setLivesUnlimited();
    }
    game->setHasPurchased(true);
}

void deliverMoves(const RuderProduct& product) {
    BoosterManager::getInstance()->addInventory(product.amount, Booster::Geletime);
    feedback::purchaseEnded();
    logSale(product, &StatsManager::logPurchase);
}

void deliverVIP(const RuderProduct& product) {
    feedback::closeVIPOffer();
    GameManager::getInstance()->addVIPSubscription();
    feedback::purchaseEnded();
    logSale(product, &StatsManager::logPurchase);
}

void deliverStarterPack(const RuderProduct& product) {
    GameManager* game = GameManager::getInstance();
    game->setWallet(game->getWallet() + kStarterPackGems, false);
    for (const auto& [booster, count] : kStarterPackBoosters)
        BoosterManager::getInstance()->addInventory(count, booster);
    feedback::starterPackDelivered();
    logSale(product, &StatsManager::logPurchase);
    game->setHasPurchased(true);
}

/// A product with the way it is delivered. Both are null for an id that no table holds.
struct Offer {
    const RuderProduct* product = nullptr;
    void (*deliver)(const RuderProduct&) = nullptr;
};

Offer findOffer(const std::string& productId) {
    if (auto* product = findIn(PurchaseManager::gemProducts, productId)) return {product, deliverGems};
    if (auto* product = findIn(PurchaseManager::moveProducts, productId)) return {product, deliverMoves};
    if (auto* product = findIn(PurchaseManager::subscriptionsProducts, productId)) return {product, deliverVIP};
    if (auto* product = findIn(PurchaseManager::packages, productId)) return {product, deliverStarterPack};
    return {};
}

// A paid purchase is written down the moment the store reports it, and crossed off in the same transaction that
// credits it; only then is it consumed. So it is credited once, on whatever screen runs when it comes due, even after
// the process was killed on the way. The store may report an unconsumed purchase again, and cannot sell a product
// again before it was consumed: a report of a product that is still written down is the same purchase.

/// Product ids reported and not yet credited.
constexpr auto kDefaultsKeyPurchasesReported = "ZAZIRIVUR_DEFAULTS_PURCHASES_REPORTED";
/// Product ids credited and not yet consumed.
constexpr auto kDefaultsKeyPurchasesCredited = "ZAZIRIVUR_DEFAULTS_PURCHASES_CREDITED";

constexpr float kDeliverySeconds = 1.0f;
constexpr auto kDeliveryKey = "Delay provide content for GL functions for productID: ";
/// Stays in the scene that waits to deliver, and tells when that scene goes before it could.
constexpr auto kDeliveryWatchName = "purchase delivery watch";

std::vector<std::string> written(const char* list) {
    std::vector<std::string> ids = StringUtilities::split(saved::elements(list), ",");
    std::erase(ids, "");
    return ids;
}

void store(const char* list, const std::vector<std::string>& ids) {
    std::string text;
    for (const std::string& id : ids) text += (text.empty() ? "" : ",") + id;
    saved::set(list, ids.empty() ? saved::kNone : text);
}

bool isWritten(const char* list, const std::string& productId) {
    return std::ranges::count(written(list), productId) > 0;
}

void write(const char* list, const std::string& productId) {
    std::vector<std::string> ids = written(list);
    ids.push_back(productId);
    store(list, ids);
}

/// True when it was written down.
bool crossOff(const char* list, const std::string& productId) {
    std::vector<std::string> ids = written(list);
    if (std::erase(ids, productId) == 0) return false;
    store(list, ids);
    return true;
}

/// Calls each listener that is still registered when its turn comes: one of them may remove itself or another.
template <class Listener, class Call>
void tellEach(const std::set<Listener*>& listeners, Call call) {
    for (Listener* listener : std::set<Listener*>(listeners)) {
        if (listeners.contains(listener)) call(listener);
    }
}

}  // namespace

PurchaseManager* PurchaseManager::getInstance() {
    static PurchaseManager* instance = nullptr;
    if (!instance) {
        instance = new PurchaseManager();
        instance->requestAllPurchasePrices();
        // A frame later, so that a report which brought the manager into being is heard first: it may be the store's
        // repeat of a purchase that a killed run credited.
        engine::director().post([] { instance->deliverWrittenPurchases(); });
    }
    return instance;
}

void PurchaseManager::requestAllPurchasePrices() {
    std::vector<std::string> productIds;
    for (const auto* table : {&gemProducts, &moveProducts, &subscriptionsProducts}) {
        for (const RuderProduct& product : *table) productIds.push_back(product.productId);
    }
    requestPurchasePrices(productIds);
}

void PurchaseManager::requestPurchasePrices(const std::vector<std::string>& productIds) {
    kAppActivity.call("requestPurchasePrices", productIds);
}

void PurchaseManager::requestBuyProduct(const std::string& productId) {
    feedback::purchaseStarted();
    kAppActivity.call("purchase", productId);
}

void PurchaseManager::consumeProduct(const std::string& productId) {
    kAppActivity.call("consumeProduct", productId);
}

void PurchaseManager::requestRestorePurchases() {
    kAppActivity.call("restorePurchases");
}

std::string PurchaseManager::getPrice(const std::string& productId) const {
    std::string reported = engine::store().getString(pricesPrefix + productId);
    if (!reported.empty()) return reported;
    const RuderProduct* product = findOffer(productId).product;
    return product ? product->staticPrice : "";
}

int PurchaseManager::getStaticPrice(const std::string& productId) const {
    const RuderProduct* product = findGemsOrMoves(productId);
    return product ? product->priceInCents : 0;
}

std::string PurchaseManager::getDisplayName(const std::string& productId) const {
    const RuderProduct* product = findGemsOrMoves(productId);
    return product ? product->displayName : "";
}

void PurchaseManager::registerProductPriceListener(ProductPriceListener* listener) {
    productPriceListeners.insert(listener);
}

void PurchaseManager::unregisterProductPriceListener(ProductPriceListener* listener) {
    productPriceListeners.erase(listener);
}

void PurchaseManager::registerPurchaseUpdateListener(PurchaseUpdateListener* listener) {
    purchaseUpdateListeners.insert(listener);
}

void PurchaseManager::unregisterPurchaseUpdateListener(PurchaseUpdateListener* listener) {
    purchaseUpdateListeners.erase(listener);
}

void PurchaseManager::updatedProductPriceReceived(const std::string& productId, const std::string& price) {
    deferLatest("Delay price received for GL functions for productID: " + productId, [this, productId, price] {
        tellEach(productPriceListeners, [&](auto* listener) { listener->productPriceReceived(productId, price); });
    });
    engine::store().setString(pricesPrefix + productId, price);
    engine::store().flush();
}

void PurchaseManager::provideContentForIdentifier(const std::string& productId) {
    if (!findOffer(productId).product) return;
    if (isWritten(kDefaultsKeyPurchasesCredited, productId)) return finishDelivery(productId);
    if (!isWritten(kDefaultsKeyPurchasesReported, productId)) {
        write(kDefaultsKeyPurchasesReported, productId);
        saved::flush();
        informUpdateListeners(productId);
    }
    deliverWrittenPurchases();
}

void PurchaseManager::deliverWrittenPurchases() {
    for (const std::string& productId : written(kDefaultsKeyPurchasesCredited)) finishDelivery(productId);
    const std::vector<std::string> due = written(kDefaultsKeyPurchasesReported);
    if (due.empty()) return;
    engine::Scene* scene = engine::runningScene();
    if (!scene) {
        if (!std::exchange(waitingForScene, true)) {
            engine::director().post([this] {
                waitingForScene = false;
                deliverWrittenPurchases();
            });
        }
        return;
    }
    if (!scene->childByName(kDeliveryWatchName)) {
        engine::Node* watch = scene->add(engine::Node::create(), {});
        watch->setName(kDeliveryWatchName);
        // It draws nothing, and is no part of what the player sees while a delivery waits.
        watch->setVisible(false);
        watch->setExitCallback([this] { engine::director().post([this] { deliverWrittenPurchases(); }); });
    }
    for (const std::string& productId : due) {
        const std::string key = kDeliveryKey + productId;
        if (!scene->isScheduled(key))
            scene->scheduleOnce(key, kDeliverySeconds, [this, productId] { deliver(productId); });
    }
}

void PurchaseManager::deliver(const std::string& productId) {
    if (!isWritten(kDefaultsKeyPurchasesReported, productId)) return;
    if (const Offer offer = findOffer(productId); offer.product) {
        {
            const saved::Together creditAndMark;
            crossOff(kDefaultsKeyPurchasesReported, productId);
            write(kDefaultsKeyPurchasesCredited, productId);
            offer.deliver(*offer.product);
        }
        finishDelivery(productId);
    } else {
        // Written down by a version that sold a product this one does not: there is nothing to credit it with.
        crossOff(kDefaultsKeyPurchasesReported, productId);
        saved::flush();
    }
    engine::Scene* scene = engine::runningScene();
    engine::Node* watch = scene ? scene->childByName(kDeliveryWatchName) : nullptr;
    if (watch && written(kDefaultsKeyPurchasesReported).empty()) watch->removeFromParent();
}

void PurchaseManager::finishDelivery(const std::string& productId) {
    consumeProduct(productId);
    if (crossOff(kDefaultsKeyPurchasesCredited, productId)) saved::flush();
}

void PurchaseManager::purchaseFailed() {
    feedback::purchaseFailed();
}

void PurchaseManager::logLocalStats(const std::string& productId) {
    if (const RuderProduct* product = findOffer(productId).product)
        logSale(*product, &StatsManager::logPurchaseValidated);
}

void PurchaseManager::informUpdateListeners(const std::string& productId) {
    deferEach("Delay product purchased for GL functions for productID: " + productId, [this, productId] {
        tellEach(purchaseUpdateListeners, [&](auto* listener) { listener->productPurchased(productId); });
    });
}

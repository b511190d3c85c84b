/*
 * Turns a kind of supply into the popup's words, its price in gems and its effect on lives,
 * boosters and wallet. A shop goes through `buy`, which checks the wallet, adds the goods, reports
 * the purchase and then takes the gems. A gift is split in two: `creditGift` changes what the
 * player owns and `reportGift` tells the statistics, and neither calls the other. The struct
 * itself is never changed by these methods; the belongings live in GameManager and BoosterManager.
 */
#include "popups/Supplies.h"

#include "model/storage/SavedState.h"
#include "platform/stats/StatsManager.h"
#include "popups/PopupParts.h"

namespace {

using Booster = BoosterManager::Type;

/// In gems, in the order of BoosterManager::Type.
constexpr int kBoosterPrices[] = {18, 20, 12, 20, 17, 30, 40, 50, 75, 20};
// Converts free lives to gems for the statistics, so 3 lives are reported as 35.01. The price that
// a shop asks comes from `getLivesPrice` instead.
constexpr float kLifeWorthInGems = 11.67f;

constexpr char kWithGemsContext[] = "%s1 is gem amount, %s2 is booster, %s3 is booster unlock message";
constexpr char kBoosterContext[] = "%s1 is booster, %s2 is booster unlock message";

/// A sentence about a booster, in its form with or without the gems that came along.
std::string boosterMessage(const Supplies& gift, const char* alone, const char* withGems, const std::string& what) {
    // The gems take the first placeholder when they come along, so the booster moves from %s1 to
    // %s2 and the advice from %s2 to %s3. Both sentences must keep to that numbering.
    const std::string advice = BoosterManager::boosterUnlockMessage(gift.booster);
    if (!gift.withGems) return I18nUtils::formatMatch(_x(alone, kBoosterContext), what, advice);
    return I18nUtils::formatMatch(_x(withGems, kWithGemsContext), std::to_string(gift.giftGems), what, advice);
}

std::string freeGemsMessage(int amount) {
    const auto sentence = _x("You found %s1! Use %s2 to buy boosters or lives!", "%s1 is gem, %s2 is it/them");
    // One gem needs its own noun and pronoun: "a free gem" with "it". Other amounts, zero
    // included, use the number with "them".
    if (amount == 1) return I18nUtils::formatMatch(sentence, _x("a free gem", ""), _x("it", "Refers Gem"));
    const auto gems = I18nUtils::formatMatch(_x("%s1 free gems", "%s1 is Gem Quantity"), std::to_string(amount));
    return I18nUtils::formatMatch(sentence, gems, _x("them", "Refers Gems"));
}

std::string freeLivesMessage(int amount) {
    const auto sentence =
        _x("You found %s1! Use %s2 to help the princess on her quest!", "%s1 is life, %s2 is it/them");
    if (amount == 1) return I18nUtils::formatMatch(sentence, _x("a free life", ""), _x("it", "Refers Life"));
    const auto lives = I18nUtils::formatMatch(_x("%s1 free life", "%s1 is Life Quantity"), std::to_string(amount));
    return I18nUtils::formatMatch(sentence, lives, _x("them", "Refers Lives"));
}

void reportPurchase(const Supplies& shop, int price) {
    auto* game = GameManager::getInstance();
    const bool lives = shop.type == Supplies::Type::Lives;
    const std::string item = lives ? "Lives" : BoosterManager::boosterTypeToName(shop.booster);
    SDKHelper::logInGamePurchase(item, game->getLatestLevel(), game->getABTestGroupStr());
    // A purchase of lives is logged as type "gems", while a booster is logged as an item under its
    // name. The price is the whole pack's, not that of one unit.
    logPopupEvent(lives ? "Life Added" : "Booster Purchase",
                  {{lives ? "type" : "item", lives ? "gems" : item},
                   {"gems", std::to_string(price)},
                   {"popup location", CommonPopups::suppliesPopupLocationName(shop.location)}});
    StatsManager::getInstance()->logItemBuy(item, price);
    if (lives) game->logGameCenterSink(static_cast<float>(price));
}

}  // namespace

bool Supplies::hasThreePacks() const {
    // The comparison relies on the order of the enum: a booster inserted before Geletime gets
    // three packs too, and one added after it does not unless it is named here.
    return type == Type::Lives ||
           (type == Type::Booster && (booster <= Booster::Geletime || booster == Booster::Pumpkin));
}

std::string Supplies::title() const {
    constexpr char kContext[] = "Supply Popup, Popup Title";
    switch (type) {
        case Type::Lives: return "Get Lives";
        case Type::Booster:
            return booster == Booster::None ? "Get Booster" : BoosterManager::boosterTypeToName(booster);
        case Type::NewBooster: return _x("New Booster!", kContext);
        case Type::FreeBooster: return _x("Free Booster!", kContext);
        case Type::FreeGems: return _x("Free Gems!", kContext);
        case Type::FreeLives: return _x("Free Lives!", kContext);
        default: return "";
    }
}

std::string Supplies::message() const {
    const std::string name = BoosterManager::boosterTypeToName(booster);
    switch (type) {
        case Type::Lives:
            return GameManager::getInstance()->getLives() > 0
                       ? _x("Get extra lives now!", "Supply Popup")
                       : _x("You ran out of lives!\nGet lives now!", "Supply Popup");
        case Type::Booster: return BoosterManager::boosterDescription(booster);
        case Type::FreeBooster:
            return boosterMessage(
                *this, "You found %s1! %s2", "You found %s1 gems and %s2! %s3",
                (amount == 1 ? _x("a", "Refers Booster Amount") : std::to_string(amount)) + " " + name);
        case Type::FreeGems: return freeGemsMessage(amount);
        case Type::FreeLives: return freeLivesMessage(amount);
        default:
            // Serves NewBooster and also any type without a case above, so a new type speaks of an
            // unlocked booster until it gets its own case.
            return boosterMessage(*this, "You've unlocked the %s1! %s2",
                                  "You've got %s1 gems and unlocked the %s2! %s3", name);
    }
}

int Supplies::price(SupplyPack pack) const {
    // The booster alone picks the unit price, whereas `count` and `buy` go by the type. A shop for
    // lives must therefore leave the booster at None, or it would charge a booster's price. Three
    // of the first booster cost 3 * 18 = 54 gems; the bonus of the pack does not raise that.
    return pack.quantity * (booster == Booster::None ? GameManager::getInstance()->getLivesPrice()
                                                     : kBoosterPrices[static_cast<int>(booster)]);
}

int Supplies::count(SupplyPack pack) const {
    auto* game = GameManager::getInstance();
    const auto quantity = static_cast<float>(pack.quantity);
    return type == Type::Lives ? game->getLivesAddCount(quantity, pack.bonus)
                               : game->getBoosterAddCount(quantity, pack.bonus);
}

bool Supplies::buy(SupplyPack pack) const {
    auto* game = GameManager::getInstance();
    // No life can be added to unlimited ones, so the player goes on and keeps the gems.
    if (type == Type::Lives && game->getSecondsUntilUnlimitedLivesEnds() > 0) return true;
    // Nothing has changed yet at this point, so a refusal leaves lives, boosters and wallet as
    // they were.
    if (!canAffordOrOpenShop(price(pack))) return false;

    // The goods and their price reach the disk together, else a kill between them gives one without the other.
    const saved::Together goodsAndPrice;
    if (type == Type::Lives) {
        game->setLives(game->getLives() + count(pack));
    } else {
        BoosterManager::getInstance()->addInventory(count(pack), booster);
    }
    reportPurchase(*this, price(pack));
    game->setWallet(game->getWallet() - price(pack), true);
    return true;
}

void Supplies::creditGift() const {
    // Must live until the end of the method, so that a booster and the gems that come with it are
    // saved as one gift.
    const saved::Together wholeGift;
    auto* game = GameManager::getInstance();
    auto* boosters = BoosterManager::getInstance();
    // A booster that the player already owns does not count as new, so the mark comes first.
    if (type == Type::NewBooster) boosters->setBoosterNewlyUnlocked(booster);
    if (type == Type::NewBooster || type == Type::FreeBooster) boosters->addInventory(amount, booster);
    if (type == Type::FreeGems) game->setWallet(game->getWallet() + amount, true);
    if (type == Type::FreeLives) game->addLives(amount);
    // Gems may accompany any type. The wallet is read again here, so a gift of 10 gems with 5 more
    // adds 15 instead of losing the first sum.
    if (withGems) game->setWallet(game->getWallet() + giftGems, true);
}

void Supplies::reportGift() const {
    const auto* game = GameManager::getInstance();
    const auto given = static_cast<float>(amount);
    if (type == Type::NewBooster || type == Type::FreeBooster) game->logGameCenterSource(booster, given);
    if (type == Type::FreeGems) game->logGameCenterSource(given);
    if (type == Type::FreeLives) game->logGameCenterSource(given * kLifeWorthInGems);
    if (withGems) game->logGameCenterSource(static_cast<float>(giftGems));
}

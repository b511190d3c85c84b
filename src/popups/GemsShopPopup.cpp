/*
 * Sells packs of gems in one of two layouts. Opening the shop first reports the visit and checks
 * whether a shop is already on screen, then builds one card for each listed pack, stacks the cards
 * downwards in a PackList and shows them. The list also collects the price labels, so that prices
 * which arrive later replace those shown at first. The shop switches choose the layout, the order
 * and number of packs, and the decorations.
 */
#include "popups/GemsShopPopup.h"

#include <algorithm>
#include <numeric>

#include "platform/DeviceQueries.h"
#include "platform/stats/StatsManager.h"
#include "popups/CommonPopups.h"
#include "popups/PopupParts.h"

namespace {

constexpr Color3 kYellowOutline{168, 104, 30};
// Packs are counted from 0, so this is the third one, in either order of listing.
constexpr int kPopularPack = 2;
constexpr int kBestDealPack = 4;
constexpr int kFirstPackWithLives = 2;
constexpr int kOldPackCount = 5;
// Indexed by pack, so it needs an entry for each of the six packs that the current layout can
// list.
constexpr int kSparkleCounts[] = {1, 2, 3, 4, 6, 8};

const std::string& shopSwitch(PurchaseManager::GemShopSwitch which) {
    return PurchaseManager::getInstance()->gemShopSwitches[which];
}

// A switch with any value other than "1" or "0" is neither on nor off, so isOff is not the
// opposite of isOn.
bool isOn(PurchaseManager::GemShopSwitch which) {
    return shopSwitch(which) == "1";
}

bool isOff(PurchaseManager::GemShopSwitch which) {
    return shopSwitch(which) == "0";
}

/// Indices of the gem products, from top to bottom. A player who has bought before sees the largest first.
std::vector<int> listedPacks(int count) {
    // A past purchase outweighs the switch. Five packs in descending order are 4, 3, 2, 1, 0.
    // Ascending order needs the switch to be "0", and with any other value a player without
    // purchases gets an empty list.
    const bool descending = GameManager::getInstance()->getHasPurchased() || isOn(PurchaseManager::kShopOrder);
    if (!descending && !isOff(PurchaseManager::kShopOrder)) return {};
    std::vector<int> packs(count);
    std::iota(packs.begin(), packs.end(), 0);
    if (descending) std::ranges::reverse(packs);
    return packs;
}

int packCount() {
    return isOn(PurchaseManager::kShopItemCount) ? 6 : isOff(PurchaseManager::kShopItemCount) ? 5 : 0;
}

/// Reports the visit. False when the shop is open already; `onClose` then waits for that one to close.
bool enterShop(const Callback& onClose) {
    // Counted even when the shop is open already, unlike the screen log and the number of views
    // below.
    StatsManager::getInstance()->logGameShopShowed();
    if (auto* popups = PopupManager::getInstance(); popups->currentPopupName() == GemsShopPopup::kPopupName) {
        // The capture reads the earlier callback before the assignment replaces it, so callbacks
        // added one after another all run, oldest first. onClose is copied and not moved, because
        // the caller still needs it when the answer is true.
        popups->closeCallback = [earlier = popups->closeCallback, onClose] {
            runIfSet(earlier);
            runIfSet(onClose);
        };
        return false;
    }

    auto* game = GameManager::getInstance();
    SDKHelper::logScreen("Gem Shop");
    SDKHelper::logShopViewed(game->getLatestLevel(), game->getABTestGroupStr());
    game->setGemsShopViewedNumber(game->getGemsShopViewedNumber() + 1);
    return true;
}

/// Both layouts take their margins from this.
float marginUnit() {
    return frameSize("uipolish_boosterbox").height;
}

Label* gemCount(int pack, LabelStyle style, float size) {
    return CommonUIElements::ruderLabel(style, std::to_string(PurchaseManager::gemProducts[pack].amount), size);
}

/// The column of packs that both layouts are made of, with the prices that the store may yet correct.
class PackList {
public:
    const PopupBuilder& popup() const { return popup_; }

    // bottom_ starts at 0, the top of the content, and sinks below it as cards and gaps are added.
    void addSpace(float height) { bottom_ -= height; }

    /// Makes `card` the button that buys the pack.
    void addPack(int pack, Node* card) {
        // The handler keeps its own copy of the product id, as it runs long after this list is
        // gone.
        const auto buy = [id = productId(pack)] { PurchaseManager::getInstance()->requestBuyProduct(id); };
        auto* item = MenuItemSpriteFeedback::create(card, buy, {.pressScale = {1.05f, 1.05f}});
        // Buttons are placed by their centre. With cards 100 high, the first stands at -50 and the
        // second at -150.
        popup_.addButton(item, {0, bottom_ - item->height() / 2});
        bottom_ -= item->height();
        // The last card decides the width of the popup, which works because the cards of one
        // layout are equally wide.
        width_ = item->width();
    }

    void addPrice(int pack, Node* parent, Vec2 position, float size, Size room, Color3 outlineColor) {
        const std::string price = PurchaseManager::getInstance()->getPrice(productId(pack));
        // The outline is added first, so the white text lies over it. Both labels are kept, or a
        // corrected price would change only one of them.
        for (const auto& [style, color] :
             {std::pair{LabelStyle::ButtonTextOutline, outlineColor}, {LabelStyle::ButtonText, kWhite}}) {
            auto* label =
                CommonUIElements::ruderLabel(style, price, size, {.color = color, .maxSize = room, .wrap = false});
            priceLabels_[productId(pack)].push_back(parent->add(label, position));
        }
    }

    /// Each button starts at its own moment and has its own pace.
    void wiggleOutOfStep(int pack, Node* button) const {
        if (!isOn(PurchaseManager::kShopWiggle)) return;
        // A period between 2.9 and 3.1 seconds and a random delay keep the buttons from moving
        // together. The RefPtrs keep the button and its action alive until the delayed start, and
        // the product id in the key keeps the packs' timers apart.
        const RefPtr<Action> action = CommonUIElements::createWiggleAction(button, 0.035f, rng().between(2.9f, 3.1f));
        popup_.content()->scheduleOnce("start buy button wiggle" + productId(pack), rng().fraction(),
                                       [button = RefPtr(button), action] { button->run(action); });
    }

    void show(Size margins, bool showGemsMeter, Callback onClose) {
        // The listener copies the labels, so this has to come after the last addPrice.
        CommonPopups::PriceLabelListener::follow(popup_.content(), priceLabels_);
        // Since bottom_ is negative, subtracting it adds the height of the column: -300 with a
        // margin of 35 gives 335. The name is what enterShop looks for to recognise an open shop,
        // and onClose goes in the options so that it waits until the popup has left.
        popup_.show({.title = _x("Buy Gems", "Gems Shop Popup Title"),
                     .size = {width_ + margins.width, margins.height - bottom_},
                     .stripes = false},
                    {.stackOnTop = true,
                     .showGemsMeter = showGemsMeter,
                     .onClose = std::move(onClose),
                     .name = GemsShopPopup::kPopupName});
    }

private:
    static const std::string& productId(int pack) { return PurchaseManager::gemProducts[pack].productId; }

    PopupBuilder popup_;
    CommonPopups::PriceLabelListener::Labels priceLabels_;
    float width_ = 0;
    float bottom_ = 0;
};

// The current layout.

/// Gives its height.
float addBackdrop(const PopupBuilder& popup) {
    auto* middle = popup.add(Sprite::fromFrame("shop_backdrop_middle"), {}, kAnchorTop);
    // The middle ends up narrower than a card by 0.4 of its own unscaled width: for a card of 600
    // and a middle of 100, the scale is 5.6 and the width 560. The two sides then attach to its
    // edges, the right one mirrored.
    middle->setScaleX(frameSize("shop_itembase").width / middle->width() - 0.4f);
    popup.add(Sprite::fromFrame("shop_backdrop_side"), {leftOf(middle), 0}, kAnchorTopRight);
    popup.add(Sprite::fromFrame("shop_backdrop_side"), {rightOf(middle), 0}, kAnchorTopLeft)->setFlippedX(true);
    return middle->height();
}

void addSparkle(Sprite* picture, int pack) {
    auto* sparkle =
        picture->add(scaled(ParticleSystem::fromFile("Particles/DailyRewardSparkle.plist"), 2), picture->center());
    sparkle->config().maxParticles = kSparkleCounts[pack];
    // The spread of the sparkles follows the picture's width, with the sixth picture as the
    // measure: at 200 against 250, it shrinks to 0.8.
    sparkle->config().sourceX.variance *= picture->width() / frameSize("shop_gemitem06").width;
}

Node* packCard(PackList& list, int pack) {
    auto* card = Sprite::fromFrame("shop_itembase");
    const bool yellow = pack == kPopularPack && isOn(PurchaseManager::kShopYellowItem);
    auto* button = Sprite::fromFrame(yellow ? "shop_yellowbutton" : "shop_squarebutton");
    // The button keeps the same distance from the top, the bottom and the right edge: 10 for a
    // button 80 high on a card of 100.
    const float margin = (card->height() - button->height()) / 2;
    card->add(button, {card->width() - button->width() / 2 - margin, card->height() / 2});
    list.addPrice(pack, button, button->at(0.5f, 0.55f), 0.5f * button->height(), button->size() * 0.85f,
                  yellow ? kYellowOutline : kPriceOutline);
    list.wiggleOutOfStep(pack, button);

    const bool withLives = pack >= kFirstPackWithLives;
    // Picture numbers start at 1, hence pack + 1. A pack with lives has its picture a little
    // higher, to make room for the banner.
    auto* picture = card->add(Sprite::fromFrame(numberedName("shop_gemitem", pack + 1)),
                              card->at(0.49f, withLives ? 0.57f : 0.54f));
    if (isOn(PurchaseManager::kShopSparkle)) addSparkle(picture, pack);
    if (withLives) card->add(Sprite::fromFrame("shop_unlimitedlives_banner"), card->at(0.47f, 0.27f));
    card->add(gemCount(pack, LabelStyle::MapTitles, 0.5f * card->height()), card->at(0.17f, 0.58f));
    return card;
}

// The old layout.

void addRibbon(Node* card, const char* frame, const char* text) {
    auto* ribbon = card->add(Sprite::fromFrame(frame), card->at(0, 1), Vec2{0.03f, 0.95f});
    ribbon->add(Label::withTrueType(kTrueTypeFont, 0.55f * ribbon->height(), _x(text, "Gems Shop Popup Ribbon Text")),
                ribbon->at(0.5f, 0.58f), Vec2{0.5f, 0.475f});
}

Node* oldPackCard(PackList& list, int pack) {
    auto* card = stretchedBox("uipolish_boosterbox", {0.7f * visibleSize().width, 0.6f * marginUnit()});
    auto* button = Sprite::fromFrame(kButtonSmall);
    button->setScale(0.7f, 0.9f);
    // The button is scaled unevenly, so its real size comes from the bounding box.
    const Size box = button->boundingBox().size;
    card->add(button, {card->width() - box.width / 2 - (card->height() - box.height), card->height() / 2});
    // The price is added to the card at the button's position, not to the button, whose uneven
    // scale would distort the text.
    list.addPrice(pack, card, button->position(), 0.55f * button->height(), box * 0.9f, kPriceOutline);
    list.wiggleOutOfStep(pack, button);

    card->add(Sprite::fromFrame(numberedName("UI_icon_shop_gem_", pack + 1)), card->center());
    card->add(gemCount(pack, LabelStyle::HudNumbers, 0.5f * card->height()), card->at(0.15f, 0.5f));
    if (pack == kPopularPack) addRibbon(card, "UI_icon_shop_banner_red", "POPULAR");
    if (pack == kBestDealPack) addRibbon(card, "UI_icon_shop_banner_green", "BEST DEAL");
    return card;
}

}  // namespace

void GemsShopPopup::showGemsShop(bool showGemsMeter, Callback onClose) {
    if (!isConnectedToInternet()) return CommonPopups::showNoConnection(std::move(onClose));
    // The old layout calls enterShop itself, so the choice is made before that call, or the visit
    // would be reported twice.
    if (isOff(PurchaseManager::kShopLayout)) return showYeOldeShoppe(true, std::move(onClose));
    if (!enterShop(onClose)) return;

    PackList list;
    // The backdrop goes in before the cards, and 0.02 of its height is left free above the first
    // one: 20 for a height of 1000.
    list.addSpace(0.02f * addBackdrop(list.popup()));
    for (const int pack : listedPacks(packCount())) list.addPack(pack, packCard(list, pack));
    list.show(Size{0.42f, 0.35f} * marginUnit(), showGemsMeter, std::move(onClose));
}

void GemsShopPopup::showYeOldeShoppe(bool showGemsMeter, Callback onClose) {
    if (!enterShop(onClose)) return;
    // Comes after enterShop, so a request made while the shop is already open does not count as a
    // result.
    if (GameManager::getInstance()->isGemsShopABTestUser()) StatsManager::getInstance()->abtestIncrementResult(true);

    PackList list;
    for (const int pack : listedPacks(kOldPackCount)) {
        list.addPack(pack, oldPackCard(list, pack));
        // The gap also follows the last card and so adds to the height of the frame.
        list.addSpace(0.07f * marginUnit());
    }
    list.show(Size{0.28f, 0.14f} * marginUnit(), showGemsMeter, std::move(onClose));
}

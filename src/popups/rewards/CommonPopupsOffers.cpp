/*
 * Shows the starter pack offer and the two popups of unlimited lives, one an advert that leads to
 * the gem shop and one a gift notice with a countdown. Parts are placed by their depth below the
 * popup's origin, in heights of the main illustration. The starter pack takes its price and
 * purchase from PurchaseManager and its start time from GameManager. Both lives popups call
 * addLivesHeading first and then showLivesPopup, which adds the button, builds the frame and shows
 * the result.
 */
#include "model/utilities/Calendar.h"
#include "platform/PlayerFeedback.h"
#include "popups/GemsShopPopup.h"
#include "popups/rewards/RewardParts.h"

namespace {

constexpr int kStarterPackSeconds = kSecondsPerDay;
constexpr Color3 kCountdownOutline{111, 22, 24};
constexpr char kLivesIllustration[] = "unlimitedlives_illustration";
constexpr char kLivesBanner[] = "unlimitedlives_banner";

// `right` is the place of the right-hand copy; the left one gets the same y, the negated x and a
// mirrored picture.
void addToBothCorners(const PopupBuilder& popup, const std::string& frame, Vec2 right) {
    popup.add(Sprite::fromFrame(frame), right);
    popup.add(Sprite::fromFrame(frame), {-right.x, right.y})->setFlippedX(true);
}

Sprite* starterPackIcon(const Reward& reward) {
    if (reward.kind == Reward::Kind::Gems) return scaledSprite("UI_icon_gem_new", 1.6f);
    return scaledSprite(rewardIconFrame(reward), reward.kind == Reward::Kind::Lives ? 0.5f : 0.6f);
}

void addOfferCountdown(const PopupBuilder& popup, float y) {
    auto* ribbon = popup.add(Sprite::fromFrame("VIP_ribbon"), {0, y});
    ribbon->setScale(0.8f, 0.9f);
    const float height = ribbon->height();
    auto* label = ribbon->add(Label::withTrueType(kTrueTypeFont, 0.63f * height, "72:00:00"), ribbon->at(0.5f, 0.55f));
    label->setOutline(kCountdownOutline, std::floor(0.05f * height));
    // The label is a child of the ribbon, so the scales multiply: 0.8 * 1.05 = 0.84 across and 0.9
    // * 0.95 = 0.855 in height.
    label->setScale(1.05f, 0.95f);
    label->setAdditionalKerning(0.03f * height);

    // Runs on the popup's content, which also holds the ribbon and its label, so the captured
    // pointer lasts as long as the countdown.
    runCountdown(popup.content(), "TimerCheck", 1, [label] {
        const long end = GameManager::getInstance()->getStarterPackStartedTime() + kStarterPackSeconds;
        // A pack started at second 1000 ends at 87400, so at 87000 there are 400 seconds left.
        // After the end the clamp holds the time at zero instead of letting it go negative.
        const auto fields = timeFields(std::max(end - currentTime(), 0L));
        label->setText(fields[0] + ":" + fields[1] + ":" + fields[2]);
        return true;
    });
}

// The tap only asks the store for the product and does not close the popup itself. The price is
// read once here; later changes are left to the PriceLabelListener, which gets the label with its
// product id.
void addBuyButton(const PopupBuilder& popup, const std::string& productId, float y) {
    auto* store = PurchaseManager::getInstance();
    auto* face = Sprite::fromFrame(kButtonMedium);
    const auto price = addOutlinedText(face, face->center(), store->getPrice(productId), face->height() / 2,
                                       kPriceOutline, face->size() * 0.9f);
    popup.addButton(MenuItemSpriteFeedback::create(face, [=] { store->requestBuyProduct(productId); },
                                                   {.pressScale = {1.05f, 1.05f}}),
                    {0, y});
    CommonPopups::PriceLabelListener::follow(popup.content(), {{productId, price}});
}

// The two popups of unlimited lives. Their depths are in heights of the illustration.

float livesY(float depth) {
    // Depth 1.1 of an illustration 400 high is y = -440.
    return -depth * frameSize(kLivesIllustration).height;
}

void addLivesHeading(const PopupBuilder& popup, const std::string& text, float textDepth) {
    popup.add(Sprite::fromFrame(kLivesIllustration), {0, livesY(0.51f)});
    const Node* banner = popup.add(Sprite::fromFrame(kLivesBanner), {0, livesY(0.68f)});
    auto* label = Label::withTrueType(kTrueTypeFont, 0.48f * banner->height(), text);
    label->setAlignment(TextAlign::Center);
    label->setColor(kColorBrown);
    // Anchoring at 0.575 instead of the middle hangs the text lower by 0.075 of its height.
    popup.add(label, {0, livesY(textDepth)}, Vec2{0.5f, 0.575f});
}

// `depth` is where the popup ends, and the hearts and the button are placed upwards from there. At
// 1.92 the corner hearts lie at 1.74 and the button at 1.62, so a popup with more content only
// needs a larger depth.
void showLivesPopup(PopupBuilder& popup, float depth, const std::string& caption, Callback onTap, Callback onClose) {
    const float width = frameSize(kLivesIllustration).width;
    addToBothCorners(popup, "unlimitedlives_cornerhearts", {0.41f * width, livesY(depth - 0.18f)});
    popup.addButton(CommonUIElements::button(kButtonMedium, caption, std::move(onTap),
                                             {.tint = kTintGreen, .fontSize = 1.3f * frameSize(kLivesBanner).height}),
                    {0, livesY(depth - 0.3f)});

    // The frame is built ahead of show() because the top hearts must be attached to it, with a z
    // order that puts them behind.
    Node* frame = popup.buildFrame({.size = {1.03f * width, -livesY(depth)}, .titleStyle = PopupTitleStyle::TabOnly});
    auto* hearts = Sprite::fromFrame("unlimitedlives_tophearts");
    frame->add(hearts, frame->at(0.5f, 1) + hearts->at(0, 0.36f), -1);
    popup.show({.onClose = std::move(onClose)});
}

}  // namespace

Node* CommonPopups::getPrizeInSlotsForStarterPack(const Rewards& rewards) {
    const Rewards shown = knownRewards(rewards);
    const float pitch = 0.87f * frameSize(kSlotFrame).width;
    auto* row = Node::create();
    // Centres the row: four rewards run from -1.5 to 1.5 pitches. std::ssize is signed, so an
    // empty list gives -1 here and not a huge unsigned number.
    float x = -pitch * (std::ssize(shown) - 1) / 2;
    for (const Reward& reward : shown) {
        // The amount is written even when it is 1, unlike in the event prizes.
        addAmount(row->add(prizeSlot(starterPackIcon(reward)), {x, 0}), reward.amount);
        x += pitch;
    }
    return row;
}

void CommonPopups::showStarterPack(Callback onClose) {
    PopupBuilder popup;
    auto* picture = Sprite::fromFrame("starter_illustration");
    const auto [width, height] = picture->size();
    popup.add(picture, {0, -0.39f * height});
    auto* header = Sprite::fromFrame("starter_header");
    popup.add(header, header->at(0, 0.46f));
    addOfferCountdown(popup, -0.735f * height);
    // This list is only what the popup displays. The purchase is requested by product id alone, so
    // the list must be kept in step with what that product grants.
    popup.add(getPrizeInSlotsForStarterPack({{30, "Gem"}, {3, "Hammer"}, {2, "Stripe"}, {1, "Sword"}}),
              {0, -1.06f * height});
    addToBothCorners(popup, "starter_cornergems", {0.42f * width, -1.54f * height});
    // The first package is taken as the starter pack, so the list must not be empty and its order
    // matters.
    addBuyButton(popup, PurchaseManager::packages.front().productId, -1.44f * height);

    popup.show({.title = _x("Starter Pack", "Start Pack Popup Title"),
                .size = {1.03f * width, 1.68f * height},
                .titleStyle = PopupTitleStyle::TabOnly},
               {.onClose = std::move(onClose), .name = feedback::kStarterPackPopupName});
}

void CommonPopups::showUnlimitedLivesAd(Callback onClose) {
    PopupBuilder popup;
    addLivesHeading(
        popup, _x("Buy 195 or more gems\nand receive 2 hours of\nunlimited lives!", "Unlimited Lives Ad Popup"), 1.1f);
    // Whatever popup follows the advert must be up before the shop, which it would otherwise replace.
    const Continuation next(std::move(onClose));
    const auto openShop = [next] {
        next.dismissAndRun();
        GemsShopPopup::showGemsShop();
    };
    // The button and plain closing share one continuation, so what waits on onClose follows either
    // way; only the button adds the shop.
    showLivesPopup(popup, 1.92f, _x("Continue", "Unlimited Lives Ad Popup, Click to Go to Gem Shop"), openShop, next);
}

void CommonPopups::showUnlimitedLivesAcquired(Callback onClose) {
    const std::string name = "Unlimited Lives Acquired Popup";
    PopupBuilder popup;
    addLivesHeading(popup, _x("Enjoy our gift for you!", name), 1);
    addWindowCountdown(popup, livesY(1.2f), "Time until the unlimited lives ends:", name, "Unlimited Lives Timer Check",
                       [] { return GameManager::getInstance()->getUnlimitedLivesTime(); });
    // Deeper than the advert's 1.92, which leaves room for the countdown at 1.2.
    showLivesPopup(popup, 2.22f, _x("Great!", name + ", Click to Dismiss the Popup"), dismissPopup, std::move(onClose));
}

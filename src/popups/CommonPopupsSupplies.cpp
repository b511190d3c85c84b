/*
 * Puts a shop or a gift of boosters, lives or gems on screen and answers the caller with yes or
 * no. The frame is built first, then the illustration, the message and the buttons are placed on
 * it, and last the popup is shown. Buying or continuing answers yes, while leaving in another way
 * answers yes for a gift and no for a shop. The Supplies value decides which of these parts appear
 * and what they say.
 */
#include "popups/CommonPopups.h"
#include "popups/PopupParts.h"
#include "popups/Supplies.h"

namespace {

using Booster = BoosterManager::Type;
using Type = Supplies::Type;

constexpr int kZFrame = 10;

Label* countLabel(LabelStyle style, int count, float size) {
    return CommonUIElements::ruderLabel(style, "x" + std::to_string(count), size);
}

/// Lays out a shop or a gift. Its parts stand on the frame, at fractions of the frame's size.
class SuppliesPopup {
public:
    // The members are initialised in the order of their declaration: the frame options read
    // supplies_, and the builder copies onClose before accept_ moves it away. Accepting takes the
    // builder's own answer away, so the caller hears only one of the two.
    SuppliesPopup(const Supplies& supplies, std::function<void(bool)> onClose)
        : supplies_(supplies),
          popup_(answering(onClose, supplies.isFree())),
          accept_(popup_.closeHandlerInstead(answering(std::move(onClose), true))),
          frame_(popup_.buildFrame(frameOptions())) {}

    void show() {
        addIllustration();
        addMessage();
        if (supplies_.hasThreePacks()) {
            for (int row = 0; row < std::ssize(kSupplyPacks); ++row) addPackRow(row);
        } else if (supplies_.isShop()) {
            addSingleOffer();
        } else {
            addContinueButton();
        }
        // The gift is credited before the popup is shown and reported after it.
        supplies_.creditGift();
        // A gift is the player's from here on, whatever becomes of the screen.
        popup_.show({.showGemsMeter = !supplies_.isFree(), .outlivesScreen = supplies_.isFree()});
        supplies_.reportGift();
    }

private:
    PopupFrameOptions frameOptions() const {
        PopupFrameOptions options{.title = supplies_.title(), .closeButton = !supplies_.isFree(), .zOrder = kZFrame};
        if (supplies_.hasThreePacks()) {
            const Size picture = Sprite::fromFile(kRainbowIllustration)->size();
            // The rows of packs need a tall frame, so it is sized from the picture: one of 400 by
            // 200 gives 520 by 840.
            options.size = {1.3f * picture.width, 4.2f * picture.height};
        }
        if (supplies_.type == Type::Lives) {
            // An empty id means that the player has not connected, so the dropdown offers that
            // instead of asking friends.
            const bool connected = !GameManager::getInstance()->facebookId.empty();
            options.dropdown = connected ? PopupDropdownStyle::AskFriendForLife : PopupDropdownStyle::FacebookConnect;
        }
        return options;
    }

    /// At the size it has on the illustration.
    Sprite* icon() const {
        switch (supplies_.type) {
            case Type::Lives: return scaledSprite("UI_icon_heart_shadow", 1.25f);
            case Type::FreeGems: return scaledSprite("popup_illust_free_gems_icon", 1.25f);
            case Type::FreeLives: return scaledSprite(kLifeIcon, 0.5f);
            default:
                auto* sprite = scaledSprite(BoosterManager::boosterIconFile(supplies_.booster), 0.9f);
                // Only the Cat is mirrored, and not for the Untitled type.
                sprite->setFlippedX(supplies_.booster == Booster::Cat && supplies_.type != Type::Untitled);
                return sprite;
        }
    }

    bool showsCountBadge() const {
        const Type type = supplies_.type;
        // With three packs, each row shows its own count, so a badge on the illustration would
        // have no single number to give.
        return type == Type::NewBooster || type == Type::FreeBooster ||
               (type == Type::Booster && !supplies_.hasThreePacks());
    }

    void addIllustration() const {
        auto* picture = Sprite::fromFile(supplies_.type == Type::FreeGems ? kGemsIllustration : kRainbowIllustration);
        frame_->add(scaled(picture, 1.1f), frame_->at(0.5f, 0.85f));
        picture->add(turningRays(), picture->center());
        // With gems, the icon moves left from the middle to leave room for the gem at 0.65.
        Sprite* header = picture->add(icon(), picture->at(supplies_.withGems ? 0.35f : 0.5f, 0.5f));

        const Vec2 badgeAnchor{1, 0.25f};
        if (showsCountBadge()) {
            header->add(countLabel(LabelStyle::HudNumbers, supplies_.count({}), header->height() / 2), header->at(1, 0),
                        supplies_.booster == Booster::Cat ? Vec2{0.8f, 0.35f} : badgeAnchor);
        }
        if (supplies_.withGems) {
            auto* gem = picture->add(scaledSprite(kGemIcon, 1.25f), picture->at(0.65f, 0.5f));
            gem->add(countLabel(LabelStyle::HudNumbers, supplies_.giftGems, gem->height() / 2), gem->at(1.2f, 0),
                     badgeAnchor);
        }
    }

    void addMessage() const {
        const bool packs = supplies_.hasThreePacks();
        // Text size is a fraction of the frame's height, so 0.05 on a frame 840 high is 42. The
        // rows of packs leave the least room, hence the smaller text higher up.
        const float size = supplies_.type == Type::Lives ? 0.07f : packs ? 0.05f : 0.1f;
        const float y = packs ? 0.62f : supplies_.isShop() ? 0.5f : 0.47f;
        const auto [width, height] = frame_->size();
        frame_->add(CommonUIElements::bodyLabel(supplies_.message(), size * height, {0.7f * width, 0.35f * height}),
                    frame_->at(0.5f, y));
    }

    Callback buyHandler(SupplyPack pack) const {
        // The handler holds copies and not `this`, because the SuppliesPopup is a temporary that
        // is gone once show() returns, long before a tap. When buy() answers false, the popup
        // stays open and nothing is answered.
        return [supplies = supplies_, accept = accept_, pack] {
            if (supplies.buy(pack)) accept();
        };
    }

    void addPackRow(int index) const {
        const SupplyPack pack = kSupplyPacks[index];
        // Rows 0, 1 and 2 stand at 0.43, 0.285 and 0.14. A slot is 0.18 high but the step is
        // 0.145, so neighbouring slots overlap by 0.035 of the frame's height.
        const float y = 0.43f - 0.145f * index;
        auto* row = frame_->add(stretchedSlot(kSlotFrame, {0.88f * frame_->width(), 0.18f * frame_->height()}),
                                frame_->at(0.5f, y));
        // The first row has no banner, and the others take the banner numbered by their index.
        if (index > 0) {
            row->add(scaledSprite(numberedName("boostershop_banner", index), 0.95f), row->at(0.02f, 0.88f),
                     kAnchorTopLeft);
        }

        row->add(scaled(icon(), supplies_.type == Type::Lives ? 1 : 0.55f), row->at(0.13f, 0.52f));
        row->add(countLabel(LabelStyle::MapTitles, supplies_.count(pack), 0.38f * row->height()), row->at(0.21f, 0.45f),
                 kAnchorLeft);

        auto* buy = CommonUIElements::priceIconButton(
            kButtonSmall, {.price = supplies_.price(pack), .priceX = 0.63f, .priceAnchor = kAnchorCenter},
            buyHandler(pack));
        // The button is placed on the frame and not in the row, so it has to use the same y to
        // stay level with it.
        addButton(frame_, scaled(buy, 0.9f), frame_->at(0.73f, y));
    }

    void addSingleOffer() const {
        const std::string caption = _x("   Buy Now   ", "Supply Popup, to Buy Boosters or Lives") + " ";
        // A single offer has no pack to choose, so the price and the purchase both use the default
        // one.
        auto* buy = CommonUIElements::priceIconButton(kButtonLarge, {.price = supplies_.price({}), .caption = caption},
                                                      buyHandler({}));
        addButton(frame_, scaled(buy, 1.2f), frame_->at(0.5f, 0.1f), kAnchorBottom);
    }

    void addContinueButton() const {
        auto* button =
            CommonUIElements::button(kButtonMedium, _x("CONTINUE", "Supply Popup, Click to Close the Popup"), accept_);
        wiggle(addButton(frame_, button, frame_->at(0.5f, 0.077f), kAnchorBottom));
    }

    const Supplies supplies_;
    PopupBuilder popup_;
    /// Dismisses the popup and answers yes.
    const Callback accept_;
    // Has to stay the last member, since building it needs both supplies_ and popup_.
    Node* const frame_;
};

}  // namespace

void CommonPopups::showSupplies(SuppliesPopupType type, SuppliesPopupLocation location, Booster booster, int amount,
                                std::function<void(bool)> onClose, const std::string& giftKey, int giftGems) {
    // Gems come with the supplies only when the key is exactly "gem".
    const Supplies supplies{type, location, booster, amount, giftKey == "gem", giftGems};
    if (supplies.isShop()) SDKHelper::logScreen(type == Type::Lives ? "Get Lives" : "Get Booster");
    SuppliesPopup(supplies, std::move(onClose)).show();
}

std::string CommonPopups::suppliesPopupLocationName(SuppliesPopupLocation location) {
    constexpr const char* kNames[] = {"map menu", "pre-game", "during game", "out-of-moves", "post game"};
    // The names follow the order of the enum's values. A value outside the list, even a negative
    // one, which the cast makes huge, gives an empty name.
    const auto index = static_cast<std::size_t>(location);
    return index < std::size(kNames) ? kNames[index] : "";
}

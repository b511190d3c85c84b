/*
 * Builds a booster button from its background sprite and keeps its count, tick and plus in step
 * with the BoosterManager. A tap asks the owner's callbacks whether to select, deselect or buy,
 * and changes the tick itself only for buttons that toggle. Changes reported by the manager arrive
 * through a listener and redraw the signs.
 */
#include "ui/widgets/BoosterButton.h"

#include <algorithm>

#include "ui/Destinations.h"

namespace {

constexpr Color4 kLockedShade{31, 0, 28, 96};

bool isAnyBoosterActive() {
    return std::ranges::any_of(BoosterManager::getInstance()->activeBoosters,
                               [](const auto& booster) { return booster.second; });
}

}  // namespace

bool BoosterButton::init(BoosterManager::Type type, Sprite* background, const BoosterButtonOptions& options) {
    type_ = type;
    options_ = options;
    background_ = background;

    // A locked button neither clicks nor grows: the sound is empty and a press scale of 1 leaves
    // the size alone.
    const ButtonFeedback noFeedback{.selectSound = "", .pressScale = {1, 1}};
    MenuItemSpriteFeedback::init(background, {}, options.locked ? noFeedback : ButtonFeedback{});
    if (!options.passive) setCallback([this] { tap(); });
    addSigns();
    if (options.locked && !options.passive) addLock();
    listen();
    return true;
}

void BoosterButton::addSigns() {
    // Without a booster type there is no icon to look up, but the count, tick and plus are still
    // made, since other methods use them unchecked.
    if (type_ != BoosterManager::Type::None) {
        background_->add(Sprite::fromFrame(BoosterManager::boosterIconFile(type_)), center())->setScale(0.5f);
    }
    countLabel_ = background_->add(CommonUIElements::ruderLabel(LabelStyle::HudNumbers, "0", height() * 0.5f), at(0, 1),
                                   {0, 0.9f}, 1);
    checkmark_ = background_->add(Sprite::fromFrame("UI_icon_checkmark"), at(0.9f, 0), kAnchorBottom);
    plus_ = background_->add(Sprite::fromFrame("UI_icon_plus"), at(0, 1), kAnchorTopLeft);
    showStock(stock());
    // Comes after showStock, which sets the plus by count alone; a ticked button hides it even
    // with no stock.
    checkmark_->setVisible(options_.ticked);
    if (options_.ticked) plus_->setVisible(false);
}

void BoosterButton::addLock() {
    // Undoes what showStock may have shown, so the lock has to be added after the signs.
    plus_->setVisible(false);
    background_->add(Sprite::fromFrame("booster_lock"), at(0.85f, 0.2f), 1)->setScale(0.5f);

    // The background's own frame serves as stencil, giving the shade the button's outline instead
    // of a full rectangle.
    auto* stencil = Sprite::fromFrame(background_->frame());
    stencil->setAnchor(kAnchorBottomLeft);
    auto* shade = background_->add(ClippingNode::create(stencil, 0.5f), {});
    shade->setCascadeOpacity(true);
    shade->addChild(ColorLayer::create(kLockedShade, size()));
}

int BoosterButton::stock() const {
    return BoosterManager::getInstance()->getInventory(type_);
}

void BoosterButton::showStock(int count) {
    countLabel_->setText(std::to_string(count));
    countLabel_->setVisible(count > 0);
    plus_->setVisible(count == 0);
}

// The first case that fits wins. Unticking is tried before the stock is looked at, so a ticked
// booster with 0 left can still be deselected instead of leading to the purchase.
void BoosterButton::tap() {
    if (options_.locked) {
        destination::lockedBoosterNotice(type_);
    } else if (options_.toggles && checkmark_->isVisible() && askToSelect(false)) {
        checkmark_->setVisible(false);
    } else if (stock() < 1) {
        if (options_.onBuy) options_.onBuy(type_);
    } else if (askToSelect(true) && options_.toggles) {
        checkmark_->setVisible(true);
    }
}

bool BoosterButton::askToSelect(bool wanted) const {
    // A missing callback counts as a refusal, so without onSelect the tick is never changed by a
    // tap.
    return options_.onSelect && options_.onSelect(type_, wanted);
}

void BoosterButton::listen() {
    if (options_.locked) return;
    // Keyed by this button, so listening again, in init and then on entering the scene, replaces
    // the entry and does not double it. The lambda holds a bare pointer, which is why the
    // destructor must remove it.
    BoosterManager::getInstance()->listeners[this] = [this](BoosterManager::Type type, bool active, int count) {
        if (type == type_) boosterChanged(active, count);
    };
}

void BoosterButton::stopListening() {
    BoosterManager::getInstance()->listeners.erase(this);
}

void BoosterButton::boosterChanged(bool active, int count) {
    showStock(count);
    checkmark_->setVisible(active);
    if (active) {
        // Passes two opposite corners of the button in world coordinates, from which the receiver
        // can tell its place and size.
        if (options_.onActivated) options_.onActivated(background_->toWorld({}), background_->toWorld(at(1, 1)));
    } else if (!isAnyBoosterActive()) {
        // Asks about boosters of every type: with two active, switching one off does not run this
        // callback, but switching off the second does.
        runIfSet(options_.onNoneActive);
    }
}

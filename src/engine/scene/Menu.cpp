/*
 * Turns touches on a menu into taps on its items. The touch listener finds the item under the
 * finger with itemAt, hover moves the selection to it, and release activates it when the finger
 * lifts. In a sprite item every change of state ends in showCurrentImage, which picks the image to
 * show.
 */
#include "engine/scene/Menu.h"

#include <ranges>

namespace engine {

MenuItem::MenuItem() {
    setAnchor(kAnchorCenter);
    setCascadeOpacity(true);
}

void MenuItem::activate() {
    // A copy, since the callback may replace itself.
    if (enabled_) runIfSet(Callback(callback_));
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Callback callback) {
    auto* item = make<MenuItemSprite>();
    item->setImages(normal);
    item->setCallback(std::move(callback));
    return item;
}

void MenuItemSprite::setImages(Node* normal, Node* selected, Node* disabled) {
    // The old images go before the new ones come, so an image may be passed again. Nulls are
    // ignored by removeChild.
    for (Node* old : {normal_, selected_, disabled_}) removeChild(old);
    normal_ = normal;
    selected_ = selected;
    disabled_ = disabled;
    for (Node* image : {normal, selected, disabled}) {
        if (!image) continue;
        image->setAnchor(kAnchorBottomLeft);
        addChild(image);
    }
    if (normal) setSize(normal->size());
    showCurrentImage();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showCurrentImage();
}

void MenuItemSprite::select() {
    MenuItem::select();
    showCurrentImage();
}

void MenuItemSprite::unselect() {
    MenuItem::unselect();
    showCurrentImage();
}

void MenuItemSprite::showCurrentImage() {
    Node* current = normal_;
    if (isSelected() && selected_) current = selected_;
    // Comes last so that disabled wins over selected. A state without an image leaves the earlier
    // choice standing.
    if (!isEnabled() && disabled_) current = disabled_;
    for (Node* image : {normal_, selected_, disabled_}) {
        if (image) image->setVisible(image == current);
    }
}

Menu* Menu::create(std::initializer_list<MenuItem*> items) {
    auto* menu = make<Menu>();
    for (MenuItem* item : items) menu->addChild(item);
    return menu;
}

Menu::Menu() {
    setCascadeOpacity(true);
    setTouchListener({
        .began =
            [this](const Touch& touch) {
                hover(itemAt(touch.location));
                return selected_ != nullptr;
            },
        .moved = [this](const Touch& touch) { hover(itemAt(touch.location)); },
        .ended = [this](const Touch&) { release(); },
        .cancelled = [this](const Touch&) { hover(nullptr); },
    });
}

MenuItem* Menu::itemAt(Vec2 world) const {
    if (!enabled_ || !isShown()) return nullptr;
    // Front to back, as touches go: where two items overlap, the one drawn on top takes the tap.
    for (const RefPtr<Node>& child : std::views::reverse(children())) {
        auto* item = dynamic_cast<MenuItem*>(child.get());
        // The point is taken into the item's own space, so a scaled or rotated item is hit where
        // it is drawn.
        if (item && item->isVisible() && item->isEnabled() && Rect{{}, item->size()}.contains(item->toLocal(world))) {
            return item;
        }
    }
    return nullptr;
}

void Menu::hover(MenuItem* item) {
    if (item == selected_) return;
    if (selected_) selected_->unselect();
    selected_ = item;
    if (item) item->select();
}

void Menu::release() {
    // Held because hover(nullptr) drops the menu's reference. Unselecting first means that the
    // callback finds nothing selected in the menu.
    const RefPtr<MenuItem> item = selected_;
    hover(nullptr);
    // The item may have been removed or hidden since the last touch event; activate itself checks
    // that it is enabled.
    if (item && enabled_ && item->isRunning() && item->isShown()) item->activate();
}

}  // namespace engine

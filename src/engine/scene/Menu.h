#pragma once

#include <initializer_list>

#include "engine/scene/Layer.h"

namespace engine {

/// Something in a menu that can be tapped anywhere within its size. It is anchored at its centre and passes
/// its opacity on to its children.
class MenuItem : public Node {
public:
    MenuItem();

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    const Callback& callback() const { return callback_; }
    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isSelected() const { return selected_; }

    /// The finger came onto it, left it, or was lifted on it.
    virtual void select() { selected_ = true; }
    virtual void unselect() { selected_ = false; }
    virtual void activate();

private:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

/// A menu item with one image for each of its states, of which only the normal one is needed. The images
/// are children anchored at (0, 0), and the item takes the normal image's content size.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Callback callback = {});

    void setImages(Node* normal, Node* selected = nullptr, Node* disabled = nullptr);
    Node* normalImage() const { return normal_; }
    Node* selectedImage() const { return selected_; }
    Node* disabledImage() const { return disabled_; }

    void setEnabled(bool enabled) override;
    void select() override;
    void unselect() override;

private:
    void showCurrentImage();

    RefPtr<Node> normal_;
    RefPtr<Node> selected_;
    RefPtr<Node> disabled_;
};

/// Lets the player tap those of its children that are menu items, and swallows only those touches. It stands
/// at (0, 0), passes its opacity on, and takes no touches while it or an ancestor is hidden.
class Menu : public Layer {
public:
    static Menu* create(std::initializer_list<MenuItem*> items = {});
    Menu();

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

protected:
    void onExit() override { hover(nullptr); }

private:
    MenuItem* itemAt(Vec2 world) const;
    void hover(MenuItem* item);
    void release();

    bool enabled_ = true;
    RefPtr<MenuItem> selected_;
};

}  // namespace engine

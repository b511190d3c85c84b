#pragma once

#include <string>

#include "engine/Engine.h"

inline constexpr char kSoundButtonConfirm[] = "Audio/button_confirm";
inline constexpr char kSoundButtonBack[] = "Audio/button_back";

/// How a button answers the finger. The defaults are those of the standard button.
struct ButtonFeedback {
    /// Played on each press, and when the button fires; empty for none.
    std::string selectSound = kSoundButtonConfirm;
    std::string activateSound;
    /// The shift of the images while pressed, in fractions of the button's size.
    Vec2 pressOffset;
    Vec2 pressScale{1.1f, 1.1f};
    /// When set, a press scales this node in place of the images, and its owner scales it back.
    Node* scaleTarget = nullptr;
    Node* selectedImage = nullptr;
    Node* disabledImage = nullptr;
};

/// The game's button: it grows while it is pressed and plays a sound.
///
///     addButton(panel, MenuItemSpriteFeedback::fromFrame("hud_menubutton", openMenu), panel->at(0.1f, 0.5f));
class MenuItemSpriteFeedback : public MenuItemSprite {
public:
    static MenuItemSpriteFeedback* create(Node* image, Callback onTap = {}, const ButtonFeedback& feedback = {});
    static MenuItemSpriteFeedback* fromFrame(const std::string& frame, Callback onTap = {},
                                             const ButtonFeedback& feedback = {});
    bool init(Node* image, Callback onTap, const ButtonFeedback& feedback);

    /// The point of the images, in fractions of their size, that stays put while they grow.
    void setScaleAnchor(Vec2 anchor) { scaleAnchor_ = anchor; }

    void select() override;
    void unselect() override;
    void activate() override;

private:
    void grow(Node* image) const;
    void shrinkBack(Node* image) const;

    std::string selectSound_;
    std::string activateSound_;
    Vec2 pressOffset_;
    Vec2 pressScale_;
    Vec2 scaleAnchor_ = kAnchorCenter;
    bool pressed_ = false;
    Vec2 restPosition_;
    RefPtr<Node> scaleTarget_;
};

/// Places a button on `parent` in a menu of its own, and hands it back.
template <class Button>
Button* addButton(Node* parent, Button* button, Vec2 position, int zOrder = 0) {
    return parent->add(Menu::create(), {}, zOrder)->add(button, position);
}
template <class Button>
Button* addButton(Node* parent, Button* button, Vec2 position, Vec2 anchor, int zOrder = 0) {
    button->setAnchor(anchor);
    return addButton(parent, button, position, zOrder);
}

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "platform/SDKHelper.h"
#include "popups/PopupBuilder.h"
#include "text/I18N.h"

// The pieces that many popups are made of.

using I18N::_x;
using I18N::I18nUtils;

inline constexpr char kRainbowIllustration[] = "popup_illust_rainbow.png";
inline constexpr char kGemsIllustration[] = "popup_illust_free_gems.png";
inline constexpr Color3 kPriceOutline{7, 101, 0};

// Edges of a node in its parent.

inline float bottomOf(const Node* node) {
    return node->boundingBox().minY();
}
inline float topOf(const Node* node) {
    return node->boundingBox().maxY();
}
inline float leftOf(const Node* node) {
    return node->boundingBox().minX();
}
inline float rightOf(const Node* node) {
    return node->boundingBox().maxX();
}

template <class T>
T* scaled(T* node, float scale) {
    node->setScale(scale);
    return node;
}
Sprite* scaledSprite(const std::string& frame, float scale);
Sprite* spriteOfWidth(const std::string& frame, float width);

// Buttons.

/// The medium button that confirms, and the small one that declines.
MenuItemSpriteFeedback* greenButton(const std::string& caption, Callback onTap);
MenuItemSpriteFeedback* pinkButton(const std::string& caption, Callback onTap);
/// Lets a button beckon for ever, from the scale it has now.
void wiggle(Node* button, float amount = 0.035f, float seconds = 3);

// Boxes and pictures.

/// A frame stretched to `size` between insets of 0.3 on every side.
NineSlice* stretchedBox(const std::string& frame, Size size);
/// The same for the slots, whose insets are 0.25 at the sides and 0.37 at top and bottom.
NineSlice* stretchedSlot(const std::string& frame, Size size);
/// Body text for a box: it shrinks to fit `area` and keeps its line breaks.
Label* boxMessage(const std::string& text, float size, Size area);
/// Rays that turn once in four seconds.
Sprite* turningRays(float scale = 0.65f);
/// Puts turning rays at the centre of `picture` and the icon over them, and hands back the icon.
Sprite* addShiningIcon(Node* picture, const std::string& iconFrame, float iconScale);

/// A question in a box over two buttons: the pink one on the left, the green one on the right.
struct Confirmation {
    NineSlice* box;
    /// The height of a gap, and where the buttons end.
    float gap;
    float bottom;
};
Confirmation addConfirmation(const PopupBuilder& popup, MenuItem* leave, MenuItem* stay);

// Countdowns.

/// Runs `tick` now and then every `interval` seconds, until it answers false or `owner` is gone.
void runCountdown(Node* owner, const std::string& key, float interval, std::function<bool()> tick);
/// Hours, minutes and seconds of at least two digits each; with a `count` of four, days come first.
std::vector<std::string> timeFields(long seconds, int count = 3);
/// Writes one of those fields into each label.
void showTimeFields(const std::vector<Label*>& labels, long seconds);

// Analytics.

/// Logs an event about a purchase or a rating. Adds whether the player is connected to the social network and,
/// unless it is given, the latest level.
void logPopupEvent(const std::string& name, SDKHelper::EventParameters parameters);

/// Whether the wallet holds `price`. When it does not, the gem shop opens over the popup.
bool canAffordOrOpenShop(int price);

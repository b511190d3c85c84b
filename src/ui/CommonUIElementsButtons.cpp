/*
 * Builds buttons by laying captions, prices and icons out on a base sprite, in the base's own
 * coordinates, and wrapping the base in a menu item that receives the tap callback. Where there is
 * an icon it is placed before the caption, because its width or its edge decides how much room the
 * caption has. A caption is two labels, white letters over a coloured outline, which must share
 * one scale and one position. The booster button only gets its base here and leaves the rest to
 * its own class.
 */
#include "ui/CommonUIElements.h"
#include "ui/GraphicsManager.h"
#include "ui/widgets/BoosterButton.h"

namespace {

constexpr Color3 kOutlineOrange{140, 94, 29};

/// A button's caption: white letters over their outline.
struct Caption {
    Label* letters;
    Label* outline;

    // Only the letters are shrunk to the limit. The outline needs none, because addTo overwrites
    // its scale with the one it is given.
    Caption(const std::string& text, float size, Color3 outlineColor, Size maxSize = {})
        : letters(
              CommonUIElements::ruderLabel(LabelStyle::ButtonText, text, size, {.maxSize = maxSize, .wrap = false})),
          outline(CommonUIElements::ruderLabel(LabelStyle::ButtonTextOutline, text, size, {.color = outlineColor})) {}

    /// The two fonts have the same measures, so one scale and one place keep them in register.
    void addTo(Node* base, Vec2 position, float scale) const {
        for (Label* layer : {outline, letters}) layer->setScale(scale);
        base->add(outline, position, 0);
        base->add(letters, position, 1);
    }
};

Sprite* buttonBase(const std::string& frame) {
    auto* base = Sprite::fromFrame(frame);
    // Lets a fade of the base reach the captions and icons on it.
    base->setCascadeOpacity(true);
    return base;
}

/// Gives the icon's width.
float addIcon(Sprite* base, const std::string& frame, bool besideCaption) {
    if (frame.empty()) return 0;
    auto* icon = Sprite::fromFrame(frame);
    const float trimOffset = icon->frame() ? icon->frame()->offset().x : 0;
    // Beside a caption the icon starts at 5% of the base's width. Alone it is centred, with the
    // frame's own offset taken off.
    const float x = besideCaption ? base->width() * 0.05f : (base->width() - icon->width()) / 2 - trimOffset;
    base->add(icon, {x, base->height() / 2}, kAnchorLeft);
    return icon->width();
}

}  // namespace

Color3 multiplyColor(Color3 color, float factor) {
    // Clamped before the cast, so a factor above 1 stops at 255. Fractions are cut off: {70, 197,
    // 52} at 0.5 gives {35, 98, 26}.
    const auto channel = [factor](int value) { return static_cast<int>(std::clamp(value * factor, 0.0f, 255.0f)); };
    return {channel(color.r), channel(color.g), channel(color.b)};
}

Color3 colorForButtonSpriteName(const std::string& frame) {
    // Only the ending of the name counts; "UI_button_medium" has neither ending and gets the green
    // outline.
    if (frame.ends_with("blue")) return kOutlineBlue;
    if (frame.ends_with("orange")) return kOutlineOrange;
    return kOutlineGreen;
}

MenuItemSpriteFeedback* CommonUIElements::button(const std::string& frame, const std::string& caption, Callback onTap,
                                                 const ButtonOptions& options) {
    Sprite* base = buttonBase(frame);
    tintHue(base, options.tint);
    const float iconWidth = addIcon(base, options.icon, !caption.empty());
    if (!caption.empty()) {
        const bool automatic = options.fontSize == ButtonOptions::kFontSizeFromHeight;
        const float size = 0.65f * (automatic ? base->height() : options.fontSize);
        // On a base 200 wide and 60 high with an icon of 40, the caption may be 124 wide. The
        // automatic size is 39, which is also the height limit; a given font size of 40 starts at
        // 26 and may reach 46.
        const Size maxSize{(base->width() - iconWidth) * 0.775f, automatic ? size : 1.15f * options.fontSize};
        const Color3 outline =
            options.tint == kNoTint ? colorForButtonSpriteName(frame) : multiplyColor(options.tint, 0.5f);
        const Caption text(caption, size, outline, maxSize);

        Vec2 position = base->at(0.5f, 0.5f + options.captionOffset);
        // Half the icon's width moves the caption right, less a tenth of the room it leaves
        // unused: with an icon of 40, 124 allowed and 84 taken, by 20 - 4 = 16.
        if (iconWidth > 0) position.x += iconWidth / 2 - (maxSize.width - text.letters->boxWidth()) * 0.1f;
        text.addTo(base, position, text.letters->scale());
    }
    return MenuItemSpriteFeedback::create(base, std::move(onTap));
}

MenuItemSpriteFeedback* CommonUIElements::facebookButton(const std::string& caption, Size size, Callback onTap) {
    auto* base = NineSlice::fromFrame("UI_button_fb");
    const float height = base->height();
    // The art keeps its own height and is scaled as a whole, so only its width is stretched. Art
    // 50 high for a size of 300 by 100 gives scale 2 and a content size of 150 by 50. Without a
    // usable height the scale is 1.
    const float scale = height > 0 && size.height > 0 ? size.height / height : 1;
    // The side insets leave only 2% of the width, between the two, to stretch.
    base->setInsets({.left = base->width() * 0.68f, .right = base->width() * 0.3f, .top = height});
    base->setSize({size.width / scale, height});
    base->setScale(scale);
    // Uses the centre of the content size set above, so it must come after setSize; at scale 1
    // there is no shift.
    base->setPosition(base->center() * (1 - scale));
    if (!caption.empty()) {
        const Caption text(caption, height, kOutlineBlue);
        const float room = base->width() - height * 1.5f;
        // With a base of 150 by 50 the room is 75: letters 150 wide are scaled to 0.5, while
        // letters 100 wide would get 0.75 and stop at 0.58.
        text.addTo(base, {(base->width() + height * 0.85f) / 2, height * 0.55f},
                   std::min(room / text.letters->width(), 0.58f));
    }
    return MenuItemSpriteFeedback::create(base, std::move(onTap));
}

MenuItemSpriteFeedback* CommonUIElements::priceIconButton(const std::string& frame, const PriceButtonOptions& options,
                                                          Callback onTap) {
    Sprite* base = buttonBase(frame);
    const float height = base->height();
    const std::string priceText = options.price < 0 ? "" : std::to_string(options.price);
    // The row is built from right to left: the icon ends where the price begins, and the caption's
    // room ends before the icon. A negative price leaves an empty label that still gives the icon
    // its place; 0 is shown.
    const Label* price = base->add(ruderLabel(LabelStyle::GemsNumbers, priceText, height * 0.6f),
                                   base->at(options.priceX, 0.51f), options.priceAnchor);

    auto* icon =
        base->add(Sprite::fromFrame(options.icon), {price->boundingBox().minX(), height * 0.52f}, kAnchorRight);
    icon->setScale(height * 0.7f / icon->height());

    if (!options.caption.empty()) {
        // Measured after the icon has been scaled, since that moves its left edge. With the edge
        // at 100 the caption may be 90 wide.
        const float maxWidth = icon->boundingBox().minX() * 0.9f;
        const Caption text(options.caption, height * 0.75f, colorForButtonSpriteName(frame), {maxWidth, height * 0.8f});
        text.addTo(base, {maxWidth / 2 + base->width() * 0.07f, height * options.captionY},
                   text.letters->scale() * options.captionScale);
    }
    return MenuItemSpriteFeedback::create(base, std::move(onTap));
}

MenuItemSpriteFeedback* CommonUIElements::boosterButton(BoosterManager::Type type, const std::string& backgroundFrame,
                                                        const BoosterButtonOptions& options) {
    return makeAndInit<BoosterButton>(type, buttonBase(backgroundFrame), options);
}

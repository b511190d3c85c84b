/*
 * Builds lettering from two labels with the same text, size and limit, one for the outline and one
 * for the fill, and uses it to caption the gold-mounted button.
 */
#include "ui/OutlinedCaption.h"

#include "ui/CommonUIElements.h"

OutlinedCaption::OutlinedCaption(const std::string& text, float size, Color3 outlineColor, Size maxSize)
    : outline_(CommonUIElements::ruderLabel(LabelStyle::ButtonTextOutline, text, size, {outlineColor, maxSize})),
      letters_(CommonUIElements::ruderLabel(LabelStyle::ButtonText, text, size, {kWhite, maxSize})) {
    setCascadeOpacity(true);
    // The outline goes in first so that the letters are drawn over it.
    addChild(outline_);
    addChild(letters_);
}

void OutlinedCaption::setText(const std::string& text) {
    // Both labels must change together, or the old outline would show behind the new letters.
    outline_->setText(text);
    letters_->setText(text);
}

Sprite* goldMountedButton(const std::string& caption, float captionSize, Callback onTap, float captionLimit) {
    constexpr char kFace[] = "VIP_greenbutton";
    auto* face = Sprite::fromFrame(kFace);
    face->add(make<OutlinedCaption>(caption, face->height() * captionSize, colorForButtonSpriteName(kFace),
                                    face->size() * captionLimit),
              face->at(0.5f, 0.55f));

    auto* mount = Sprite::fromFrame("VIP_goldbutton_frame");
    addButton(mount, MenuItemSpriteFeedback::create(face, std::move(onTap), {.selectSound = kSoundButtonBack}),
              mount->center());
    return mount;
}

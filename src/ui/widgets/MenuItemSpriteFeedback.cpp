/*
 * Adds sound and a change of size to a menu button. A press plays a sound and grows either the
 * button's images or one separate target node, and release puts the images back. A flag pairs each
 * growth with one shrink, however often select or unselect is called.
 */
#include "ui/widgets/MenuItemSpriteFeedback.h"

#include "ui/sound/SoundManager.h"

namespace {

constexpr float kTargetScaleSeconds = 0.1f;

void playIfNamed(const std::string& sound) {
    if (!sound.empty()) SoundManager::playEffect(sound);
}

}  // namespace

MenuItemSpriteFeedback* MenuItemSpriteFeedback::create(Node* image, Callback onTap, const ButtonFeedback& feedback) {
    return makeAndInit<MenuItemSpriteFeedback>(image, std::move(onTap), feedback);
}

MenuItemSpriteFeedback* MenuItemSpriteFeedback::fromFrame(const std::string& frame, Callback onTap,
                                                          const ButtonFeedback& feedback) {
    auto* image = Sprite::fromFrame(frame);
    image->setCascadeOpacity(true);
    return create(image, std::move(onTap), feedback);
}

bool MenuItemSpriteFeedback::init(Node* image, Callback onTap, const ButtonFeedback& feedback) {
    setImages(image, feedback.selectedImage, feedback.disabledImage);
    setCallback(std::move(onTap));
    selectSound_ = feedback.selectSound;
    activateSound_ = feedback.activateSound;
    pressOffset_ = feedback.pressOffset;
    pressScale_ = feedback.pressScale;
    // The place to which shrinkBack returns every image, so the images are expected to rest where
    // the normal one stood at this moment.
    restPosition_ = image->position();
    scaleTarget_ = feedback.scaleTarget;
    return true;
}

void MenuItemSpriteFeedback::select() {
    MenuItemSprite::select();
    playIfNamed(selectSound_);
    // The sound plays on every call, but the growth must not add up: two in a row at 1.1 would
    // give 1.21, and a single shrink would not undo that.
    if (std::exchange(pressed_, true)) return;
    if (scaleTarget_) {
        // Ends a scaling that is still running on the target, such as its owner's way back, before
        // the new one begins.
        scaleTarget_->stopAllActions();
        scaleTarget_->run(scaleTo(kTargetScaleSeconds, pressScale_.x, pressScale_.y));
        return;
    }
    for (Node* image : {normalImage(), selectedImage(), disabledImage()}) {
        if (image) grow(image);
    }
}

void MenuItemSpriteFeedback::unselect() {
    MenuItemSprite::unselect();
    // The exchange comes first so that the flag is cleared even with a scale target, or the next
    // press would do nothing.
    if (!std::exchange(pressed_, false) || scaleTarget_) return;
    for (Node* image : {normalImage(), selectedImage(), disabledImage()}) {
        if (image) shrinkBack(image);
    }
}

void MenuItemSpriteFeedback::activate() {
    playIfNamed(activateSound_);
    MenuItemSprite::activate();
}

void MenuItemSpriteFeedback::grow(Node* image) const {
    const Vec2 shift = boundingBox().size.at(pressOffset_.x, pressOffset_.y);
    // Half of the extra size for a centred anchor: an image 100 wide at scale 1.1 gains 10 and
    // moves back by 5. The box must be measured before the scale is changed below.
    const Vec2 growth =
        image->boundingBox().size.at(scaleAnchor_.x * (pressScale_.x - 1), scaleAnchor_.y * (pressScale_.y - 1));
    image->setPosition(image->position() + shift - growth);
    image->setScale(image->scaleX() * pressScale_.x, image->scaleY() * pressScale_.y);
}

void MenuItemSpriteFeedback::shrinkBack(Node* image) const {
    image->setPosition(restPosition_);
    // Dividing restores the image's own scale, say from 0.55 to 0.5, and does not assume it was 1.
    // The press scale must therefore not be 0.
    image->setScale(image->scaleX() / pressScale_.x, image->scaleY() / pressScale_.y);
}

/*
 * Holds the small builders that popups share: scaled sprites, buttons, stretched boxes, rays,
 * countdowns, event logging and the check of the wallet. They are mostly independent of one
 * another and keep no state of their own.
 */
#include "popups/PopupParts.h"

#include "model/GameManager.h"
#include "model/utilities/Calendar.h"
#include "model/utilities/StringUtilities.h"
#include "popups/GemsShopPopup.h"

Sprite* scaledSprite(const std::string& frame, float scale) {
    return scaled(Sprite::fromFrame(frame), scale);
}

Sprite* spriteOfWidth(const std::string& frame, float width) {
    // A frame 100 wide asked to be 200 wide gets a scale of 2. The lower limit of 1 avoids a
    // division by zero.
    return scaledSprite(frame, width / std::max(frameSize(frame).width, 1.0f));
}

MenuItemSpriteFeedback* greenButton(const std::string& caption, Callback onTap) {
    return CommonUIElements::button(kButtonMedium, caption, std::move(onTap), {.tint = kTintGreen});
}

MenuItemSpriteFeedback* pinkButton(const std::string& caption, Callback onTap) {
    return CommonUIElements::button(kButtonSmall, caption, std::move(onTap), {.tint = kTintPink});
}

void wiggle(Node* button, float amount, float seconds) {
    button->run(CommonUIElements::createWiggleAction(button, amount, seconds));
}

NineSlice* stretchedBox(const std::string& frame, Size size) {
    return NineSlice::fromFrame(frame, Insets::fractionOf(frameSize(frame), 0.3f), size);
}

NineSlice* stretchedSlot(const std::string& frame, Size size) {
    const Vec2 inset = frameSize(frame).at(0.25f, 0.37f);
    return NineSlice::fromFrame(frame, {inset.x, inset.x, inset.y, inset.y}, size);
}

Label* boxMessage(const std::string& text, float size, Size area) {
    return CommonUIElements::ruderLabel(LabelStyle::Solid, text, size, {kColorBrown, area, TextAlign::Center, false});
}

Sprite* turningRays(float scale) {
    auto* rays = scaled(CommonUIElements::raysSprite(), scale);
    rays->run(forever(rotateBy(4, 360)));
    return rays;
}

Sprite* addShiningIcon(Node* picture, const std::string& iconFrame, float iconScale) {
    picture->add(turningRays(), picture->center());
    return picture->add(scaledSprite(iconFrame, iconScale), picture->center());
}

Confirmation addConfirmation(const PopupBuilder& popup, MenuItem* leave, MenuItem* stay) {
    // Scaled before anything is measured, because the box and the row of buttons take their sizes
    // from it.
    stay->setScale(1.075f);
    const float gap = leave->boxHeight() / 4;
    // As wide as both buttons and one gap, so that buttons flush with the box's edges stand
    // exactly one gap apart. A left button 80 high makes that gap 20.
    const Size size{stay->boxWidth() + leave->boxWidth() + gap, 1.2f * stay->boxHeight()};
    auto* box = popup.add(stretchedBox("uipolish_losemessage", size), {0, -gap}, kAnchorTop);

    const float y = bottomOf(box) - stay->boxHeight() / 2 - 1.5f * gap;
    popup.addButton(leave, {leftOf(box), y}, kAnchorLeft);
    popup.addButton(stay, {rightOf(box), y}, kAnchorRight);
    return {box, gap, bottomOf(stay)};
}

void runCountdown(Node* owner, const std::string& key, float interval, std::function<bool()> tick) {
    // A countdown that is over at the first tick is never scheduled.
    if (!tick()) return;
    owner->schedule(key, interval, [owner, key, tick = std::move(tick)] {
        if (!tick()) owner->unschedule(key);
    });
}

std::vector<std::string> timeFields(long seconds, int count) {
    constexpr int kUnits[] = {kSecondsPerDay, kSecondsPerHour, kSecondsPerMinute, 1};
    std::vector<std::string> fields;
    // Starts `count` units from the end, so count has to lie between 0 and 4. For three fields,
    // 3725 seconds give 01, 02 and 05. Without days the hours run on, so 90000 seconds give 25, 00
    // and 00.
    for (const int* unit = std::end(kUnits) - count; unit != std::end(kUnits); ++unit) {
        fields.push_back(StringUtilities::intToFixedLengthString(static_cast<int>(seconds / *unit), 2));
        seconds %= *unit;
    }
    return fields;
}

void showTimeFields(const std::vector<Label*>& labels, long seconds) {
    // The number of labels decides the units, so four labels begin with days.
    const auto fields = timeFields(seconds, static_cast<int>(labels.size()));
    for (std::size_t i = 0; i < labels.size(); ++i) labels[i]->setText(fields[i]);
}

void logPopupEvent(const std::string& name, SDKHelper::EventParameters parameters) {
    // emplace leaves an entry that the caller has already set as it is.
    parameters.emplace("level", std::to_string(GameManager::getInstance()->getLatestLevel()));
    parameters.emplace("facebook connected", SDKHelper::facebookConnectedText());
    SDKHelper::logEvent(name, parameters);
}

bool canAffordOrOpenShop(int price) {
    // A wallet that holds exactly the price is enough. After false the caller has to stop: nothing
    // resumes the purchase when the shop closes.
    if (GameManager::getInstance()->getWallet() >= price) return true;
    GemsShopPopup::showGemsShop();
    return false;
}

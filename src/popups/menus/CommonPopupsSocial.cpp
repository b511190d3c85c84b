/*
 * Builds the popups that deal with friends, sign-in, ratings and the shirt shop. Most hang a
 * picture from the top edge and place each further piece under the one before, with the picture's
 * size as the measure for text, gaps and the popup itself. The friend's request is the exception:
 * it draws its own card, hands it straight to PopupManager and passes the player's answer to
 * FacebookRequestManager. The sign-out question takes its layout from a shared confirmation
 * helper.
 */
#include "model/Settings.h"
#include "platform/social/FacebookRequestManager.h"
#include "platform/social/GameCenterHelper.h"
#include "popups/CommonPopups.h"
#include "popups/PopupParts.h"
#include "ui/widgets/LevelFriendScore.h"

namespace {

using Request = SDKHelper::FacebookReceivedRequest;

/// Hangs a picture from the top edge, and gives its size.
Size addIllustration(const PopupBuilder& popup, Sprite* picture) {
    // The centre lies 0.51 of the height down, so a picture 400 high leaves 4 free above it and
    // ends at -404. Callers count on that lower edge of -1.01 heights.
    return popup.add(picture, {0, -0.51f * picture->height()})->size();
}

// The caller makes the builder, because it may have to give it an `onClose` or draw the button's
// handler from it.
void showMessagesPopup(PopupBuilder& popup, const std::string& title, const std::string& body,
                       const std::string& caption, Callback onTap) {
    const auto [width, height] = addIllustration(popup, Sprite::fromFrame("messages_illustration"));
    const Label* text = popup.addText(body, 0.17f * height, {0, -1.4f * height}, {width, height});
    // Hangs from the real lower edge of the text, so a translation with more lines pushes the
    // button down. The popup's height below is fixed and does not grow with it.
    popup.addButton(CommonUIElements::facebookButton(caption, Size{0.7f, 0.17f} * width, std::move(onTap)),
                    {0, bottomOf(text) - 0.11f * height}, kAnchorTop);
    popup.show({.title = title, .size = {1.18f * width, 2.3f * height}}, {});
}

/// The three shirts swell one after the other.
void addPulsingShirts(Node* box) {
    constexpr float kStagger = 1.0f / 6;
    constexpr float kRest = 3;
    for (int i = 0; i < 3; ++i) {
        // All three share one point, so the depth decides what overlaps: the second shirt gets 2
        // and lies over the others, which get 1.
        auto* shirt =
            box->add(Sprite::fromFrame(numberedName("shirtad_shirt", i + 1)), box->at(0.5f, 0.55f), 1 + i % 2);
        // What a shirt waits at the start is taken off its rest at the end. Each round thus lasts
        // 3 + 7/6 seconds, about 4.17, and the shirts stay a sixth of a second apart however often
        // they repeat.
        shirt->run(forever(sequence(delay(i * kStagger), scaleTo(1.0f / 6, 1.05f), scaleTo(7.0f / 12, 1.07f),
                                    scaleTo(5.0f / 12, 1), delay(kRest - i * kStagger))));
    }
}

/// The sender's picture in a ring, or else a heart in a bubble.
Sprite* senderPicture(const std::string& path) {
    if (path.empty()) {
        auto* bubble = Sprite::fromFrame("UI_icon_bg_bubble");
        bubble->add(turningRays(0.5f), bubble->center());
        bubble->add(scaledSprite(kLifeIcon, 0.5f), bubble->center());
        return bubble;
    }
    auto* ring = Sprite::fromFrame("UI_general_popup_fb_pic_frame_circle");
    auto* mask = Sprite::fromFrame("UI_general_popup_fb_pic_mask_circle");
    auto* picture = LevelFriendScore::profilePicture(path);
    // Scales the shorter side to the mask's width and lets the longer one be clipped: with a mask
    // of 100, a picture of 50 by 80 becomes 100 by 160. The lower limit of 1 prevents a division
    // by zero for a picture without a size.
    picture->setScale(mask->width() / std::max(std::min(picture->width(), picture->height()), 1.0f));
    // The picture becomes a child of the clipping node and not of the ring, since only children of
    // that node are cut to the mask.
    ring->add(ClippingNode::create(mask, 0.5f), ring->center())->addChild(picture);
    return ring;
}

// The circle is the card's root, so its size is what the caller lays out by. The background lies
// behind it at -1. The two bears are anchored at opposite corners on the same point, so they meet
// at the middle, the right one mirrored.
Sprite* requestCard(const Request& request) {
    auto* card = Sprite::fromFile("UI_horizontal_popup_circle.png");
    card->add(Sprite::fromFile("UI_horizontal_popup_bg.png"), card->at(0.5f, 0), kAnchorBottom, -1);
    const Vec2 top = card->at(0.5f, 1);
    constexpr char kBears[] = "UI_general_popup_character_happy_bears";
    card->add(Sprite::fromFrame(kBears), top, kAnchorTopRight, 1);
    card->add(Sprite::fromFrame(kBears), top, kAnchorTopLeft, 1)->setFlippedX(true);
    card->add(senderPicture(request.picturePath), top, kAnchorTop);
    return card;
}

/// A life that the player has no room for stays in the inbox.
void answerRequest(const Request& request) {
    // Lives are counted at the tap, not when the card was shown. With 4 of 5 lives the gift is
    // accepted; with 5 of 5 nothing is sent to the manager. The card closes in each case.
    auto* game = GameManager::getInstance();
    if (request.asksForLife()) {
        FacebookRequestManager::getInstance()->sendLife(request);
    } else if (game->getLives() < game->getMaxLives()) {
        FacebookRequestManager::getInstance()->acceptLife(request);
    }
    dismissPopup();
}

}  // namespace

void CommonPopups::showReviewRequest(Callback onClose) {
    SDKHelper::logScreen("Rate Us");
    PopupBuilder popup;
    const auto [width, height] = addIllustration(popup, Sprite::fromFrame("rateus_illustration"));
    auto* stars = Sprite::fromFrame("rateus_stars");
    // The illustration ends at -1.01 heights, and the centre of the stars is a tenth of their own
    // height below that. They straddle the edge, with two fifths of them over the picture.
    popup.add(stars, {0, -1.01f * height - 0.1f * stars->height()});
    const Label* text =
        popup.addText(_x("Give a fan-jubby-tastic rating\nto help up add more levels!", "Rate Us Popup"),
                      0.15f * height, {0, -1.55f * height}, {width, height});

    const auto rate = popup.closeHandler([] {
        SDKHelper::openReviewsLink();
        logPopupEvent("Rate Game", {{"source", "player pressed button"}});
    });
    popup.addButton(CommonUIElements::button(kButtonMedium, _x("Rate", "Rate Us Popup, Click to Rate the Game"), rate,
                                             {.captionOffset = 0.02f}),
                    {0, bottomOf(text) - 0.04f * height}, kAnchorTop);
    popup.show({.title = _x("Having fun?", "Rate Us Popup Title"), .size = {1.2f * width, 2.36f * height}},
               {.stackOnTop = true, .onClose = std::move(onClose)});
}

void CommonPopups::showFacebookReminder(Callback onClose) {
    // Made before the call, since `onClose` goes into the builder and the button's handler comes
    // out of the same one.
    PopupBuilder popup(std::move(onClose));
    showMessagesPopup(popup, _x("Messages", "Facebook Reminder Popup Title"),
                      _x("Connect to Facebook\nand play with your friends now!", "Facebook Reminder Popup"),
                      _x("CONNECT", "Facebook Reminder Popup, Click to Connect to Facebook"),
                      popup.closeHandler(SDKHelper::showFacebookLogin));
}

void CommonPopups::showFacebookInvitation() {
    PopupBuilder popup;
    // The callback here is not wrapped in closeHandler, unlike the reminder's, and contains no
    // dismissal of its own.
    showMessagesPopup(popup, _x("Messages", "Facebook Invitation Popup Title"),
                      _x("You have no help requests.\nInvite your friends to play now!", "Facebook Invitation Popup"),
                      _x("Invite now", "Facebook Invitation Popup, Click to Invite Friend"),
                      [] { SDKHelper::inviteFacebookFriends(SDKHelper::kInvitation); });
}

void CommonPopups::showFacebookRequest(const Request& request) {
    auto* popups = PopupManager::getInstance();
    auto* card = requestCard(request);
    const auto [width, height] = card->size();
    const bool asks = request.asksForLife();
    constexpr char kCloseContext[] = "Facebook Request Popup, Click to Close the Popup";

    // The text is translated with its placeholder and the name is filled in afterwards, so the
    // lookup key is the same for all friends. A translation has to keep %s1.
    const auto message =
        _x(asks ? "Your friend %s1 needs your help! Send them a life?" : "Your friend %s1 has just sent you a life!",
           "%s1 is friend name");
    auto* text = CommonUIElements::bodyLabel(I18nUtils::formatMatch(message, request.senderName), 0.12f * height,
                                             {0.75f * width, 0.3f * height});
    const auto caption =
        asks ? _x("Send a life", "Facebook Request Popup, Click to Send a Life") : _x("OK", kCloseContext);
    // The callback takes a copy of the request, because the reference may no longer be valid when
    // the button is tapped.
    auto* answer =
        CommonUIElements::priceIconButton(kButtonLarge, {.icon = kLifeIcon, .caption = caption, .captionScale = 0.88f},
                                          [request] { answerRequest(request); });

    const float top = 0.66f * height;
    // Shares what is left between the text's top and 0.077 of the height equally, above and below
    // the button. For a height of 500, a text of 100 and a button of 80, that is (330 - 38.5 -
    // 180) / 2 = 55.75.
    const float gap = (top - 0.077f * height - text->boxHeight() - answer->height()) / 2;
    card->add(text, {width / 2, top}, kAnchorTop);
    addButton(card, answer, {width / 2, bottomOf(text) - gap}, kAnchorTop);
    // Only a plea for a life can be declined, and declining also removes the request. A gift has
    // just the OK button.
    if (asks) {
        const auto decline = [request] {
            FacebookRequestManager::getInstance()->removeFacebookRequest(request);
            dismissPopup();
        };
        addButton(card, pinkButton(_x("CLOSE", kCloseContext), decline), {width / 2, 0}, kAnchorTop);
    }
    popups->showPopup(card);
}

void CommonPopups::showGooglePlayGameService(Callback onClose) {
    constexpr char kContext[] = "Google Play Game Service Popup";
    PopupBuilder popup(std::move(onClose));
    auto* picture = Sprite::fromFile(kRainbowIllustration);
    // The trophy is a child of the rainbow, so both are placed together and the size returned is
    // the rainbow's alone.
    picture->add(Sprite::fromFrame("popup_illust_trophy"), picture->center());
    const auto [width, height] = addIllustration(popup, picture);
    const Label* text =
        popup.addText(_x("Would you like to sign in with Google to enable Achievements and Leaderboards?", kContext),
                      0.204f * height, {0, -1.5f * height}, {width, height});
    popup.addButton(CommonUIElements::button(kButtonMedium, _x("SIGN IN", kContext),
                                             popup.closeHandler(GameCenterHelper::login), {.fontSize = 0.55f * height}),
                    {0, bottomOf(text) - 0.13f * height}, kAnchorTop);
    popup.show({.title = _x("Google Play", kContext), .size = {1.2f * width, 2.85f * height}}, {});
}

void CommonPopups::showGooglePlayGameServiceQuitConfirm() {
    const std::string context = "Google Play Game Service Log Out Confirm Popup";
    PopupBuilder popup;
    // `bottom` is measured from the popup's top edge and is negative, so subtracting it adds to
    // the height: a gap of 40 and a bottom of -500 give 540.
    const auto [box, gap, bottom] =
        addConfirmation(popup,
                        pinkButton(_x("SIGN OUT", context + ", Log Out the Services"),
                                   popup.closeHandlerInstead(GameCenterHelper::logout)),
                        greenButton(_x("STAY SIGNED IN", context + ", Click to Cancel"), dismissPopup));
    box->add(CommonUIElements::ruderLabel(LabelStyle::Solid,
                                          _x("Are you sure you want to sign out of Google Play Services?", context),
                                          0.35f * box->height(), {kColorBrown, box->size() * 0.85f}),
             box->at(0.5f, 0.525f));
    popup.show({.title = _x("Google Play", context + " Title"), .size = {box->width() + 3.5f * gap, gap - bottom}}, {});
}

void CommonPopups::showRuderTShirts() {
    PopupBuilder popup;
    const auto [width, height] = frameSize("shirtad_shirt02");
    auto* box = popup.add(stretchedBox("uipolish_losemessage", {1.05f * width, 0.55f * height}), {0, -0.5f * height});
    addPulsingShirts(box);

    const Label* text = popup.addText(_x("New shirts available on", "Ruder Flom T-Shirt Popup"), 0.14f * height,
                                      {-0.18f * width, bottomOf(box) - 0.2f * width});
    // The text is centred 0.18 widths left of the middle, which puts the picture 0.35 widths right
    // of it, and the two read as one line.
    popup.add(Sprite::fromFrame("shirtad_amazon"), text->position() + Vec2{0.53f * width, -0.03f * height});
    auto* shop =
        CommonUIElements::button(kButtonLarge, _x("SHOP NOW", "Ruder Flom T-Shirt Popup, Click to Open Amazon Shop"),
                                 [] { device().openLink(settings().merchandiseLink); }, {.tint = kTintGreen});
    popup.addButton(shop, {0, bottomOf(text) - 0.08f * width}, kAnchorTop);
    popup.show({.title = _x("Ruder Shirts!", "Ruder Flom Popup Title"),
                .size = {1.3f * width, 2.05f * height},
                .titleStyle = PopupTitleStyle::TabLabel,
                .figurehead = PopupFigureheadStyle::PrincessAndBears},
               {});
}

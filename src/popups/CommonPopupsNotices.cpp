/*
 * Shows short notices about things that happened outside play: progress synced, a request sent, a
 * payment settled, no connection, an update, a refund. The plainest share one fixed layout in
 * showPlainNotice, and the others place their own pictures and boxes with the helpers at the top.
 * Sizes follow the medium button, and where content hangs down from y = 0, heights come from
 * subtracting a negative bottom. A caller's onClose travels either in the options for show or in
 * the PopupBuilder's constructor, so a notice should use one of the two and not both.
 */
#include "platform/DeviceQueries.h"
#include "popups/CommonPopups.h"
#include "popups/PopupParts.h"

namespace {

// Fills in the message and nothing else: no gems are credited here, so this must match what is
// granted elsewhere.
constexpr int kRefundGiftGems = 30;

/// The texts of one notice, which share the name of the popup as their translator context.
struct NoticeTexts {
    std::string context;

    // The suffixes belong to the context under which a text is translated: "Sync Failed Popup"
    // becomes "Sync Failed Popup Title" here. Changing one changes the context for the notices
    // that use it.
    std::string title(const char* text) const { return _x(text, context + " Title"); }
    std::string body(const char* text) const { return _x(text, context); }
    std::string dismiss(const char* text) const { return _x(text, context + ", Click to Dismiss the Popup"); }
};

/// Notices are measured in medium buttons.
Size unit() {
    return frameSize(kButtonMedium);
}

float bodySize() {
    return 0.32f * unit().height;
}

/// Where the centre of a button lies under a node.
float buttonYUnder(const Node* node) {
    // Leaves 0.08 of a button's width between the node and the button. With a medium button of 300
    // by 100 and a node ending at -200, the centre is at -200 - 50 - 24 = -274.
    return bottomOf(node) - 0.5f * unit().height - 0.08f * unit().width;
}

/// Ends a notice with OK under its text, and gives the height of the popup.
float addOkUnder(const PopupBuilder& popup, const Node* text, const NoticeTexts& texts) {
    // Adds the button as well as measuring, so call it once, after the text has its final place. A
    // button that ends at -324 gives 30 + 324 = 354.
    auto* ok = popup.addButton(greenButton(texts.dismiss("OK"), dismissPopup), {0, buttonYUnder(text)});
    return 0.1f * unit().width - bottomOf(ok);
}

PopupFrameOptions tabbedFrame(std::string title, Size size, PopupFigureheadStyle figurehead) {
    return {.title = std::move(title), .size = size, .titleStyle = PopupTitleStyle::TabLabel, .figurehead = figurehead};
}

// The layout is fixed and does not follow the length of the text, so it suits bodies of one or two
// lines. With a medium button of 300 by 100, the text is centred at -45 and OK at -154 in a popup
// 230 high. Longer texts need addOkUnder.
void showPlainNotice(const NoticeTexts& texts, const char* title, const char* body, PopupFigureheadStyle figurehead,
                     PopupOptions options) {
    PopupBuilder popup;
    const auto [width, height] = unit();
    popup.addText(texts.body(body), bodySize(), {0, -0.45f * height});
    popup.addButton(greenButton(texts.dismiss("OK"), dismissPopup), {0, -0.08f * width - 1.3f * height});
    popup.show(tabbedFrame(texts.title(title), {2 * width, 2.3f * height}, figurehead), std::move(options));
}

Sprite* gemsIllustration() {
    auto* picture = scaled(Sprite::fromFile(kGemsIllustration), 1.1f);
    addShiningIcon(picture, "popup_illust_free_gems_icon", 1.25f);
    return picture;
}

// Stops the timer that waits for a payment, which is of interest on Google Play and Amazon alone.
// Both payment notices call it first, so that a timeout cannot follow an outcome already reported.
void cancelPaymentTimeOut() {
    const std::string platform = getPlatformName();
    if (platform != kPlatformGooglePlay && platform != kPlatformAmazon) return;
    // There may be no running scene, and then there is nothing to unschedule.
    if (Scene* scene = runningScene()) scene->unschedule(PopupManager::kPaymentTimeOutKey);
}

}  // namespace

void CommonPopups::showNewDataLoadedFromServer(Callback onClose) {
    // With progress from the server, the splash screen's PLAY leads to the map.
    GameManager::getInstance()->freshInstall = false;
    showPlainNotice({"Data Loaded From Server Popup"}, "Great!", "Progress is loaded from server!",
                    PopupFigureheadStyle::PrincessAndBears, {.onClose = std::move(onClose), .outlivesScreen = true});
}

void CommonPopups::showNewDataSavedToServer(Callback onClose) {
    showPlainNotice({"Data Saved to Server Popup"}, "Great!", "Progress is saved to server!",
                    PopupFigureheadStyle::PrincessAndBears, {.onClose = std::move(onClose), .outlivesScreen = true});
}

// Takes no callback, as nothing waits for this notice to be closed.
void CommonPopups::showSyncFailed() {
    showPlainNotice({"Sync Failed Popup"}, "Oops!", "Cannot sync level data, please\ntry again later!",
                    PopupFigureheadStyle::PrincessOnly, {.outlivesScreen = true});
}

void CommonPopups::showFacebookRequestSent() {
    // Stacked, so the popup from which the request was sent is still there afterwards.
    showPlainNotice({"Facebook Request Sent Popup"}, "Facebook", "Request has been sent!",
                    PopupFigureheadStyle::PrincessAndBears, {.stackOnTop = true, .outlivesScreen = true});
}

void CommonPopups::showIAPFailed(Callback onClose) {
    cancelPaymentTimeOut();
    const NoticeTexts texts{"In App Purchase Failed Popup"};
    PopupBuilder popup;
    auto* text =
        popup.addText(texts.body("We were unable to process\nyour payment at this time.\nPlease try again later."),
                      bodySize(), {0, -0.54f * unit().height});
    // Worked out before show(), because addOkUnder also puts the OK button into the popup.
    const Size size{2 * unit().width, addOkUnder(popup, text, texts)};
    popup.show(tabbedFrame(texts.title("Sorry!"), size, PopupFigureheadStyle::PrincessOnly),
               {.stackOnTop = true, .onClose = std::move(onClose), .outlivesScreen = true});
}

void CommonPopups::showIAPSucceeded(Callback onClose) {
    cancelPaymentTimeOut();
    const NoticeTexts texts{"In App Purchase Succeeded Popup"};
    PopupBuilder popup;
    auto* picture = gemsIllustration();
    popup.add(picture, {0, -0.55f * picture->height()});
    auto* text = popup.addText(texts.body("Have fun with your purchase!"), bodySize(), {});
    // Set afterwards because the offset includes a share of the label's own height, which depends
    // on the translated text.
    text->setY(bottomOf(picture) - 0.1f * unit().width - 0.3f * text->boxHeight());
    const Size size{1.3f * picture->width(), addOkUnder(popup, text, texts)};
    popup.show({.title = texts.title("Great!"), .size = size},
               {.stackOnTop = true, .onClose = std::move(onClose), .outlivesScreen = true});
}

// The callback goes to the builder, and OK triggers it through closeHandler.
void CommonPopups::showNoConnection(Callback onClose) {
    const NoticeTexts texts{"No Internet Popup"};
    PopupBuilder popup(std::move(onClose));

    const Size art = frameSize("ribbonless_ui_messagebox");
    const Size size{art.width, 1.5f * art.height};
    const Size textArea{0.93f * size.width, 0.42f * size.height};
    // Makes the box half as tall again without distorting its ends. For art 200 high, the top 120
    // and bottom 40 keep their size, and the 40 between them stretch to 140 to reach 300.
    auto* box =
        NineSlice::fromFrame("ribbonless_ui_messagebox", {.top = 0.6f * art.height, .bottom = 0.2f * art.height}, size);
    popup.add(box, {0, -0.3f * textArea.height}, kAnchorTop);
    box->add(boxMessage(texts.body("Check your network\nconnection and try again!"), 0.36f * textArea.height, textArea),
             box->at(0.5f, 0.15f), kAnchorBottom);
    box->add(spriteOfWidth("ui_noconnection_icon", 0.3f * size.width), box->at(0.5f, 0.95f), Vec2{0.5f, 0.75f});

    // Used both above and below the button. In a box 300 high it is 63, so the button starts 63
    // under the box and the popup ends 63 under the button.
    const float gap = 0.21f * size.height;
    auto* ok = CommonUIElements::button(kButtonMedium, texts.dismiss("OK"), popup.closeHandler());
    popup.addButton(ok, {0, bottomOf(box) - gap - ok->height() / 2});

    auto frame = tabbedFrame(texts.title("No Connection!"), {1.3f * size.width, gap - bottomOf(ok)},
                             PopupFigureheadStyle::PrincessOnly);
    // Leaves OK as the visible way out of the notice.
    frame.closeButton = false;
    // The popup that sent the player to the shop, such as the offer of more moves, must still be there afterwards.
    popup.show(frame, {.stackOnTop = true});
}

void CommonPopups::showNewUpdateAvailable(Callback onClose) {
    const NoticeTexts texts{"New Update Popup"};
    PopupBuilder popup;
    const auto [width, height] = unit();

    // Centred at -0.9 and 1.6 high, in button heights, the box ends at -1.7, and the buttons are
    // placed from there.
    auto* box = popup.add(stretchedBox("uipolish_losemessage", {1.7f * width, 1.6f * height}), {0, -0.9f * height});
    const auto body = texts.body("There is new update for\nRuder Flom. Update now for\nthe new levels and features!");
    box->add(CommonUIElements::bodyLabel(body, bodySize()), box->at(0.5f, 0.54f));

    // Opens the store page as part of closing, whereas LATER just dismisses. onClose is in the
    // options for show, apart from either button.
    auto* update = greenButton(_x("UPDATE NOW", "New Update Popup, Click to Go to App Store"),
                               popup.closeHandler(SDKHelper::openReviewsLink));
    popup.addButton(update, {0.4f * width, buttonYUnder(box)});
    // Takes its height from the other button, so the two stay level if the layout above them
    // changes.
    popup.addButton(scaled(pinkButton(texts.dismiss("LATER"), dismissPopup), 0.9f), {-0.5f * width, update->y()});

    popup.show(
        tabbedFrame(texts.title("NEW UPDATE!"), {2 * width, 3.3f * height}, PopupFigureheadStyle::PrincessAndBears),
        {.onClose = std::move(onClose)});
}

void CommonPopups::showRefundNotification(Callback onClose) {
    PopupBuilder popup(std::move(onClose));
    // Here the content goes into the frame itself, at fractions of its size, so the frame must be
    // built first and no height has to be measured.
    Node* frame =
        popup.buildFrame({.title = _x("New Boosters!", "Refund Popup Title"), .closeButton = false, .zOrder = 10});

    auto* picture = frame->add(gemsIllustration(), frame->at(0.5f, 0.85f));
    auto* button = CommonUIElements::button(kButtonMedium, _x("CONTINUE", "Refund Popup, Click to Close the Popup"),
                                            popup.closeHandler());
    addButton(frame, scaled(button, 1.1f), frame->at(0.5f, 0.15f));

    const auto body = I18nUtils::formatMatch(
        _x("All discontinued boosters have been fully refunded and we've included a special gift of %s1  gems to help "
           "you get started with our new boosters.",
           "%s1 is refund gem amount"),
        std::to_string(kRefundGiftGems));
    const auto [width, height] = frame->size();
    // Placed last, midway between the picture's bottom and the button's top: with those at 400 and
    // 160, the text is centred at 280. The size limits make a long translation fit the frame.
    frame->add(CommonUIElements::bodyLabel(body, 0.1f * height, {0.85f * width, 0.4f * height}),
               {width / 2, (bottomOf(picture) + topOf(button)) / 2});
    popup.show();
}

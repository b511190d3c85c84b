/*
 * Puts together the popups that interrupt a level: the offer of more moves, the question before
 * quitting, the notice about a locked booster, and the two around a rewarded video. Content is
 * laid out downwards from y = 0, so positions are negative and a popup's height is a margin minus
 * the bottom of its lowest button. Buttons carry the player's answer back through callbacks, or
 * act on GameManager when a level is quit. The video path also hands its level and the popup it
 * came from to UnityAdsWrapper in static fields, which are set before the advert's outcome is
 * handled.
 */
#include "model/Constants.h"
#include "platform/UnityAdsWrapper.h"
#include "platform/stats/StatsManager.h"
#include "play/level/GameplayLayer.h"
#include "popups/CommonPopups.h"
#include "popups/PopupParts.h"

namespace {

using Booster = BoosterManager::Type;

// In gems. The price doubles with each earlier purchase: 15, 30, 60, 120.
constexpr int kFirstContinuePrice = 15;
/// Doubling any further would overflow.
constexpr int kMostDoublings = 26;

// Shifts the first price left by the number of purchases, so timesBought = 3 gives 15 << 3 = 120.
// The clamp turns a negative count into 0, as a negative shift is undefined, and holds the price
// at 15 << 26 = 1006632960 from the 26th purchase on.
int continuePrice(int timesBought) {
    return kFirstContinuePrice << std::clamp(timesBought, 0, kMostDoublings);
}

// Takes the payment and then resumes the level. The price is worked out again from timesBought,
// the same way as for the button's label, so the two agree as long as both go through
// continuePrice.
void buyMoves(int level, int timesBought, const Callback& closeAndResume) {
    constexpr char kItem[] = "Extra Moves Added";
    const int price = continuePrice(timesBought);
    // Leaving here keeps the offer open and the wallet untouched, so the player can press CONTINUE
    // again once they have the gems.
    if (!canAffordOrOpenShop(price)) return;

    auto* game = GameManager::getInstance();
    SDKHelper::logInGamePurchase("More moves purchase (paid with gems)", level, game->getABTestGroupStr());
    // The gems are gone before the level resumes, so play never continues on an unpaid offer.
    game->setWallet(game->getWallet() - price, true);
    // This closes the popup that owns the button being handled. What follows uses local values and
    // the game singleton, so it does not need the popup any more.
    closeAndResume();
    // Reaching this offer with nothing bought yet already means one failure, hence the + 1: the
    // first purchase reports "times failed" as 1.
    logPopupEvent(kItem, {{"gems", std::to_string(price)},
                          {"times failed", std::to_string(timesBought + 1)},
                          {"level", std::to_string(level)}});
    StatsManager::getInstance()->logItemBuy(kItem, price);
    game->logGameCenterSink(static_cast<float>(price));
}

// Null when the main layer is missing or is some other kind of screen, as the dynamic_cast yields
// null in both cases. Callers must handle that.
const GameplayLayer* levelOnScreen() {
    return dynamic_cast<const GameplayLayer*>(runningScene()->childByTag(kMainLayerTag));
}

// Closes the question first, so it disappears even when the level can no longer be quit. Then it
// records the loss and leaves for the map.
void quitLevel(int level) {
    dismissPopup();
    const GameplayLayer* screen = levelOnScreen();
    // The question may have been asked just before the goals were met.
    if (screen && !screen->canBeQuit()) return;
    auto* game = GameManager::getInstance();
    // Read before loseEventLevel, so that the choice of map cannot depend on anything that call
    // changes.
    const bool onMainMap = game->currentEvent == 0;
    game->loseEventLevel(level);
    // The map counts down the life that the level took, and none that unlimited lives spared.
    game->gotoMap(onMainMap, false, onMainMap && (!screen || screen->tookALife()), "");
}

/// Heads a popup with a booster in its slot and a message under that.
Label* addBoosterMessage(const PopupBuilder& popup, Booster booster, const std::string& message, float size) {
    // The text is created without a position because its place depends on its own height, which is
    // known only once the label exists.
    auto* slot = Sprite::fromFrame(kSlotFrame);
    popup.add(slot, {0, -slot->height() / 2});
    slot->add(scaledSprite(BoosterManager::boosterIconFile(booster), 0.7f), slot->center());
    auto* text = popup.addText(message, size, {});
    text->setY(bottomOf(slot) - 0.4f * text->boxHeight());
    return text;
}

/// Ends an advert popup with a button under its text, and gives the height of the popup.
float addAdvertButton(const PopupBuilder& popup, const Label* text, MenuItem* button) {
    // Hung by its top edge, 0.05 of its width under the text. With a button 200 wide whose bottom
    // lies at -300, the height returned is 30 + 300 = 330.
    popup.addButton(button, {0, bottomOf(text) - 0.05f * button->width()}, kAnchorTop);
    return 0.15f * button->width() - bottomOf(button);
}

// Closes the offer and leaves the advert to start from the close callback, so the video does not
// begin while the offer is still open.
void watchVideo(int level) {
    auto* popups = PopupManager::getInstance();
    // Must be set before dismissPopup, or the closing offer would have nothing to start. The level
    // is captured by value because this function has returned by the time the callback may run.
    popups->closeCallback = [level] {
        UnityAdsWrapper::unityAdsSelectedLevel = level;
        UnityAdsWrapper::show(GameManager::kUnityAdsVideoStr);
    };
    popups->dismissPopup();
    // The level's details are current again under the leaving offer. The reward goes on into the level only if they
    // still are when it is answered.
    UnityAdsWrapper::offeredFrom = popups->currentPopup();
    popups->addBusyShroud(PopupManager::kUnityAdsShroudName);
}

}  // namespace

// Calls done(true) after a successful purchase and done(false) when the popup closes otherwise.
// The false answer is the builder's default, and the CONTINUE button swaps it for the true one.
// That is why done is passed as it stands here and moved only at its second use.
void CommonPopups::showOutOfMoves(int level, int timesBought, std::function<void(bool)> done) {
    SDKHelper::logScreen("Out of Moves");
    PopupBuilder popup(answering(done, false));

    auto* box = scaledSprite("ribbonless_ui_messagebox", 1.2f);
    const Size textArea{0.93f * box->width(), 0.42f * box->height()};
    // The height of the text area doubles as the spacing unit for the rest of the layout.
    const float margin = textArea.height;
    popup.add(box, {0, -margin / 2}, kAnchorTop);
    // The text stands as far above the bottom of the box as its area is from the sides: in a box
    // 500 wide the area is 465, which leaves 17.5 for each.
    box->add(boxMessage(_x("Add 5 moves to continue.", "Out of Moves Popup"), textArea.height, textArea),
             {box->width() / 2, (box->width() - textArea.width) / 2}, kAnchorBottom);
    // The anchor at three quarters of the icon's height rests on the box's top edge, so a quarter
    // of the icon sticks out above it.
    box->add(spriteOfWidth("UI_icon_booster_move", 0.3f * box->width()), box->at(0.5f, 1), Vec2{0.5f, 0.75f});

    auto* buy = CommonUIElements::priceIconButton(
        kButtonLarge,
        {.price = continuePrice(timesBought),
         .priceX = 0.93f,
         .caption = _x("CONTINUE", "Out of Moves Popup, Continue with Gems, Gem Consuming"),
         .captionScale = 0.88f},
        [level, timesBought, resume = popup.closeHandlerInstead(answering(std::move(done), true))] {
            buyMoves(level, timesBought, resume);
        });
    // Uses the plain close handler, so the builder's default answer, false, is what reaches done.
    auto* giveUp = pinkButton(_x("GIVE UP", "Out of Moves Popup, Give up the Level"), popup.closeHandler());

    // The two buttons share a row that is a little wider than the box.
    const float rowWidth = margin + box->boxWidth();
    // Shrinks or grows both buttons by one factor until they and the space between them fill the
    // row. With a row of 600, a margin of 100 and buttons 300 and 200 wide, it is 600 / (20 +
    // 500), about 1.15.
    const float scale = rowWidth / (margin / 5 + buy->width() + giveUp->width());
    // The outer edges of the buttons, left and right of the middle. In the same example this is 10
    // + 300 = 310, so the pair reaches a little beyond the row on both sides.
    const float edge = margin / 10 + rowWidth / 2;
    const float y = bottomOf(box) - margin / 2 - scale * giveUp->height() / 2;
    popup.addButton(scaled(giveUp, scale), {scale * giveUp->width() / 2 - edge, y});
    popup.addButton(scaled(buy, scale), {edge - scale * buy->width() / 2, y});
    wiggle(buy, 0.03f);

    // There is no close button, so the player is led to choose between the two answers. The height
    // is taken from the button's bottom after it was scaled and placed.
    popup.show({.title = _x("Out of Moves!", "Out of Moves Popup Title"),
                .size = {rowWidth + margin, margin / 2 - bottomOf(buy)},
                .titleStyle = PopupTitleStyle::TabLabel,
                .figurehead = PopupFigureheadStyle::PrincessOnly,
                .closeButton = false},
               {.showGemsMeter = true, .preferredScale = 0.8f});
}

// QUIT goes through quitLevel, which dismisses the popup itself, while KEEP PLAYING does nothing
// but dismiss it.
void CommonPopups::showQuit(int level, int /*boostersUsed*/) {
    PopupBuilder popup;
    const auto [box, gap, bottom] =
        addConfirmation(popup, pinkButton(_x("QUIT", "Quit Game Popup, Quit the Game"), [level] { quitLevel(level); }),
                        greenButton(_x("KEEP PLAYING", "Quit Game Popup, Click to Resume"), dismissPopup));

    // The heart is the life that quitting loses: the one that the level's first move took, if it took one. Without
    // it, the question stands in the middle, broken as it is beside the heart.
    LabelOptions text{.color = kColorBrown, .maxSize = {0.6f * box->width(), 0.85f * box->height()}};
    Vec2 textAt = box->at(0.5f, 0.525f);
    // Without a gameplay layer the life counts as lost, the same assumption quitLevel makes when
    // it tells the map.
    if (const GameplayLayer* screen = levelOnScreen(); !screen || screen->tookALife()) {
        const Sprite* heart = box->add(scaledSprite("loselife_ui_heart", 1.5f), box->at(0.15f, 0.5f));
        // Leaves equal room on both sides of the text. With a box 400 wide and a heart from 30 to
        // 90, the text gets 280 and is centred at 245, so it spans 105 to 385 with 15 free at
        // either end.
        text.maxSize.width = box->width() - leftOf(heart) - rightOf(heart);
        textAt.x = (rightOf(heart) + box->width()) / 2;
    } else {
        text.align = TextAlign::Center;
    }
    box->add(CommonUIElements::ruderLabel(LabelStyle::Solid, _x("Are you sure you want to quit?", "Quit Game Popup"),
                                          0.35f * box->height(), text),
             textAt);

    popup.show({.title = _x("Quit Level", "Quit Game Popup Title"), .size = {box->width() + 2.5f * gap, gap - bottom}},
               {});
}

// The Pumpkin booster comes from an event rather than a level, so it is answered with the event's
// popup instead.
void CommonPopups::showBoosterUnlockLevelNotification(Booster booster) {
    if (booster == Booster::Pumpkin) return showEventDefault(GameManager::kPumpkingEvent, {}, true);

    const auto& unlockLevels = BoosterManager::getInstance()->unlockLevels;
    // The check keeps at() from throwing for a booster that has no entry; the level is then 0.
    const int level = unlockLevels.contains(booster) ? unlockLevels.at(booster) : 0;
    const auto message =
        I18nUtils::formatMatch(_x("Reach Level %s1 to use\n%s2!", "%s1 is level number, %s2 is booster name"),
                               std::to_string(level), BoosterManager::boosterTypeToName(booster));

    PopupBuilder popup;
    const auto [width, height] = frameSize(kButtonMedium);
    addBoosterMessage(popup, booster, message, 0.4f * height);
    popup.show({.title = _x("Oops!", "Booster Unlock Popup Title"), .size = {2 * width, 2.5f * height}},
               {.stackOnTop = true});
}

void CommonPopups::showUnityAdsWatchingOption(int level, Callback onClose) {
    PopupBuilder popup;
    const auto [width, height] = frameSize(kButtonMedium);
    const Label* text = addBoosterMessage(
        popup, Booster::Rainbow,
        _x("Watch a video to add a Rainbow\nbooster to the level!", "Unity Ads Watching Option Popup"), 0.32f * height);
    auto* watch = greenButton(_x("Watch Ad", "Unity Ads Watching Option Popup, Click to Watch an Ad"),
                              [level] { watchVideo(level); });

    // The call inside .size also adds the button to the popup, so it must run exactly once and
    // before the popup is shown.
    popup.show({.title = _x(BoosterManager::boosterTypeToName(Booster::Rainbow), "Booster Name"),
                .size = {2.1f * width, addAdvertButton(popup, text, watch)}},
               {.stackOnTop = true, .onClose = std::move(onClose)});
}

void CommonPopups::showUnityAdsWatchedSuccessfully(Callback onClose) {
    PopupBuilder popup;
    const auto [width, height] = frameSize(kButtonMedium);
    auto* picture = Sprite::fromFile(kRainbowIllustration);
    // The text below is placed from the picture's bottom. If that is -210 and the medium button is
    // 300 by 100, the text lands at -210 - 30 - 45 = -285.
    popup.add(picture, {0, -0.55f * picture->height()});
    addShiningIcon(picture, "UI_icon_booster_rainbow", 0.8f);
    const Label* text =
        popup.addText(_x("The level will start with a free\nRainbow booster.", "Unity Ads Watched Popup"),
                      0.32f * height, {0, bottomOf(picture) - 0.1f * width - 0.45f * height});
    auto* ok = greenButton(_x("OK", "Unity Ads Watched Popup, Clicked to Dismiss the Popup"), dismissPopup);

    // The video has been watched, so the reward is the player's wherever they have gone since, and only they answer it.
    popup.show({.title = _x("Thanks!", "Unity Ads Watched Popup Title"),
                .size = {2 * width, addAdvertButton(popup, text, ok)}},
               {.stackOnTop = true, .onClose = std::move(onClose), .outlivesScreen = true});
}

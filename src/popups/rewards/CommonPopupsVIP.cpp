/*
 * Builds three popups: the VIP page, which sells the subscription or shows a running one, the
 * delivery of weekly gems, and the delivery of a character's reward. Each is laid out downward
 * from y = 0, so positions grow more negative, and the lower edge of one part places the next and
 * finally gives the frame its height. On a member's page the countdown watches GameManager and
 * opens the weekly delivery by itself. That delivery pays when it is dismissed and restarts the
 * weekly timer, which is the state the two share.
 */
#include <limits>

#include "model/storage/SavedState.h"
#include "platform/PlayerFeedback.h"
#include "popups/rewards/RewardParts.h"

namespace {

constexpr char kContext[] = "VIP Popup";
constexpr char kHeaderGems[] = "VIP_popup_header_gems";
constexpr Color3 kRibbonOutline{125, 10, 35};
constexpr Color3 kActiveColor{0x41, 0xae, 0x00};

// Each of these adds a part under `y` and gives its lower edge.

float addHeader(const PopupBuilder& popup) {
    // The header starts as high above y = 0 as the gem heap is tall. showUnderGems stands the heap
    // on the frame's top edge, so the two tops are level.
    return bottomOf(popup.add(Sprite::fromFrame("VIP_popup_header_main"), frameSize(kHeaderGems).at(0, 1), kAnchorTop));
}

// The margin is left above and below the row. With y = -100, a height of 50 and a fraction of 0.2,
// the row spans -110 to -160 and the result is -170.
float addRow(const PopupBuilder& popup, const std::string& frame, float y, float marginFraction = 0) {
    const float margin = marginFraction * frameSize(frame).height;
    return bottomOf(popup.add(Sprite::fromFrame(frame), {0, y - margin}, kAnchorTop)) - margin;
}

float addBenefits(const PopupBuilder& popup, float y, bool member) {
    y = addRow(popup, "VIP_item_gems", y);
    if (!member) y = addRow(popup, "VIP_bonusline", y, 0.2f);
    for (const char* frame : {"VIP_item_boosters", "VIP_item_lives", "VIP_item_points"}) y = addRow(popup, frame, y);
    return y;
}

MenuItem* goldButton(Node* face, Callback onTap) {
    return MenuItemSpriteFeedback::create(face, std::move(onTap), {.selectSound = kSoundButtonBack});
}

MenuItem* buyButton() {
    auto* store = PurchaseManager::getInstance();
    // There must be at least one subscription product, since front() has no meaning on an empty
    // list. The id is copied into the tap handler, so the price shown and the purchase requested
    // belong to the same product.
    const std::string productId = PurchaseManager::subscriptionsProducts.front().productId;
    auto* face = Sprite::fromFrame("VIP_greenbutton");
    addOutlinedText(face, face->at(0.5f, 0.55f), store->getPrice(productId), face->height(), kOutlineGreen,
                    face->size() * 0.58f);

    auto* shine = face->add(Sprite::fromFrame("VIP_buttonshine_01"), {}, kAnchorBottomLeft);
    // The loop begins with its delay, so the shine has to start hidden. It then appears every five
    // seconds for six frames of 0.06 s, about 0.36 s in all.
    shine->setVisible(false);
    shine->run(forever(sequence(delay(5), show(), playFrames("VIP_buttonshine_", 1, 6, 0.06f), hide())));
    return goldButton(face, [=] { store->requestBuyProduct(productId); });
}

/// The button hangs over the popup's lower edge.
float addOffer(const PopupBuilder& popup, float y) {
    auto* ribbon = popup.add(Sprite::fromFrame("VIP_ribbon"), {0, y}, kAnchorTop);
    addOutlinedText(ribbon, ribbon->at(0.5f, 0.55f), _x("Lasts for 30 days!", kContext), ribbon->height(),
                    kRibbonOutline, ribbon->size() * 0.72f);
    y -= 1.15f * ribbon->height();
    auto* mount = popup.add(Sprite::fromFrame("VIP_goldbutton_frame"), {0, y}, kAnchorTop);
    addButton(mount, buyButton(), mount->center());
    // Only 0.4 of the mount counts towards the popup's height. If the mount is 150 high and starts
    // at -515, the result is -575 while the mount itself reaches down to -665.
    return y - 0.4f * mount->height();
}

/// The count rises when a new week begins, but also when the clock is set back or the membership ends. So a rise
/// brings the weekly popup only once there are gems due, and never on top of another popup.
void countDownToWeeklyGems(Node* content, const std::vector<Label*>& digits) {
    // Starting `previous` at the largest int keeps the first reading from counting as a rise.
    // Readings of 2, 1, 604799 set `risen` on the third, and it stays set over later ticks until
    // the popup can be opened.
    auto tick = [content, digits, previous = std::numeric_limits<int>::max(), risen = false]() mutable {
        auto* game = GameManager::getInstance();
        const int seconds = game->getSecondsUntilNextVIPReward();
        showTimeFields(digits, seconds);
        risen |= seconds > std::exchange(previous, seconds);
        // The parent is looked up on each tick instead of being captured, because the countdown is
        // set up before the popup is framed and shown.
        if (risen && game->getWeeklyVIPAwardGems() > 0 &&
            PopupManager::getInstance()->currentPopup() == content->parent()) {
            // Cleared before the weekly popup opens, so one rise brings it once.
            risen = false;
            CommonPopups::showVIPRewardDelivery();
        }
        return true;
    };
    runCountdown(content, "VIP timer check", kCountdownInterval, tick);
}

float addMembership(const PopupBuilder& popup, float y) {
    std::vector<std::string> units;
    for (const char* unit : {"Days", "Hrs", "Mins", "Secs"}) units.push_back(_x(unit, "VIP Popup, Time Unit"));
    const TimeSlots slots = addTimeSlots(popup, y, _x("Time until next gem bonus:", kContext), units,
                                         {.unitSize = 0.2f, .unitY = 0.2f, .digitSize = 0.45f, .digitY = 0.45f});
    countDownToWeeklyGems(popup.content(), slots.digits);

    // The status is one line in two colours.
    const float size = 0.2f * frameSize(kSlotFrame).height;
    // The label is first made with the whole sentence, only to measure it. At a width of 200 the
    // white part then starts at -100 and the coloured word ends at 100, which centres the pair.
    // The width must be read before setText shortens the label.
    auto* status = CommonUIElements::bodyLabel(_x("VIP Status: ACTIVE", kContext), size);
    const float halfWidth = status->boxWidth() / 2;
    popup.add(status, {-halfWidth, slots.bottom}, kAnchorTopLeft)->setText("VIP Status:");
    popup
        .add(CommonUIElements::bodyLabel(_x("ACTIVE", "VIP Popup, VIP Status"), size), {halfWidth, slots.bottom},
             kAnchorTopRight)
        ->setColor(kActiveColor);

    const std::string expiry =
        I18nUtils::formatMatch(_x("Your subscription expires on %s1", "%s1 is VIP expiration date"),
                               GameManager::getInstance()->getVIPExpirationDateString());
    const Label* last = popup.add(CommonUIElements::bodyLabel(expiry, size),
                                  {0, slots.bottom - 1.1f * status->boxHeight()}, kAnchorTop);
    // One more line height is left free as the margin under the expiry date.
    return bottomOf(last) - last->boxHeight();
}

/// Stacks the popup, with a heap of gems behind its top edge.
void showUnderGems(PopupBuilder& popup, PopupFrameOptions options, float gemsScaleX, PopupOptions shown) {
    Node* frame = popup.buildFrame(std::move(options));
    frame->add(Sprite::fromFrame(kHeaderGems), frame->at(0.5f, 1), kAnchorBottom, -1)->setScaleX(gemsScaleX);
    shown.stackOnTop = true;
    popup.show(std::move(shown));
}

std::string weeklyGemsText(int gems) {
    // One week's amount or less gets the plain thanks. Anything above it covers several weeks, so
    // the text names the total.
    if (gems <= GameManager::kWeeklyVIPGems) {
        return _x("Congratulations!\nHere are your weekly gems!\nThanks for being a VIP member!", "VIP Reward Popup");
    }
    return I18nUtils::formatMatch(
        _x("Congratulations!\nHere are all the gems you've collected!\nYou got a total of %s1 gems!",
           "%s1 is gem amount"),
        std::to_string(gems));
}

/// A map that is reloaded under the popup opens a second one, and only one of them may pay the weeks that were due.
void payWeeklyGems(int gems, bool forPastWeeks) {
    auto* game = GameManager::getInstance();
    // Nothing due any more means that another popup has paid since this one opened, as paying
    // restarts the timer. Gems given in advance had nothing due from the start, so they skip this
    // check, and so does a membership that has ended meanwhile.
    if (forPastWeeks && game->isVIPEnabled() && game->getWeeklyVIPAwardGems() == 0) return;
    SDKHelper::logEvent("Collect VIP Weekly Reward", {{"level", std::to_string(game->getLatestLevel())}});
    // The weeks are counted afresh in the flush that pays them.
    const saved::Together weeksAndGems;
    // The sum is added to the wallet as it stands now, not as it stood when the popup opened. This
    // line and the next must both stay within the scope of `weeksAndGems`.
    game->setWallet(game->getWallet() + gems, true);
    game->resetWeeklyVIPAwardTimer();
}

}  // namespace

void CommonPopups::showVIPSalesPopup() {
    SDKHelper::logScreen("VIPPerksPopup");
    const bool member = GameManager::getInstance()->isVIPEnabled();
    PopupBuilder popup;
    const float y = addBenefits(popup, addHeader(popup), member);
    float width = frameSize(kHeaderGems).width;
    // Only the header and the benefit rows are measured here. The offer or the membership part is
    // added afterwards and does not widen the popup.
    for (const Node* row : popup.content()->children()) width = std::max(width, row->width());
    const float bottom = member ? addMembership(popup, y) : addOffer(popup, y);
    // `bottom` lies below zero, so its negative is the height: -575 gives a popup 575 high.
    showUnderGems(popup, {.size = {width, -bottom}, .stripes = false}, 1, {.name = feedback::kVIPOfferPopupName});
}

void CommonPopups::showVIPRewardDelivery(Callback onClose) {
    // A new member has no week behind them yet, and gets the first gems in advance. Nothing would offer those
    // again, which is why the back key pays too.
    const int due = GameManager::getInstance()->getWeeklyVIPAwardGems();
    const int gems = std::max(due, GameManager::kWeeklyVIPGems);
    // Both values are fixed when the popup opens, so the player is paid the amount that the
    // message names.
    const Continuation pay([=] { payWeeklyGems(gems, due > 0); });
    PopupBuilder popup = payingPopup(pay, std::move(onClose));

    auto* picture = addRainbow(popup, addHeader(popup));
    addFaintRays(picture, picture->center());
    auto* heap = picture->add(Sprite::fromFrame("VIP_weeklygems_rewardimg"), picture->center());
    // The lettering appears for a single week's amount only; a larger sum is named in the message.
    if (gems == GameManager::kWeeklyVIPGems)
        heap->add(Sprite::fromFrame("VIP_weeklygems_rewardimg_text"), heap->center());
    // The bounding box includes the 1.1 scale from addRainbow, which the picture's own width() and
    // height() leave out. A picture 300 high gives an area of 330 and a gap of 66.
    const Size area = picture->boundingBox().size;
    const float gap = 0.2f * area.height;
    popup.add(boxMessage(weeklyGemsText(gems), 0.25f * picture->height(), area), {0, bottomOf(picture) - gap},
              kAnchorTop);

    auto* face = Sprite::fromFrame("VIP_goldbutton_small");
    face->add(Sprite::fromFrame("VIP_buttontext_collect"), face->center());
    auto* collect = goldButton(face, popup.closeHandler(pay));
    // The button's top edge meets the lower end of the message's area. With the picture ending at
    // -400, an area height of 330, a gap of 66 and a button 80 high, the message has -466 to -796
    // and the button is centred at -836.
    wiggle(popup.addButton(collect, {0, bottomOf(picture) - area.height - collect->height() / 2 - gap}));

    const auto share =
        sharing(_x("I just got my weekly VIP reward in #ZazirIvur!", "Facebook Share Message"), "shareVIPReward");
    // Without a close button the player leaves by collecting or by the back key, and both pay. The
    // height leaves one gap below the button.
    showUnderGems(popup,
                  {.size = {area.width + 2 * gap, gap - bottomOf(collect)},
                   .dropdown = PopupDropdownStyle::ShareToggle,
                   .closeButton = false,
                   .onShare = share},
                  0.9f, {.outlivesScreen = true});
}

// Presents a reward and logs its source, but adds nothing to the wallet or the boosters itself.
void CommonPopups::showCharacterRewardDelivery(const Reward& reward) {
    const std::string name = "Character Reward Popup";
    PopupBuilder popup;
    auto* picture = addRainbow(popup);
    addFaintRays(picture, picture->center());
    picture->add(prizeIcon(reward), picture->center());
    const Size area = picture->boundingBox().size;
    const float gap = 0.2f * area.height;

    // youGotText already breaks the line before the sentence, so lives get an empty line in
    // between and other prizes a leading space. Three lives read "You got three lives!", an empty
    // line, then "Have Fun!", since 3 % 3 is 0.
    const char* separator = reward.kind == Reward::Kind::Lives ? "\n" : " ";
    const std::string message = youGotText(rewardText(reward, name), separator + cheerSentence(reward.amount, name));
    const Label* text = popup.add(CommonUIElements::bodyLabel(message, 0.24f * picture->height(), area),
                                  {0, -area.height - gap}, kAnchorTop);
    auto* ok = CommonUIElements::button(kButtonMedium, _x("OK", name + ", Click to Close the Popup"), dismissPopup);
    popup.addButton(ok, {0, bottomOf(text) - 0.15f * area.height - gap});

    popup.show({.title = _x("Prize Collected!", name + " Title"),
                .size = {picture->width() + 3.4f * gap, 1.8f * picture->height() + text->boxHeight() + 2 * gap}},
               {.stackOnTop = true, .outlivesScreen = true});
    GameManager::getInstance()->logGameCenterSource(reward);
}

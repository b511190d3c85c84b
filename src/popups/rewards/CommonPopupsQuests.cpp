/*
 * Shows two popups about things the player gathers: the golden hearts still needed for the chests,
 * and the berry quest. The first appears only while hearts are short. The second shows its card at
 * once while berries are missing; when there are enough, a dialog plays over the main layer first
 * and its completion opens the card. The caller's callback is handed on to the card, so it waits
 * for the dialog too.
 */
#include "play/level/cheerleader/Cheerleader.h"
#include "popups/dialog/DialogLayer.h"
#include "popups/rewards/RewardParts.h"

namespace {

// The bear's lines in berryStory spell the same colour as "220;66;199", so change both together.
constexpr Color3 kBearColor{220, 66, 199};
constexpr int kStoryZOrder = 2;

Node* heartsRow(int hearts) {
    const Size heart = frameSize("doorminigame_gheart_main");
    const float pitch = 1.1f * heart.width;
    auto* row = Node::create();
    // A new node has no size of its own, and showGoldHeartsNeeded measures the row to fit its text
    // and spacing.
    row->setSize({kGoldHeartsForChests * pitch, heart.height});
    for (int i = 0; i < kGoldHeartsForChests; ++i) {
        // With 2 hearts, places 0 and 1 are filled and the rest are outlines. Each heart stands
        // half a pitch into its place, which leaves equal margins at both ends.
        row->add(Sprite::fromFrame(i < hearts ? "doorminigame_gheart_main" : "doorminigame_gheart_outline"),
                 {(i + 0.5f) * pitch, 0}, kAnchorBottom);
    }
    return row;
}

// Expects fewer hearts than the chests need, which showGoldHeartsNeeded checks first, so the
// remainder is at least 1. One heart has its own phrase; zero takes the plural one and reads "0
// golden hearts".
std::string heartsMessage(int hearts) {
    const std::string owned =
        hearts == 1
            ? _x("a golden heart", "")
            : I18nUtils::formatMatch(_x("%s1 golden hearts", "%s1 is golden heart amount"), std::to_string(hearts));
    return I18nUtils::formatMatch(
        _x("You have %s1! You need %s2 more for the Queen's reward. Keep playing for more golden hearts!",
           "%s1 is golden hearts, %s2 is golden hearts amount"),
        owned, std::to_string(kGoldHeartsForChests - hearts));
}

bool isBasketFull() {
    return GameManager::getInstance()->getQuestBerries() >= kBerryQuestBerries;
}

GameManager::Dialog berryStory() {
    GameManager::Dialog cells;
    // A spoken line is four cells in a row: portrait, colour, side and text. They go in together
    // at the end, so the order of the calls below is the order of the talk.
    const auto princess = [&](const char* portrait, const char* text, const std::string& role) {
        cells.insert(cells.end(), {portrait, "0;0;0", "Left", _x(text, "Berry Quest Dialog, Princess " + role)});
    };
    const auto bear = [&](const char* portrait, const char* text, const std::string& role) {
        cells.insert(cells.end(), {portrait, "220;66;199", "Right", _x(text, "Berry Quest Dialog, Bear " + role)});
    };
    princess("princess_happy", "I brought your berries that taste like apples.", "Happy");
    bear("bear_excited", "We call them... Bearples!", "Excited");
    princess("princess_confused", "That’s the name you went with?", "Confused");
    bear("bear_rude", "We just.. I mean.. We don’t get to name a lot of stuff, okay.", "Rude");
    bear("bear_cheerful", "We got you a little something for helping, though.", "Cheerful");
    return cells;
}

// Everything hangs on the picture or its bubble in fractions of their sizes, so showBerryCard can
// place the whole as one sprite.
Sprite* berryPicture() {
    auto* picture = Sprite::fromFile("quest_popupbg.png");
    picture->add(scaled(Cheerleader::create("bear", kBearColor, kBlack), 0.8f), picture->at(0.27f, 0.19f));
    auto* bubble = picture->add(Sprite::fromFrame("quest_popup_bubble"), picture->at(0.65f, 0.58f));
    bubble->add(CommonUIElements::bodyLabel(_x("Collect berries\nthat look like:", "Berry Quest Popup Label"),
                                            0.15f * bubble->height()),
                bubble->at(0.55f, 0.72f));
    bubble->add(scaledSprite("common_gem_01quest", 0.6f), bubble->at(0.55f, 0.32f));
    return picture;
}

void showBerryCard(Callback onClose) {
    // The callback goes to the builder and not to show(), because the button takes its action from
    // closeHandler().
    PopupBuilder popup(std::move(onClose));
    auto* picture = berryPicture();
    const auto [width, height] = picture->size();
    popup.add(picture, {0, -0.37f * height});
    auto* plate = popup.add(prizeSlot(scaledSprite(kGemIcon, 1.1f)), {-0.3f * width, -height});
    addAmount(plate, kBerryQuestGems);

    const std::string task =
        I18nUtils::formatMatch(_x("Collect %s1 special berries.\nand the ministry of ideas\nwill give you %s2 gems.",
                                  "%s1 is quest berry amount, %s2 is reward gem amount"),
                               std::to_string(kBerryQuestBerries), std::to_string(kBerryQuestGems));
    const Label* text =
        popup.add(CommonUIElements::ruderLabel(LabelStyle::Solid, task, 0.2f * plate->height(), {kColorBrown}),
                  {0.12f * width, -height});
    // Only the wording depends on the berries. The button closes the card in both cases and hands
    // out no gems itself.
    const std::string caption = _x(isBasketFull() ? "Collect" : "Continue", "Berry Quest Popup Button");
    popup.addButton(CommonUIElements::button(kButtonMedium, caption, popup.closeHandler()),
                    {0, bottomOf(text) - 0.28f * height});
    popup.show(
        {.title = _x("Berry Quest!", "Berry Quest Popup Title"), .size = {1.03f * width, 1.7f * height}, .zOrder = 1},
        {});
}

}  // namespace

void CommonPopups::showGoldHeartsNeeded() {
    const int hearts = GameManager::getInstance()->getGoldHeartInventory();
    // With enough hearts nothing is shown, and there is no callback that would tell the caller.
    if (hearts >= kGoldHeartsForChests) return;
    PopupBuilder popup;
    const Node* row = popup.add(heartsRow(hearts), {}, kAnchorTop);
    const float unit = row->height();
    const Label* text =
        popup.add(CommonUIElements::bodyLabel(heartsMessage(hearts), 0.3f * unit, {1.1f * row->width(), 0}),
                  {0, bottomOf(row) - 0.2f * unit}, kAnchorTop);
    auto* button = CommonUIElements::button(
        kButtonMedium, _x("CONTINUE", "Golden Heart Popup, Click to Close the Popup"), dismissPopup);
    // The text hangs by its top but the button is placed by its middle, so half its height is
    // taken off as well as the gap.
    wiggle(popup.addButton(button, {0, bottomOf(text) - 0.2f * unit - button->height() / 2}));
    // The frame's own close button is off, which leaves CONTINUE to dismiss the popup.
    popup.show({.title = _x("More Hearts", "Golden Heart Popup Title"),
                .size = {0.4f * unit + 1.15f * text->boxWidth(), 0.3f * unit - bottomOf(button)},
                .closeButton = false},
               {});
}

void CommonPopups::showBerryQuestPopup(Callback onClose) {
    Node* screen = runningScene()->childByTag(kMainLayerTag);
    // Without a main layer nothing can hold the dialog, so the card comes alone and onClose still
    // has its turn.
    if (!isBasketFull() || !screen) return showBerryCard(std::move(onClose));
    auto* story =
        DialogLayer::create(berryStory(), GameManager::DialogLocation::PostLevel, -1, nullptr,
                            DialogLayer::TextBoxPosition::Automatic, DialogLayer::kUnsetBoxY, true, kOpaque / 2);
    // Set before the story joins the screen, so it is in place when the talk ends. The lambda owns
    // onClose, which therefore outlives this method; as a capture it is const, so the card gets a
    // copy.
    story->completionCallback = [onClose = std::move(onClose)] { showBerryCard(onClose); };
    screen->addChild(story, kStoryZOrder);
}

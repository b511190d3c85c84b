/*
 * Shows the popups of the game's events: the announcement, the rules, the failure, the replay
 * offer and the prize delivery. Parts are laid out downwards from the popup's origin, so their y
 * values are negative, and distances are fractions of a picture's size. Texts and marker places
 * come from one table, read through lookOf. Announcing, retrying and replaying all lead into an
 * event through enterEvent; retry and replay change the saved progress before that call.
 */
#include "popups/rewards/RewardParts.h"

#include "model/storage/SavedState.h"

namespace {

// Event numbers count from 1 and pick the row of the table in lookOf, so this is its first row and
// 4 its fourth.
constexpr int kFloatingIslands = 1;
constexpr int kFloatingIslandsLevel = 50;
constexpr int kPinePathway = 4;
constexpr int kHighestReplayPrice = 999;
/// Keeps a tick or a cross clear of the stages' numbers.
constexpr float kMarkScale = 0.72f;
constexpr char kInfoContext[] = "Event Info Popup";

/// What the popups say and show of one event.
struct EventLook {
    // The four texts stay in English here. The popup that shows one passes it through _x while it
    // is being built.
    const char* announcement;
    const char* rules;
    const char* failure;
    const char* replay;
    /// In heights of the trail's picture.
    float textSize;
    /// The lower left corner of each stage's marker, in fractions of that picture.
    std::vector<Vec2> markers;
};

// Clamps the number instead of failing: event 0 gets the look of event 1, and a number past the
// last event gets that of the last. The table is static, so the reference stays valid after the
// call.
const EventLook& lookOf(int event) {
    static constexpr char kTreeRules[] = "Beat all 3 levels with just 1 life to\nmake it to the booster tree and win:";
    static constexpr char kTreeFailure[] = "You did not reach the\nbooster tree. Keep going!";
    // Built once, on the first call, so a text translated in here would keep the language of that
    // moment. The rows follow the event numbers, and the count of markers in a row decides how
    // many stages addTrail draws.
    static const GameManager::PerEvent<EventLook> looks = {{
        {"Explore the floating islands now for an awesome reward!",
         kTreeRules,
         kTreeFailure,
         "Travel through the islands again for more boosters!",
         0.16f,
         {{0.0384f, 0.1637f}, {0.2579f, 0.352f}, {0.466f, 0.1693f}}},
        {"Please clear Trick or Treat\nTrail to unlock this booster!",
         "Beat all 5 levels with just 1 life to\nmake it to the end and win:",
         "You did not reach the\npumpking card. Keep going!",
         "Conquer the graveyards again for more Rain-Bo-Lanterns!",
         0.26f,
         {{0.0281f, 0.1783f}, {0.1921f, 0.4264f}, {0.3457f, 0.1519f}, {0.5018f, 0.3891f}, {0.6547f, 0.1132f}}},
        {"",
         kTreeRules,
         kTreeFailure,
         "Travel through the trail again for more boosters!",
         0.16f,
         {{0.0384f, 0.0927f}, {0.2579f, 0.292f}, {0.466f, 0.0948f}}},
        {"",
         "Beat all 5 levels with just 1 life to\nmake it to the top and win:",
         "You did not reach the\ntop of the tree. Keep going!",
         "Travel through the pathway again for more prizes!",
         0.21f,
         {{0.0138f, 0.3641f}, {0.1907f, 0.0212f}, {0.3743f, 0.3641f}, {0.5541f, 0.0212f}, {0.73f, 0.2439f}}},
    }};
    return looks[std::clamp(event, 1, GameManager::kEventCount) - 1];
}

std::string illustrationFrame(int event) {
    return numberedName("event", event) + "_popupillustration";
}

Sprite* addPicture(const PopupBuilder& popup, const std::string& frame) {
    return popup.add(Sprite::fromFrame(frame), frameSize(frame).at(0, -0.55f));
}

// Going places.

void leaveEvent() {
    // Events start at 1; 0 asks for the map outside them.
    GameManager::getInstance()->gotoMapOf(0);
}

/// The popups of the screen that is being left go at once, and nothing follows them. A notice or a gift that waited
/// under them is the player's to answer, and stays.
void enterEvent(int event) {
    PopupManager::getInstance()->closeScreenPopups();
    GameManager::getInstance()->gotoMapOf(event);
}

// Starts the event over free of charge. Progress and the failed flag are cleared before the map
// opens, so that it opens on a fresh run.
void tryAgain(int event) {
    GameManager::getInstance()->resetEventProgress(event);
    GameManager::getInstance()->setEventFailed(event, false);
    enterEvent(event);
}

// Gets the price that the button displayed. If the player cannot pay, it returns before any of the
// progress, prize or price is touched.
void buyReplay(int event, int price) {
    if (!canAffordOrOpenShop(price)) return;
    auto* game = GameManager::getInstance();
    {
        // Paid and reset in one flush: a kill between them would keep the gems and not the fresh start.
        const saved::Together priceAndReplay;
        game->setWallet(game->getWallet() - price, true);
        game->resetEventProgress(event);
        // The prize has to be open again, or the new run would still count it as collected.
        game->setEventPrizeCollected(event, false);
        // The next replay costs double, up to the cap: after 300 it is 600, and after 600 it is
        // 999 rather than 1200.
        game->setEventResetPrice(event, std::min(2 * price, kHighestReplayPrice));
    }
    // Stands outside the braces so that the grouped save has ended before the map changes.
    enterEvent(event);
}

// The trail of stages.

/// How far the player has come.
struct Progress {
    int event;
    // Counts from 1. Lower stages are behind the player; this one is the next to beat, or the one
    // just lost when `failed` is set.
    int stage;
    bool failed;
};

/// The places in the model's list of marker frames. The top is the star that ends the Pine Pathway.
enum MarkerFrame { kPassed, kCurrent, kAhead, kTopReached, kTopAhead };

// Compares the stage with the player's. A loss at stage 3 of an ordinary trail gives kPassed for 1
// and 2, kCurrent for 3 and kAhead beyond. Without a loss stage 3 is kAhead as well, so kCurrent
// appears only after a failure. The top counts as reached both when it is passed and when the
// player lost on it.
MarkerFrame markerFrame(const Progress& progress, int stage, bool isTop) {
    const bool lostHere = progress.failed && stage == progress.stage;
    if (isTop) return stage < progress.stage || lostHere ? kTopReached : kTopAhead;
    return stage < progress.stage ? kPassed : lostHere ? kCurrent : kAhead;
}

// Expects a stage from 1 to the number of corners, since corners[stage - 1] is not checked. On the
// Pine Pathway the last stage is the top and the ones before it are baubles, which have their own
// offsets for the number.
void addStageMarker(Node* trail, const Progress& progress, int stage) {
    const std::vector<Vec2>& corners = lookOf(progress.event).markers;
    const bool pine = progress.event == kPinePathway;
    const bool isTop = pine && stage == std::ssize(corners);
    const bool bauble = pine && !isTop;

    const auto frames = GameManager::getInstance()->getEventLevelMarkerStr(progress.event);
    // The enum's value is used as the index, so the model's list must keep the same order. Only
    // the Pine Pathway reaches the last two places.
    auto* marker = Sprite::fromFrame(frames[markerFrame(progress, stage, isTop)]);
    const Vec2 corner = trail->at(corners[stage - 1].x, corners[stage - 1].y);
    // Each marker lies over the next, which would otherwise hide its tick.
    const int zOrder = static_cast<int>(corners.size()) - stage;
    // The table holds lower left corners while the marker is placed by its middle, hence half its
    // size is added. Baubles add 0.375 and 0.405 instead of a half, which shifts them a little
    // left and down.
    trail->add(marker, corner + (bauble ? marker->at(0.375f, 0.405f) : marker->center()), zOrder);

    const std::string number = std::to_string(stage);
    if (pine) {
        // The number is smaller on a failed trail, where ticks and a cross share the markers.
        addOutlinedText(marker, bauble ? marker->at(0.495f, 0.495f) : marker->center(), number,
                        (progress.failed ? 0.3f : 0.35f) * marker->height(), kColorBrown);
    } else {
        marker->add(CommonUIElements::ruderLabel(LabelStyle::ButtonText, number, 0.75f * marker->height()),
                    marker->center());
    }

    // Only a lost run is marked, and stages beyond the loss stay bare: failing at 3 puts ticks on
    // 1 and 2 and a cross on 3.
    if (!progress.failed || stage > progress.stage) return;
    if (stage == progress.stage) {
        marker->add(scaledSprite("event_tryagain_x", kMarkScale),
                    pine ? marker->at(0.7f, 0.3f) : marker->at(0.9f, 0.1f));
    } else {
        marker->add(scaledSprite("UI_icon_checkmark", kMarkScale),
                    pine ? marker->at(0.75f, 0.3f) : marker->at(0.95f, 0.1f));
    }
}

struct Trail {
    Size size;
    /// Where there is room again under its text.
    float bottom;
};

// Puts the picture on top, the stage markers on it and the text underneath, limited to 1.1 times
// the picture's size. A gap of a tenth of the picture's height lies above the text and another
// below it, and callers hang their next part from the returned bottom.
Trail addTrail(const PopupBuilder& popup, const Progress& progress, const std::string& text) {
    const EventLook& look = lookOf(progress.event);
    auto* trail = addPicture(popup, numberedName("event", progress.event) + "_tryagain_base");
    for (int stage = 1; stage <= std::ssize(look.markers); ++stage) addStageMarker(trail, progress, stage);

    const float gap = 0.1f * trail->height();
    const Label* label =
        popup.add(CommonUIElements::bodyLabel(text, look.textSize * trail->height(), trail->size() * 1.1f),
                  {0, bottomOf(trail) - gap}, kAnchorTop);
    return {trail->size(), bottomOf(label) - gap};
}

// Prizes.

/// Hangs the block of prizes from `top`, and gives the height of its lowest row.
float addPrizeBlock(const PopupBuilder& popup, const CommonPopups::Rewards& prizes, float top) {
    Node* block = CommonPopups::getPrizeInSlotsForEvents(prizes);
    // The block is a bare node without a size of its own, so it is measured through its children.
    const float height = CommonUIElements::getCascadeBoundingBox(block).size.height;
    // The block's origin is the middle of its lowest row, half a slot above its lower edge. With
    // slots 100 high, a block of 190 and `top` at 0, y is -190 + 50 = -140, and the block reaches
    // from -190 up to 0.
    return popup.add(block, {0, top - height + frameSize(kSlotFrame).height / 2})->y();
}

void addExplainedPrize(const PopupBuilder& popup, Size unit, int row, Sprite* slot, const char* text) {
    // Rows lie at fixed depths from the popup's origin, 2.32 trail heights for row 0 and 3.25 for
    // row 1. They do not follow the rules text, so a longer text will not push them down.
    const float y = -(2.32f + 0.93f * row) * unit.height;
    auto* box = popup.add(stretchedBox("uipolish_boosterbox", unit * 0.72f), {0.125f * unit.width, y});
    box->add(CommonUIElements::ruderLabel(LabelStyle::Solid, _x(text, kInfoContext), 0.26f * box->height(),
                                          {.color = kColorBrown, .maxSize = box->size() * 0.8f, .wrap = false}),
             box->at(0.5f, 0.55f));
    popup.add(slot, {-0.38f * unit.width, y});
}

// This event's two rows are fixed in code, with the amounts written into their texts. The list
// given to showEventInfo is not drawn for it.
void addPumpkingPrizes(const PopupBuilder& popup, Size unit) {
    auto* lanterns = prizeSlot(scaledSprite("UI_icon_booster_pumpkin", 0.75f), 1);
    addTiltedAmount(lanterns, 2);
    addExplainedPrize(popup, unit, 0, lanterns, "Rain-Bo-Lantern: Gives you two\nRainbows at the start of a level.");

    auto* slot = Sprite::fromFrame(kSlotFrame);
    slot->add(scaledSprite("collection_card_pumpking", 0.35f), slot->at(0.5f, 0.62f));
    addExplainedPrize(popup, unit, 1, slot, "Pumpking Card: Produces 1\nRain-Bo-Lantern every 24 hours");
}

}  // namespace

// Lays the rewards out in a grid whose origin is the middle of the lowest row; addPrizeBlock
// relies on that. With nothing to show, the node comes back empty.
Node* CommonPopups::getPrizeInSlotsForEvents(const Rewards& rewards) {
    const Rewards shown = knownRewards(rewards);
    const int count = static_cast<int>(shown.size());
    // Integer division keeps a row to four at most. 3 rewards give 3 / 1 + 1 = 4, so one row; 5
    // give 5 / 2 + 1 = 3, so rows of 3 and 2; 8 give 8 / 3 + 1 = 3, so rows of 3, 3 and 2. The
    // divisor and the result are at least 1 even for an empty list.
    const int perRow = count / (count / 4 + 1) + 1;
    // Icons of every kind take the room of a slot, so that the rows line up.
    const float pitch = 0.9f * frameSize(kSlotFrame).width;

    // The rows fill from the bottom right, which leaves the shortest on top.
    auto* block = Node::create();
    for (int i = 0; i < count; ++i) {
        // Counting from the end still keeps the reading order. With 5 rewards and 3 to a row, the
        // last three stand at -1, 0 and 1 pitches in row 0, and the first two at -0.5 and 0.5 in
        // row 1 above.
        const int fromEnd = count - 1 - i;
        const int row = fromEnd / perRow;
        // Only the top row can be short, and it is centred by its own count.
        const int inRow = std::min(perRow, count - row * perRow);
        auto* slot = block->add(prizeSlot(spriteOfWidth(rewardIconFrame(shown[i]), pitch)),
                                Vec2{(inRow - 1) / 2.0f - fromEnd % perRow, row} * pitch);
        if (shown[i].amount > 1) addTiltedAmount(slot, shown[i].amount);
    }
    return block;
}

void CommonPopups::showEventDefault(int event, Callback onClose, bool stackOnTop) {
    auto* game = GameManager::getInstance();
    // Only the Floating Islands have a level gate, and level 50 itself passes it. While locked,
    // the popup names that level and its button merely closes it.
    const bool locked = event == kFloatingIslands && game->getLatestLevel() < kFloatingIslandsLevel;
    PopupBuilder popup;
    const auto [width, height] = addPicture(popup, illustrationFrame(event))->size();

    const std::string message =
        locked ? I18nUtils::formatMatch(_x("Reach level %s1 to explore the floating islands for an awesome reward!",
                                           "%s1 is level number"),
                                        std::to_string(kFloatingIslandsLevel))
               : _x(lookOf(event).announcement, kInfoContext);
    const Label* text = popup.addText(message, 0.22f * height, {0, (locked ? -1.5f : -1.4f) * height}, {width, height});
    // Each part is placed from the one before it. With the text at -1.4 heights the countdown lies
    // at -2.0, the button at -3.3, and the popup becomes 3.8 heights tall.
    const float countdownY = text->y() - 0.6f * height;
    addWindowCountdown(popup, countdownY, "Time until the event ends:", kInfoContext, "Event Timer Check",
                       [game, event] { return game->getEventTime(event); });

    auto* button =
        locked ? CommonUIElements::button(kButtonMedium, _x("OK", "Event Info Popup, Click to Close the Popup"),
                                          dismissPopup)
               : CommonUIElements::button(kButtonLarge, _x("PLAY NOW", "Event Info Popup, Click to Go to the Event"),
                                          [event] { enterEvent(event); });
    popup.addButton(button, {0, countdownY - 1.3f * height});
    popup.show(
        {.title = _x("New Event!", "Event Info Popup Title"), .size = {1.2f * width, 0.5f * height - button->y()}},
        {.stackOnTop = stackOnTop, .onClose = std::move(onClose)});
}

void CommonPopups::showEventInfo(int event, int stage, const Rewards& prizes) {
    PopupBuilder popup;
    const Trail trail = addTrail(popup, {event, stage, false}, _x(lookOf(event).rules, kInfoContext));
    // Room for the two fixed rows of addPumpkingPrizes; for other events the measured block
    // replaces it.
    float bottom = trail.bottom - 2.3f * trail.size.height;
    if (event == GameManager::kPumpkingEvent) {
        addPumpkingPrizes(popup, trail.size);
    } else {
        // The returned height is the middle of the lowest row, so half a slot reaches its edge and
        // the other 0.2 is margin.
        bottom = addPrizeBlock(popup, prizes, trail.bottom) - 0.7f * frameSize(kSlotFrame).height;
    }
    popup.show({.title = _x("Event Info", "Event Info Popup Title"), .size = {1.2f * trail.size.width, -bottom}},
               {.stackOnTop = true});
}

// Closing this popup leads out of the event. TRY AGAIN goes through enterEvent, which shuts the
// popup without running leaveEvent; otherwise the player would be sent away from the map just
// opened.
void CommonPopups::showEventFailed(int event, int stage) {
    PopupBuilder popup;
    const Trail trail = addTrail(popup, {event, stage, true}, _x(lookOf(event).failure, "Event Failed Popup"));
    auto* button = CommonUIElements::button(
        kButtonLarge, _x("TRY AGAIN", "Event Failed Popup, Click to Retry the Event"), [event] { tryAgain(event); });
    popup.addButton(button, {0, trail.bottom}, kAnchorTop);
    popup.show({.title = _x("Oops!", "Event Failed Popup Title"),
                .size = {1.2f * trail.size.width, 0.2f * trail.size.height - bottomOf(button)}},
               {.stackOnTop = true, .onClose = leaveEvent});
}

// The event and its price are read once and captured by value, so the button charges what it
// displays even if the model changes meanwhile. Closing without paying leaves the event.
void CommonPopups::showEventReplayOption() {
    const int event = GameManager::getInstance()->currentEvent;
    const int price = GameManager::getInstance()->getEventResetPrice(event);
    PopupBuilder popup;
    const auto [width, height] = addPicture(popup, illustrationFrame(event))->size();
    popup.addText(_x(lookOf(event).replay, "Event Replay Popup"), 0.22f * height, {0, -1.4f * height}, {width, height});

    const std::string caption = _x("REPLAY ", "Event Replay Popup, Click to Replay the Event") + " ";
    popup.addButton(CommonUIElements::priceIconButton(
                        kButtonLarge, {.price = price, .priceX = 0.88f, .caption = caption, .captionScale = 0.88f},
                        [=] { buyReplay(event, price); }),
                    {0, -2.2f * height});
    popup.show({.title = _x("Play again?", "Event Replay Popup Title"), .size = {1.2f * width, 2.8f * height}},
               {.stackOnTop = true, .onClose = leaveEvent});
}

void CommonPopups::showEventRewardDelivery(const Rewards& prizes, Callback onClose) {
    PopupBuilder popup;
    // The illustration is not drawn here. Its size serves as the unit of measure, and it is that
    // of event 1 whichever event was won.
    const auto [width, height] = frameSize(illustrationFrame(kFloatingIslands));
    const float lowestRow = addPrizeBlock(popup, prizes, -0.1f * height);
    const std::string message = _x("You made it to the booster tree!\nEnjoy your reward!", "Event Reward Popup");
    const Label* text = popup.add(CommonUIElements::bodyLabel(message, 0.2f * height, {width, height}),
                                  {0, lowestRow - 0.4f * height}, kAnchorTop);
    // The button only closes the popup, so whatever should follow the claim has to come in
    // onClose.
    auto* claim = CommonUIElements::button(kButtonLarge, _x("CLAIM PRIZE", "Event Reward Popup, Click to Get Rewards"),
                                           dismissPopup);
    popup.addButton(claim, {0, bottomOf(text) - 0.4f * height});

    // Without outlivesScreen, enterEvent would clear this gift away with the other popups of the
    // screen.
    popup.show(
        {.title = _x("You Won!", "Event Reward Popup Title"), .size = {1.2f * width, 0.3f * height - bottomOf(claim)}},
        {.stackOnTop = true, .onClose = std::move(onClose), .outlivesScreen = true});
    // Runs as soon as the popup is up, not when the player claims.
    GameManager::getInstance()->logGameCenterSource(prizes);
}

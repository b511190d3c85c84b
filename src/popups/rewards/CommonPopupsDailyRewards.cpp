/*
 * Shows the calendar of daily rewards and the popup that unwraps a day's prize. The calendar draws
 * a cell for each day from GameManager's records and offers a button to collect, or a countdown to
 * midnight in its place. Collecting looks up the day again and opens the delivery, which takes
 * over what was to run on closing. The delivery only shows the prize at first; it is credited
 * through the continuation when the popup is left, after a check that the day is still the one
 * available.
 */
#include "model/storage/SavedState.h"
#include "model/utilities/StringUtilities.h"
#include "popups/rewards/RewardParts.h"

namespace {

using Container = Reward::Container;
using Rewards = CommonPopups::Rewards;

constexpr char kContext[] = "Daily Reward Popup";
constexpr char kActiveCell[] = "uipolish_calendar_grid_active";
constexpr int kColumns = 3;
constexpr float kSwapSeconds = 0.25f;
/// When the rewards come out of their present or chest.
constexpr float kUnwrapDelay = 1.5f;

// The calendar.

struct Day {
    int number;
    /// The first of the day's rewards stands for them all.
    Reward reward;
    bool collected;
    bool available;
    bool next;

    // A collected day counts as unwrapped, so its cell shows the reward itself and no longer the
    // present or chest.
    Container wrapping() const { return collected ? Container::None : reward.container; }
};

std::string pictureFrame(const Day& day) {
    if (day.wrapping() == Container::Box) return "uipolish_calendar_present";
    return day.wrapping() == Container::Chest ? "boosterchest_idle" : rewardIconFrame(day.reward);
}

/// Fits what is seen of the picture to the cell, clear of the day's number.
void addCellPicture(Node* cell, const Day& day, float numberRight) {
    // A reward without a picture, or one whose frame is not found, leaves just the number in the
    // cell.
    if (pictureFrame(day).empty()) return;
    auto* picture = Sprite::fromFrame(pictureFrame(day));
    if (!picture->frame()) return;

    const Rect seen = picture->frame()->rect();
    const bool chest = day.wrapping() == Container::Chest;
    // Scales by the visible height and not by the whole frame, so that empty margins in the art do
    // not shrink the picture. In a cell 100 high, a visible height of 170 gives 0.5. A chest may
    // stand out a little over the cell.
    picture->setScale((chest ? 1.1f : 0.85f) * cell->height() / seen.size.height);
    if (day.collected) picture->setOpacity(kOpaque / 2);
    const float left = (cell->width() - seen.size.width * picture->scale()) / 2;
    // Moves the picture only as far as it would cover the number: with 10 free at its left and the
    // number ending at 30 it moves by 20, and with 40 free it stays put. A chest moves by half the
    // number's right edge regardless.
    const float shift = chest ? numberRight / 2 : std::max(numberRight - left, 0.0f);
    // Anchors at the centre of the visible part, so that it is this part, and not the frame with
    // its margins, that sits in the middle.
    cell->add(picture, cell->center() + Vec2{shift, 0},
              Vec2{seen.center().x / picture->width(), seen.center().y / picture->height()});
}

Sprite* calendarCell(const Day& day) {
    auto* cell = Sprite::fromFrame(day.collected || day.available ? kActiveCell : "uipolish_calendar_grid_inactive");
    const auto [width, height] = cell->size();
    const Label* number = cell->add(CommonUIElements::bodyLabel(std::to_string(day.number), 0.38f * height),
                                    Vec2{0.15f, 0.9f} * height, kAnchorTopLeft, 1);
    if (day.next) cell->add(Sprite::fromFrame("uipolish_calendar_grid_glow"), cell->center());
    addCellPicture(cell, day, rightOf(number));
    if (day.next) {
        auto* sparkle = cell->add(ParticleSystem::fromFile("Particles/DailyRewardSparkle.plist"), cell->center());
        sparkle->setPositionType(ParticleSystem::PositionType::Grouped);
        // The variance reaches to both sides of the source, so half the cell's width is what it
        // must match: a width of 200 and a variance of 50 give a scale of 2. The lower limit of 1
        // keeps a zero variance from dividing.
        sparkle->setScale(width / 2 / std::max(sparkle->config().sourceX.variance, 1.0f));
    }
    if (day.collected) {
        auto* mark = Sprite::fromFrame("UI_icon_checkmark");
        cell->add(mark, Vec2{width, 0} + mark->at(-0.3f, 0.2f), 1);
    }
    return cell;
}

/// Gives the lower edge of the grid.
float addCalendarGrid(const PopupBuilder& popup, float top, Size gap, int availableDay) {
    const auto* game = GameManager::getInstance();
    const int days = static_cast<int>(game->dailyRewards.size());
    const int collected = game->getLatestCollectedDailyReward();
    const auto [width, height] = frameSize(kActiveCell);

    float bottom = top;
    for (int i = 0; i < days; ++i) {
        const Rewards rewards = game->getDailyRewardNumber(i + 1);
        // The grid ends at the first day without rewards. If that is day 1, the lower edge
        // returned is simply `top`.
        if (rewards.empty()) break;
        const int row = i / kColumns;
        // A short last row is centred by its own count. Of 8 days the last two are in columns -0.5
        // and 0.5, while full rows use -1, 0 and 1.
        const int inRow = std::min(kColumns, days - row * kColumns);
        const Vec2 position{(i % kColumns - (inRow - 1) / 2.0f) * (width + gap.width),
                            top - row * (height + gap.height)};
        // `available` and `next` can differ. With 3 days collected and day 4 available, day 4 is
        // both; with 4 collected and an available day of 0, day 5 glows as the next but keeps the
        // inactive frame.
        const Day day{i + 1, rewards.front(), i < collected, i + 1 == availableDay, i == collected};
        bottom = bottomOf(popup.add(calendarCell(day), position, kAnchorTop));
    }
    return bottom;
}

/// The day is asked for anew: midnight may have passed, or another calendar may have paid it.
void collect(const Continuation& continuation) {
    auto* game = GameManager::getInstance();
    const int day = game->getAvailableDailyReward();
    // With nothing to pay, the calendar just closes and goes on. Otherwise its continuation is
    // passed to the delivery, to run after that popup instead of this one.
    if (day == 0) return continuation.dismissAndRun();
    CommonPopups::showDailyRewardDelivery(game->getDailyRewardNumber(day), day, continuation.take());
}

bool hasADayPassed() {
    const auto* game = GameManager::getInstance();
    return game->checkIfADayPassed(game->getLastDailyRewardCollectedTime());
}

/// Stands in for the button until midnight. Gives its lower edge.
float addMidnightCountdown(const PopupBuilder& popup, float gridBottom, float gap, MenuItem* button) {
    const std::string context = "Daily Reward Popup, Time Unit, ";
    const TimeSlots slots =
        addTimeSlots(popup, gridBottom - gap, _x("Time until next daily reward:", kContext),
                     {_x("Hrs", context + "Hour"), _x("Mins", context + "Minute"), _x("Secs", context + "Second")},
                     {.lift = 0.7f * gap / frameSize(kSlotFrame).height});
    button->setVisible(false);
    // Runs on the popup's content and not on the slots, which are removed at the end. Returning
    // true keeps it going; false ends it, so the digits are not touched once they are on their way
    // out.
    runCountdown(popup.content(), "Daily reward check", kCountdownInterval, [slots, button] {
        if (!hasADayPassed()) {
            // One more than the seconds left, so that the display does not read zero while the day
            // has yet to pass.
            showTimeFields(slots.digits, GameManager::getInstance()->getSecondsToMidNight() + 1);
            return true;
        }
        slots.node->run(sequence(fadeOut(kSwapSeconds), removeSelf()));
        button->setVisible(true);
        button->setOpacity(0);
        button->run(fadeIn(kSwapSeconds));
        return false;
    });
    return slots.bottom;
}

// The delivery.

/// The icons side by side, no wider than `maxWidth` and anchored at their middle.
Node* iconRow(const Rewards& rewards, float maxWidth) {
    auto* row = Node::create();
    float width = 0;
    for (const Reward& reward : rewards) {
        Sprite* icon = prizeIcon(reward);
        // Icons of 100, 80 and 120 get their centres at 50, 140 and 240 in a row 300 wide. With a
        // limit of 240 the whole row is then scaled by 0.8; a row that fits is not enlarged.
        row->add(icon, {width + icon->boxWidth() / 2, 0});
        width += icon->boxWidth();
    }
    row->setSize({width, 0});
    row->setAnchor(kAnchorCenter);
    return scaled(row, width > maxWidth ? maxWidth / width : 1);
}

Sprite* addOpeningContainer(Node* picture, Container container) {
    const bool box = container == Container::Box;
    const std::string prefix = box ? "calendar_presentopen" : "calendar_chestopen_";
    auto* sprite = Sprite::fromFrame(numberedName(prefix, 1));
    // After half a second the 21 frames of the present take 1.75 seconds and the 15 of the chest
    // 1.25. Both are still playing at 1.5 seconds, when the rewards come out.
    sprite->run(sequence(delay(0.5f), playFrames(prefix, 1, box ? 21 : 15, 1.0f / 12)));
    return picture->add(sprite, picture->at(0.5f, box ? 0.4f : 0.35f) + sprite->at(0.1f, 0));
}

void revealLater(Node* node) {
    // Reads the node's opacity as the goal of the fade, so it must come before the line that sets
    // it to 0. The other way round the node would stay invisible.
    node->run(sequence(delay(kUnwrapDelay), fadeTo(1, node->opacity())));
    node->setOpacity(0);
}

void springOutOf(const Node* container, Node* row) {
    const Vec2 inside = container->position() - container->at(0.05f, 0.1f);
    for (Node* icon : row->children()) {
        const float scale = icon->scale();
        const auto bounce = sequence(scaleTo(0.5f, 1.2f * scale), scaleTo(0.3f, 0.95f * scale), scaleTo(0.2f, scale));
        // Takes the icon's place and scale as the end of the movement, and therefore has to run
        // before the lines below put the icon into the container and shrink it to nothing.
        icon->run(sequence(delay(kUnwrapDelay), together(moveTo(0.5f, icon->position()), bounce)));
        // `inside` is a point in the picture, but an icon's position counts within the row, which
        // may be scaled. The inverse transform leads from one to the other, and needs the row to
        // be in the picture already.
        icon->setPosition(row->toParentTransform().inverted().apply(inside));
        icon->setScale(0);
        revealLater(icon);
    }
}

Sprite* addPrizePicture(const PopupBuilder& popup, const Rewards& rewards, Container container) {
    const bool wrapped = container != Container::None;
    auto* picture = addRainbow(popup, 0, wrapped ? "popup_illust_tall_rainbow.png" : kRainbowIllustration);
    const Vec2 place = picture->at(0.5f, wrapped ? 0.7f : 0.5f);
    auto* rays = addFaintRays(picture, place);
    auto* row = picture->add(iconRow(rewards, picture->width()), place, 1);
    // Only a wrapped prize is animated. Otherwise the rays and the icons are visible from the
    // start, at the places they were given.
    if (wrapped) {
        revealLater(rays);
        springOutOf(addOpeningContainer(picture, container), row);
    }
    return picture;
}

std::string prizeDescription(const Rewards& rewards, int day) {
    std::vector<std::string> texts;
    for (const Reward& reward : rewards) texts.push_back(rewardText(reward, kContext));
    return youGotText(StringUtilities::buildCommaList(texts), cheerSentence(day, kContext));
}

void creditDay(const Rewards& rewards, int day) {
    auto* game = GameManager::getInstance();
    // Pays nothing if the day is no longer the one available, for instance because it has been
    // collected through another popup. The handler may thus be called again without paying a
    // second time.
    if (game->getAvailableDailyReward() != day) return;
    SDKHelper::logEvent("Collect Daily Reward",
                        {{"rewardNumber", std::to_string(day)}, {"level", std::to_string(game->getLatestLevel())}});
    // The day is taken in the flush that pays it, so that it is neither paid twice nor taken unpaid.
    const saved::Together dayAndPrize;
    game->consumeDailyReward();
    for (const Reward& reward : rewards) game->creditReward(reward);
}

}  // namespace

void CommonPopups::showDailyRewardsCalendar(Callback onClose, bool stackOnTop) {
    auto* game = GameManager::getInstance();
    // With no calendar to show, `onClose` runs at once, so that whatever waits for it still goes
    // on.
    if (!game->getShowDailyRewards()) return runIfSet(onClose);
    // This question comes first, since it starts the record that the next one reads.
    const int availableDay = game->getAvailableDailyReward();
    const bool finished = game->getLatestCollectedDailyReward() >= std::ssize(game->dailyRewards);

    PopupBuilder popup(std::move(onClose));
    const auto [width, height] = frameSize(kActiveCell);
    const Size gap{0.15f * width, 0.2f * height};
    const auto heading =
        finished ? "You have collected all the rewards." : "Play every day to collect all the rewards.";
    const Label* header = popup.add(
        boxMessage(_x(heading, kContext), height / 2, {kColumns * width + 1.5f * gap.width, 0}), {}, kAnchorTop);
    const float gridBottom = addCalendarGrid(popup, bottomOf(header) - gap.height / 2, gap, availableDay);

    // The grid's edge is negative, so subtracting it adds depth. For a gap of 20 and an edge of
    // -400 this is 460, and a button 80 high makes it 556. A countdown ending at -520 replaces the
    // sum with 540.
    float depth = 3 * gap.height - gridBottom;
    if (!finished) {
        auto* button = CommonUIElements::button(kButtonMedium, _x("COLLECT", kContext),
                                                [continuation = popup.continuation()] { collect(continuation); });
        wiggle(popup.addButton(button, {0, gridBottom - 0.75f * button->height()}));
        depth += 1.2f * button->height();
        // The button has to exist by now, because the countdown hides it and fades it in once the
        // day has passed.
        if (!hasADayPassed()) depth = gap.height - addMidnightCountdown(popup, gridBottom, gap.height, button);
    }
    // The close button is there only when no day is available; with a prize waiting, the popup
    // offers COLLECT instead.
    popup.show({.title = _x("Daily Reward", "Daily Reward Popup Title"),
                .size = {kColumns * width + 7 * gap.width, depth},
                .closeButton = availableDay == 0},
               {.stackOnTop = stackOnTop});
}

void CommonPopups::showDailyRewardDelivery(const Rewards& rewards, int day, Callback onClose) {
    // `shown` is both what is drawn and what is credited, so the popup does not promise a reward
    // that it will not pay. The container still comes from the first of the rewards as passed in.
    const Rewards shown = knownRewards(rewards);
    const Container container = rewards.empty() ? Container::None : rewards.front().container;
    // The popup says that the prize is the player's, so the back key pays too.
    const Continuation pay([shown, day] { creditDay(shown, day); });
    // The same `pay` serves the builder and the OK button, so both ways out lead to creditDay.
    PopupBuilder popup = payingPopup(pay, std::move(onClose));
    const Sprite* picture = addPrizePicture(popup, shown, container);
    const Size area = picture->boundingBox().size;
    const float margin = 0.07f * area.width;

    const float textSize = (rewards.size() == 3 ? 0.1f : 0.105f) * picture->width();
    auto* text = popup.add(CommonUIElements::bodyLabel(prizeDescription(shown, day), textSize, area),
                           {0, -area.height - margin}, kAnchorTop);
    // The text names the prize, so for a wrapped one it stays hidden until the icons come out.
    if (container != Container::None) revealLater(text);

    auto* ok = CommonUIElements::button(kButtonMedium, _x("OK", "Daily Reward Popup, Click to Close Popup"),
                                        popup.closeHandler(pay));
    wiggle(popup.addButton(ok, {0, bottomOf(text) - (ok->height() + margin) / 2}));
    popup.show(
        {.title = _x("Today's Prize", "Daily Reward Popup Title"),
         .size = {area.width + 2 * margin, margin - bottomOf(ok)},
         .dropdown = PopupDropdownStyle::ShareToggle,
         .closeButton = false,
         .onShare = sharing(_x("I just got my daily reward in #ZazirIvur!", "Facebook Share Message"), "shareReward"),
         .zOrder = 10},
        {.outlivesScreen = true});
    GameManager::getInstance()->logGameCenterSource(rewards);
}

/*
 * Shows the way into a timed event and counts down the time left. `refresh` has to be called from
 * outside to keep the icon current, since `init` only builds it with a "0" as its text.
 * `secondsLeft` decides whether the icon is seen, and `enterEvent` decides separately whether a
 * tap leads to the event's map or to a popup.
 */
#include "screens/map/widgets/EventIcon.h"

#include "model/GameManager.h"
#include "model/utilities/Calendar.h"
#include "popups/CommonPopups.h"
#include "popups/PopupParts.h"
#include "screens/ScreenParts.h"
#include "ui/CommonUIElements.h"

namespace {

// Any negative value would do, as `refresh` shows the icon from zero upwards.
constexpr long kNotOnOffer = -1;
constexpr long kPumpkingCardSeconds = kDaysPerWeek * kSecondsPerDay + 1;

/// The first event is announced long before the player may enter it.
constexpr int kVeteransEvent = 1;
constexpr int kVeteransEventShownFrom = 21;
// From level 21 to 49 the icon is visible, but a tap opens the event's popup instead of its map.
constexpr int kVeteransEventOpenFrom = 50;

/// The pictures of each event's icon, back to front.
const GameManager::PerEvent<std::vector<std::string>> kIconParts{
    {{"island", "title"}, {"BG", "PK", "title"}, {"BG", "turkey", "title"}, {"BG", "tree", "title"}}};

// An unlock time of zero means that no card is held. When the card runs out, an unlock animation
// still waiting for it is called off too, but one for another character is left alone.
void dropPumpkingCardIfExpired(GameManager& game) {
    if (currentTime() - game.getPumpkingCardUnlockedTime() <= kPumpkingCardSeconds) return;
    if (game.getCharacterNeedsUnlockAnimation() == GameManager::kPumpkingCard)
        game.setCharacterNeedsUnlockAnimation(-1);
    game.setPumpkingCardUnlockedTime(0);
}

}  // namespace

bool EventIcon::init(int event, float timerSize) {
    event_ = event;
    auto* base = Sprite::fromFrame("event_mapicon_base");
    base->setName("sprite");
    // Events are numbered from 1 and the table from 0. An event without an entry in the table must
    // not be passed in.
    for (const std::string& part : kIconParts[event - 1]) {
        base->add(Sprite::fromFrame(numberedName("event", event) + "_mapicon_" + part), base->center());
    }
    timer_ = base->add(CommonUIElements::ruderLabel(LabelStyle::Solid, "0", timerSize, {.color = kColorBrown}),
                       base->at(0.5f, 0.19f));
    timer_->setName("timer");
    return MenuItemSpriteFeedback::init(base, [this] { enterEvent(); }, {});
}

void EventIcon::refresh() {
    GameManager& game = *GameManager::getInstance();
    // While the card is held the event's icon stays hidden. It is hidden even in the call that
    // drops an expired card, and only the next refresh can bring it back.
    if (event_ == GameManager::kPumpkingEvent && game.getPumpkingCardUnlockedTime() != 0) {
        dropPumpkingCardIfExpired(game);
        setVisible(false);
        return;
    }
    const long seconds = secondsLeft();
    setVisible(seconds >= 0);
    if (isVisible()) timer_->setText(eventCountdownText(seconds));
}

long EventIcon::secondsLeft() const {
    GameManager* game = GameManager::getInstance();
    const GameManager::TimeWindow window = game->getEventTime(event_);
    if (!window.contains(currentTime())) return kNotOnOffer;
    if (event_ == kVeteransEvent && game->getLatestLevel() < kVeteransEventShownFrom) return kNotOnOffer;
    // One second before the end this gives 0, which still counts as on offer.
    return window.end - currentTime() - 1;
}

void EventIcon::enterEvent() const {
    GameManager* game = GameManager::getInstance();
    if (event_ == kVeteransEvent && game->getLatestLevel() < kVeteransEventOpenFrom) {
        return CommonPopups::showEventDefault(event_);
    }
    game->gotoMapOf(event_);
}

/*
 * Shows an event's map with a marker for each level, and leads the player through its dialogs,
 * levels and prize. init() builds the picture from the saved scores, notes which dialogs are due
 * and starts the entrance. nextEntranceAction() then takes one step at a time: a dialog interrupts
 * it, and dialogHasEnded() calls it again until no dialog is due. A tapped level takes the same
 * way, waiting in `pendingLevel` while its dialog plays. `busy` holds back taps, the back button
 * and the back key.
 */
#include "screens/events/EventLayer.h"

#include "model/utilities/Calendar.h"
#include "platform/stats/StatsManager.h"
#include "play/board/pieces/BoardEffects.h"
#include "popups/CommonPopups.h"
#include "popups/PopupParts.h"
#include "popups/dialog/DialogLayer.h"
#include "screens/ScreenParts.h"
#include "ui/LoadingLayer.h"

namespace {

using DialogLocation = GameManager::DialogLocation;
using LevelState = GameEvent::LevelState;

constexpr char kHeaderFrame[] = "event_header";
constexpr int kDialogOpacity = 127;
constexpr int kClosedTag = 0;
constexpr int kOpenTag = 1;
/// The last level of two of the events, and the one marked by a star on the pine.
constexpr int kFifthLevel = 5;
constexpr int kOpenStarFrame = 3;
constexpr int kLockedStarFrame = 4;
/// The statistics know an event's level by its number plus this many times the event's.
constexpr int kStatisticsLevelStep = 10000;

/// Answers whether the countdown goes on.
bool showTimeLeft(Label* label, int event) {
    const GameManager::TimeWindow window = game()->getEventTime(event);
    // A window of zeros has no times to count with, so the label is left alone and the countdown
    // keeps asking.
    if (window.start == 0 && window.end == 0) return true;
    // The second under way is already taken off. With an end of 1000, the label still shows 0 at
    // 999, and at 1000 the time is up.
    const long remaining = window.end - (currentTime() + 1);
    if (remaining < 0) {
        label->setText("Time's up!");
        return false;
    }
    label->setText(eventCountdownText(remaining));
    return true;
}

void addSparkles(Sprite* marker) {
    auto* sparkles = marker->add(ParticleSystem::fromFile("Particles/currentLevel.plist"), marker->center(), -1);
    // Grouped particles move along with their emitter, and so with the map that carries the
    // marker.
    sparkles->setPositionType(ParticleSystem::PositionType::Grouped);
    // Speed times life is how far a particle flies, and that distance is fitted to the marker's
    // width.
    fitParticles(sparkles, sparkles->config().speed.base * sparkles->config().life.base, marker->width());
}

}  // namespace

EventLayer* EventLayer::create(int eventNumber) {
    return makeAndInit<EventLayer>(eventNumber);
}

bool EventLayer::init(int number) {
    eventNumber = number;
    gameEvent.emplace(GameEvent::typeOf(number));
    // An event without stages cannot be shown. Leaving here keeps it out of the statistics too.
    if (gameEvent->stages.empty()) return false;
    StatsManager::getInstance()->logEventStartByUser();
    StatsManager::getInstance()->logEvent(gameEvent->statisticsCode(), true);

    addMap();
    addPrize();

    const int last = game()->getLastLevel();
    // The introduction belongs to a player who has not finished a level yet. The dialog after a
    // level needs a score for that level, so at most one of the two flags is set.
    introPending = last < 1 && !game()->getViewedDialog(last, DialogLocation::PreLevel);
    postLevelDialogPending =
        last > 0 && !game()->getViewedDialog(last, DialogLocation::PostLevel) && game()->getScore(last) > 0;
    // Needs addMap() to have run, since that sets `currentStage`, which the popup for a failed
    // event is given.
    nextEntranceAction();
    addEventListener();
    addMenu();
    playMapMusic(this);
    setBackKeyHandler([this] { onBackKey(); });
    return true;
}

// The picture and what lies on it.

void EventLayer::addMap() {
    mapSprite = add(scaledToCover(Sprite::fromFile(numberedName("map_event", eventNumber) + ".png"), size()), center());
    mapScale = mapSprite->scale();

    const GameEvent::Progress progress = gameEvent->progress(game()->getScores(false));
    currentStage = progress.currentStage;
    // The markers must be added in level order, because addMarker() counts those already there to
    // learn its level.
    for (const LevelState state : progress.levels) addMarker(state);
}

void EventLayer::addMarker(LevelState state) {
    // The first marker is level 1, so level n is found at n - 1 in `markers`.
    const int level = std::ssize(markers) + 1;
    const bool onPine = gameEvent->type == GameEvent::EventType::PinePathway;
    const bool isStar = onPine && level == kFifthLevel;
    const bool isBauble = onPine && !isStar;
    const bool open = state != LevelState::Locked;

    const int starFrame = open ? kOpenStarFrame : kLockedStarFrame;
    // The state's number picks the frame, so the order of the frames has to follow that of
    // LevelState. The pine's star has two frames of its own behind those.
    auto* marker = Sprite::fromFrame(game()->getEventLevelMarkerStr(eventNumber)[isStar ? starFrame : int(state)]);
    // onTouchEnded() tells by this tag which markers can be played.
    marker->setTag(open ? kOpenTag : kClosedTag);
    const Vec2 corner = game()->getLevelIconRelativeBoundingBox(level).origin;
    // The stored place is the marker's lower left corner, and this leads from there to the point
    // where its centre goes. A bauble is set a little left and down of that, and its number is
    // placed by fractions of its own as well.
    const Vec2 middle = isBauble ? marker->at(0.375f, 0.405f) : marker->center();
    markers.push_back(mapSprite->add(marker, mapSprite->at(corner.x, corner.y) + middle, kZMarker));

    const auto addNumber = [&](LabelStyle style, Color3 color) {
        marker->add(CommonUIElements::ruderLabel(style, game()->getLevelNumber(level),
                                                 marker->height() * (onPine ? 0.35f : 0.75f),
                                                 {.color = color, .align = TextAlign::Center}),
                    isBauble ? marker->at(0.495f, 0.495f) : marker->center());
    };
    // On the pine the number is drawn twice, the brown outline first so that the white one lies
    // over it.
    if (onPine) addNumber(LabelStyle::ButtonTextOutline, kColorBrown);
    addNumber(LabelStyle::ButtonText, kWhite);
    if (state == LevelState::Playable && !onPine) addSparkles(marker);
}

void EventLayer::addMenu() {
    backButton = MenuItemSpriteFeedback::fromFrame("event_backbutton", [this] {
        if (!busy) leaveEvent();
    });
    infoButton = MenuItemSpriteFeedback::fromFrame(
        "event_infobutton", [this] { CommonPopups::showEventInfo(eventNumber, currentStage, gameEvent->rewards); });

    Menu* menu = add(Menu::create(), {});
    // The buttons take the map's scale, so they keep their proportion to the picture when it is
    // stretched to cover the screen.
    menu->add(scaled(backButton, mapScale), at(0, 1) + backButton->at(0.6f, -0.6f));
    menu->add(scaled(infoButton, mapScale), at(1, 1) + infoButton->at(-0.6f, -0.6f));
    addHeader();
}

float EventLayer::headerBottom() const {
    // The header takes at most 14% of the height and is never enlarged. On a screen 1000 high, a
    // frame of 200 is cut to 140, which puts the edge at 860 and makes the header's scale 0.7.
    return height() - std::min(0.14f * height(), frameSize(kHeaderFrame).height);
}

void EventLayer::addHeader() {
    auto* header = Sprite::fromFrame(kHeaderFrame);
    header->setScale((height() - headerBottom()) / header->height());
    add(header, at(0.5f, 1), kAnchorTop, kZHeader);
    header->add(CommonUIElements::ruderLabel(LabelStyle::MapTitles, gameEvent->title(), 0.255f * header->height()),
                header->at(0.5f, 0.72f));

    Label* countdown = header->add(CommonUIElements::bodyLabel("0", 0.2f * header->height()), header->at(0.5f, 0.18f));
    // Captures the label and the event's number, not the layer. The label is also the owner of the
    // countdown.
    runCountdown(countdown, "Event timer check in the event map", 1,
                 [countdown, event = eventNumber] { return showTimeLeft(countdown, event); });
}

// The player.

void EventLayer::addEventListener() {
    // Accepts every touch and passes it on; whether it hit a marker is decided when it ends.
    setTouchListener({.began = [](const Touch&) { return true; },
                      .ended = [this](const Touch& touch) { onTouchEnded(touch); },
                      .swallows = false});
}

void EventLayer::onTouchEnded(const Touch& touch) {
    if (busy) return;
    const auto tapped = std::ranges::find_if(markers, [&](const Sprite* marker) {
        return marker->tag() == kOpenTag && marker->worldBox().contains(touch.location);
    });
    if (tapped == markers.end()) return;
    if (game()->getEventFailed(eventNumber)) {
        CommonPopups::showEventFailed(eventNumber, currentStage);
    } else {
        // Positions count from 0 and levels from 1, so the first marker opens level 1.
        loadLevel(tapped - markers.begin() + 1);
    }
}

void EventLayer::onBackKey() {
    // The key acts on whatever lies on top: first a dialog, then a popup, and last the event
    // itself. While a popup is still on its way out it does nothing, so a second press does not
    // leave the event by accident.
    if (LoadingLayer::isBusy || busy) return;
    if (dialogLayer) {
        dialogLayer->showNextDialog();
    } else if (PopupManager::getInstance()->currentPopup()) {
        dismissPopup();
    } else if (!PopupManager::getInstance()->isPopupLeaving()) {
        leaveEvent();
    }
}

void EventLayer::leaveEvent() {
    game()->gotoMapOf(0);
}

void EventLayer::loadLevel(int level) {
    if (level > game()->getTotalLevels()) return;
    // The level waits until its dialog is over. dialogHasEnded() marks the dialog as viewed and
    // nextEntranceAction() calls here again, this time passing through to the details. If there is
    // no dialog to play, the details open at once.
    if (!game()->getViewedDialog(level, DialogLocation::PreLevel) && playDialog(level, DialogLocation::PreLevel)) {
        pendingLevel = level;
        return;
    }
    CommonPopups::showLevelDetails(level);
    // Level 3 of event 2 is recorded as 20003, which keeps it apart from level 3 of the main map.
    StatsManager::getInstance()->selectedLevel = level + kStatisticsLevelStep * eventNumber;
}

// The entrance.

void EventLayer::nextEntranceAction() {
    const int last = game()->getLastLevel();
    // Each flag is cleared before its dialog is tried, so coming back here after the dialog does
    // not start it again. When there is no such dialog, the next step follows directly.
    if (std::exchange(postLevelDialogPending, false) && playDialog(last, DialogLocation::PostLevel)) return;
    if (std::exchange(introPending, false) && playDialog(last, DialogLocation::PreLevel)) return;

    // A failed event comes before all that follows, so neither a waiting level nor the prize is
    // offered then.
    if (game()->getEventFailed(eventNumber)) {
        CommonPopups::showEventFailed(eventNumber, currentStage);
    } else if (!gameEvent->progress(game()->getScores(false)).won) {
        // Emptied before the call, because loadLevel() may set it anew.
        if (pendingLevel != kNoLevel) loadLevel(std::exchange(pendingLevel, kNoLevel));
    } else if (game()->getEventPrizeCollected(eventNumber)) {
        CommonPopups::showEventReplayOption();
    } else {
        animatePrize();
    }
}

bool EventLayer::playDialog(int level, DialogLocation location) {
    dialogLayer =
        DialogLayer::create(game()->getDialog(level, location), location, level, this,
                            DialogLayer::TextBoxPosition::Automatic, DialogLayer::kUnsetBoxY, true, kDialogOpacity);
    // Without a dialog `dialogLayer` stays empty, and the answer tells the caller to carry on by
    // itself.
    if (dialogLayer) addChild(dialogLayer, kZDialog);
    return dialogLayer != nullptr;
}

void EventLayer::dialogHasEnded(int level, DialogLocation location, bool) {
    // Let go first, so that the back key and a following dialog no longer meet the old one.
    dialogLayer.reset();
    // Has to be noted before the next step, or loadLevel() would find the dialog unseen and play
    // it once more.
    game()->setViewedDialog(level, location);
    // After this dialog the card's animation takes the place of the next entrance step.
    if (eventNumber == GameManager::kPumpkingEvent && level == kFifthLevel && location == DialogLocation::PostLevel) {
        animatePumpkingCard();
    } else {
        nextEntranceAction();
    }
}

/*
 * Reads the event schedule and keeps the saved state of each event: score, stars, prize, failure,
 * reset price and run serial. getEventTime drives the restarts: a serial in the schedule that
 * differs from the stored one begins a new run. Failing takes two steps, a pending mark that holds
 * the event number and the event's own failed flag, and loseEventLevel settles both.
 */
#include <algorithm>

#include "model/GameManager.h"
#include "model/storage/SavedState.h"
#include "model/utilities/Calendar.h"
#include "model/utilities/StringUtilities.h"

namespace {

enum ScheduleColumn { kEventNumber, kStartDate, kEndDate, kRunSerial, kColumnCount };

constexpr int kFirstResetPrice = 50;

}  // namespace

// More than a lookup: it also starts a new run when the serial has changed. An invalid schedule,
// an unknown event, a missing row or an empty date gives an empty window.
GameManager::TimeWindow GameManager::getEventTime(int event) {
    if (!eventScheduleValid || !isEvent(event)) return {};
    const auto row = std::ranges::find_if(eventSchedule, [&](const auto& cells) {
        // The size is tested first so that short rows are passed over and the cells below can be
        // read by column.
        return cells.size() >= kColumnCount && cells[kEventNumber] == std::to_string(event);
    });
    if (row == eventSchedule.end()) return {};

    const auto& cells = *row;
    // With serial 1 stored and 2 in the row, scores and stars are cleared, the price returns to 50
    // and 2 is stored. The serial is written last, so a restart cut short is done again. This
    // comes before the date check, so a row without dates restarts the event too.
    if (const int serial = StringUtilities::stringToInt(cells[kRunSerial]); serial != getEventRepeatedTime(event)) {
        resetEventProgress(event);
        setEventResetPrice(event, kFirstResetPrice);
        setEventRepeatedTime(event, serial);
    }
    if (cells[kStartDate].empty() || cells[kEndDate].empty()) return {};
    return {utcInstant(cells[kStartDate]), utcInstant(cells[kEndDate])};
}

std::vector<std::string> GameManager::getEventLevelMarkerStr(int event) const {
    switch (event) {
        case 1:
        case 3: return {"level_space_orange", "level_space_blue", "level_space_gray"};
        case 2: return {"level_space_purple", "level_space_orange", "level_space_gray"};
        case 4:
            return {"event04_levelmarker03", "event04_levelmarker02", "event04_levelmarker01", "event04_levelmarker05",
                    "event04_levelmarker04"};
        default: return {};
    }
}

// A negative entry means the serial has not been loaded yet; later calls are answered from memory.
int GameManager::getEventRepeatedTime(int event) {
    if (!isEvent(event)) return 0;
    int& serial = eventRunSerials[event - 1];
    if (serial < 0) serial = saved::number(saved::eventKey(kDefaultsKeyEventRepeatedTime, event));
    return serial;
}

// Memory and storage change together, or getEventRepeatedTime would go on returning the old
// serial.
void GameManager::setEventRepeatedTime(int event, int serial) {
    if (!isEvent(event)) return;
    eventRunSerials[event - 1] = serial;
    saved::commit(saved::eventKey(kDefaultsKeyEventRepeatedTime, event), serial);
}

// Clears score and stars only. The reset price is restored by getEventTime, and the prize, failed
// and viewed flags stay as they are.
void GameManager::resetEventProgress(int event) {
    if (!isEvent(event)) return;
    saved::set(saved::eventKey(kDefaultsKeyEventScore, event), "");
    saved::set(saved::eventKey(kDefaultsKeyEventStars, event), "");
    saved::flush();
}

bool GameManager::getEventPrizeCollected(int event) const {
    return saved::flag(saved::eventKey(kDefaultsKeyEventPrizeCollected, event));
}

void GameManager::setEventPrizeCollected(int event, bool collected) {
    saved::commit(saved::eventKey(kDefaultsKeyEventPrizeCollected, event), collected);
}

bool GameManager::getEventFailed(int event) const {
    return saved::flag(saved::eventKey(kDefaultsKeyEventFailed, event));
}

void GameManager::setEventFailed(int event, bool failed) {
    saved::commit(saved::eventKey(kDefaultsKeyEventFailed, event), failed);
}

int GameManager::getEventResetPrice(int event) const {
    return saved::number(saved::eventKey(kDefaultsKeyEventResetPrice, event), kFirstResetPrice);
}

void GameManager::setEventResetPrice(int event, int price) {
    saved::commit(saved::eventKey(kDefaultsKeyEventResetPrice, event), price);
}

bool GameManager::getEventViewed(int event) const {
    return saved::flag(saved::eventKey(kDefaultsKeyEventViewed, event));
}

void GameManager::setEventViewed(int event, bool viewed) {
    saved::commit(saved::eventKey(kDefaultsKeyEventViewed, event), viewed);
}

// One value shared by all events, so a single event can be pending at a time; loseEventLevel
// writes 0 for none.
int GameManager::getEventNeedsToBeFailed() const {
    return saved::number(kDefaultsKeyEventNeedsToBeSetFailed);
}

void GameManager::setEventNeedsToBeFailed(int event) {
    saved::commit(kDefaultsKeyEventNeedsToBeSetFailed, event);
}

void GameManager::loseEventLevel(int level) {
    if (currentEvent <= 0) return;
    // The level's first move marked the event to fail at the next start. Taking the mark away without the failure
    // would spare the event, and keeping it would fail the event again once the player has tried it anew.
    const saved::Together lost;
    // A level that already has a score was won before, so losing a replay of it does not fail the
    // event.
    if (getScore(level) <= 0) setEventFailed(currentEvent, true);
    setEventNeedsToBeFailed(0);
}

/*
 * Puts a launched game into the states that events and the collection need, by writing to
 * GameManager directly instead of playing up to them. The functions that return an EventLayer run
 * frames until the map is there.
 */
#include "support/FeatureSetup.h"

#include "model/utilities/Calendar.h"
#include "screens/events/EventLayer.h"
#include "support/Harness.h"
#include "ui/LoadingLayer.h"

void announceEvent(int event) {
    GameManager* game = GameManager::getInstance();
    const long now = currentTime();
    // The start lies a day back, so the event is already running.
    game->eventSchedule.push_back({std::to_string(event), localDateText(now - kSecondsPerDay),
                                   localDateText(now + 2 * kSecondsPerDay),
                                   std::to_string(game->getEventRepeatedTime(event))});
    game->eventScheduleValid = true;
    game->setEventViewed(event, true);
}

void winEventLevels(int event, std::initializer_list<int> levels) {
    GameManager* game = GameManager::getInstance();
    // `setScore` is not told an event, so the current one is switched for the loop and put back
    // afterwards.
    const int before = std::exchange(game->currentEvent, event);
    for (const int level : levels) game->setScore(1000, level);
    game->currentEvent = before;
}

EventLayer* waitForEventMap(Harness& harness) {
    // The map's node can exist while loading is still going on, so both conditions are needed.
    harness.waitFor([] { return !LoadingLayer::isBusy && findNode<EventLayer>(); });
    return findNode<EventLayer>();
}

EventLayer* openEventMap(Harness& harness, int event) {
    // `gotoMap` is not given the event, so it has to be set before the call.
    GameManager::getInstance()->currentEvent = event;
    GameManager::getInstance()->gotoMap(false, false, false, "");
    return waitForEventMap(harness);
}

void activateCharacters(std::initializer_list<int> characters) {
    GameManager* game = GameManager::getInstance();
    game->setActivatedCharacters(characters);
    for (const int character : characters) game->setCharacterRewardLastAwardedTime(character, currentTime());
}

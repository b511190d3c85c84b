/*
 * create ignores its number and returns a layer from make; dialogHasEnded does nothing.
 */
#include "screens/events/EventLayer.h"

EventLayer* EventLayer::create(int) {
    return make<EventLayer>();
}
void EventLayer::dialogHasEnded(int, GameManager::DialogLocation, bool) {}

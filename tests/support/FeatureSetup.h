#pragma once

#include <initializer_list>

class EventLayer;
class Harness;

// Ways for tests and tools to get into the events and the collection. The game must have been launched.

/// Has the schedule announce an event that ends at the second midnight from now.
void announceEvent(int event);
/// Records these levels of an event as won.
void winEventLevels(int event, std::initializer_list<int> levels);
/// Waits until a screen switch has brought an event's map.
EventLayer* waitForEventMap(Harness& harness);
EventLayer* openEventMap(Harness& harness, int event);

/// Puts these characters into the slots, with countdowns that begin now.
void activateCharacters(std::initializer_list<int> characters);

#pragma once

#include "engine/Engine.h"

/// The map of a timed event.
class EventLayer : public Layer {
public:
    static EventLayer* create(int event);
};

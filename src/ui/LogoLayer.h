#pragma once

#include "engine/Engine.h"

/// The first thing on screen: the splash picture fades in, and then a new scene with the splash screen takes over.
class LogoLayer : public Layer {
public:
    static LogoLayer* create() { return makeAndInit<LogoLayer>(); }
    bool init();
};

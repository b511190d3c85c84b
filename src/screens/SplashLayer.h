#pragma once

#include "engine/Engine.h"

/// The title screen.
class SplashLayer : public Layer {
public:
    static SplashLayer* create() { return makeAndInit<SplashLayer>(); }
    bool init();
};

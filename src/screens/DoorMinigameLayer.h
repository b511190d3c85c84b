#pragma once

#include "engine/Engine.h"

/// The treasure-chest mini-game.
class DoorMinigameLayer : public Layer {
public:
    static DoorMinigameLayer* create();
};

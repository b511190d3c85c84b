#pragma once

#include "engine/Engine.h"

/// The popup in which the player climbs past the friends whose scores on a level were just beaten.
class RankingUpLayer : public Layer {
public:
    static RankingUpLayer* create(int level, int previousBest, int newScore);
};

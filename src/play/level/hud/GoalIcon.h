#pragma once

#include "engine/Engine.h"

/// The picture of a goal code, unscaled, as this level of the map in play shows the thing.
Sprite* makeGoalIcon(int code, int level);

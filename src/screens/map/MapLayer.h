#pragma once

#include "engine/Engine.h"

/// The scrolling map of levels.
class MapLayer : public Layer {
public:
    void addFriendsIcons();
};

#pragma once

#include "engine/Engine.h"

/// The character collection, shown as a popup over the map.
class CharacterCollectionLayer : public Layer {
public:
    static inline bool isBusy = false;

    static CharacterCollectionLayer* create();
};

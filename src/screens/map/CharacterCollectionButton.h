#pragma once

#include "engine/Engine.h"

/// The map's button to the character collection.
class CharacterCollectionButton : public Node {
public:
    void updateCollectionStatus();
};

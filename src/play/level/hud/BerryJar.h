#pragma once

#include "engine/Engine.h"

/// The jar beside the cheerleader that shows how many berries the player has gathered for the berry quest.
class BerryJar : public Sprite {
public:
    static BerryJar* create() { return makeAndInit<BerryJar>(); }
    bool init();

    Label* berryLabel = nullptr;
};

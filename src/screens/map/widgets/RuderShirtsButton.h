#pragma once

#include "screens/map/widgets/MapWidget.h"

/// Advertises the game's T-shirts, with a little wave once a minute.
class RuderShirtsButton : public MapWidget {
public:
    static RuderShirtsButton* create() { return makeAndInit<RuderShirtsButton>(); }
    bool init();
};

#pragma once

#include "screens/map/widgets/MapWidget.h"

/// The basket of the berry quest with its count, and an alert once it is full.
class BerryQuestButton : public MapWidget {
public:
    static BerryQuestButton* create() { return makeAndInit<BerryQuestButton>(); }
    bool init();

    void updateQuestStatus();

private:
    Sprite* alert_ = nullptr;
};

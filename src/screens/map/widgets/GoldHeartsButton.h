#pragma once

#include "screens/map/widgets/MapWidget.h"

/// Counts the player's golden hearts towards a visit to the treasure chests. A heart that was just won is counted
/// only once it has flown in.
class GoldHeartsButton : public MapWidget {
public:
    static GoldHeartsButton* create() { return makeAndInit<GoldHeartsButton>(); }
    bool init();

    /// Flies a heart in from a box in the world, given by its bottom left corner and its size.
    void animateNewHeart(Vec2 position, Size size, Callback done);
    void animateHeart();

private:
    Sprite* heart_ = nullptr;
    Label* count_ = nullptr;
};

/*
 * Builds a still picture whose text and two shirts swell one after another, in a shared cycle that
 * keeps them in order.
 */
#include "screens/map/widgets/RuderShirtsButton.h"

bool RuderShirtsButton::init() {
    constexpr float kX = 0.56f;
    constexpr float kCycleSeconds = 60;
    addBase("collection_mapicon_base");
    addFigure("map_shirt_text", kX, 3)->run(pulse(0, kCycleSeconds));
    addFigure("map_shirt_shirt01", kX, 2)->run(pulse(1, kCycleSeconds));
    addFigure("map_shirt_shirt02", kX, 1)->run(pulse(1.5f, kCycleSeconds));
    return true;
}

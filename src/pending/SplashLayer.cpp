/*
 * init reports success at once and sets nothing up.
 */
#include "screens/SplashLayer.h"

bool SplashLayer::init() {
    return true;
}

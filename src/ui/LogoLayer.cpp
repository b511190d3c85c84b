/*
 * Fills the layer with the splash picture and schedules the hand-over.
 */
#include "ui/LogoLayer.h"

#include "ui/Destinations.h"

namespace {

constexpr float kLogoSeconds = 1.25f;

}  // namespace

bool LogoLayer::init() {
    auto* picture = add(Sprite::fromFile("splash.png"), center());
    // The larger ratio leaves no bare edge; the excess is cropped.
    picture->setScale(std::max(width() / picture->width(), height() / picture->height()));
    picture->setOpacity(0);
    picture->run(fadeIn(0.25f));
    scheduleOnce("Loading splash layer", kLogoSeconds, destination::splashScreen);
    return true;
}

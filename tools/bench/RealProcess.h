#pragma once

#include <string>

#include "engine/core/Geometry.h"

/// Where to click to get from the title screen into a level, in fractions of the window from its top left.
struct Route {
    engine::Vec2 playButton;
    engine::Vec2 levelIcon;
    engine::Vec2 startButton;
};

// These start the launcher, and so the JVM, in a window on an X server of their own, with the save in `dataFolder`.

/// From starting the launcher until the X server shows a first pixel that is not black; the median of a few starts.
double timeStartMs(const std::string& dataFolder);

/// The most memory that was resident while the player clicked from the map into a level and back a few times.
double measurePeakMb(const std::string& dataFolder, const Route& route);

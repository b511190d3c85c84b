#pragma once

#include <functional>

#include "engine/core/Geometry.h"

namespace engine {

/// The finger on the screen, in world points.
struct Touch {
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;

    Vec2 delta() const { return location - previousLocation; }
};

/// What a node does with touches. It hears them while it is in the scene, hidden or not.
struct TouchListener {
    /// Answers whether it takes the touch; only then does it hear the rest.
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    /// A cancelled touch ends too.
    std::function<void(const Touch&)> ended;
    /// A touch it takes reaches nobody behind it.
    bool swallows = true;
    /// Negative priorities are asked first, lowest first; listeners at 0 follow, front to back.
    int priority = 0;
};

}  // namespace engine

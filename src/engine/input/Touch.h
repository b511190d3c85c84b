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
    /// The finger was lifted.
    std::function<void(const Touch&)> ended;
    /// The touch was taken away: the window lost the focus or was minimised, or something now covers the listener.
    /// It ends drags and glides as `ended` does, but presses nothing; a listener without one hears nothing of it.
    std::function<void(const Touch&)> cancelled;
    /// A touch it takes reaches nobody behind it.
    bool swallows = true;
    /// Negative priorities are asked first, lowest first; listeners at 0 follow, front to back.
    int priority = 0;
};

}  // namespace engine

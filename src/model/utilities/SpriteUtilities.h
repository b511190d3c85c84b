#pragma once

#include <string>

namespace engine {
class Sprite;
}

/// Builds sprites that animate themselves.
class SpriteUtilities {
public:
    /// A sprite that plays `count` numbered frames from `first` on, forever or once before it removes itself.
    static engine::Sprite* buildAnimateSprite(const std::string& prefix, int count, int digits, float delay, bool loop,
                                              int first);
};

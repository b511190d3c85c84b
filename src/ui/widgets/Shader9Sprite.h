#pragma once

#include <string>

#include "engine/Engine.h"

/// The border of a popup: a nine-slice whose shader, when it is given one, colours all of its slices.
class Shader9Sprite : public NineSlice {
public:
    /// Null when the frame is missing.
    static Shader9Sprite* create(const std::string& frame) { return makeAndInit<Shader9Sprite>(frame); }
    bool init(const std::string& frame) { return setFrame(frame); }
};

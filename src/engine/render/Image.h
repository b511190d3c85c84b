#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// Pixels in memory: premultiplied RGBA, top row first. A headless run knows only the size.
struct Image {
    int width = 0;
    int height = 0;
    /// No pixel lets anything through, so it can be drawn without blending.
    bool opaque = false;
    std::vector<std::uint8_t> pixels;
};

}  // namespace engine

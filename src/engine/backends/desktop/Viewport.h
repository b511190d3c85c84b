#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// Whole pixels, from the bottom left of the drawing surface.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Where the scene lies on a drawing surface: as large as fits, in the middle, with bars beside it.
class Viewport {
public:
    Viewport(Size scene, Size surface) : scene_(scene), surface_(surface) {
        const Size fitted = scene * std::min(surface.width / scene.width, surface.height / scene.height);
        const Size whole{std::max(std::round(fitted.width), 1.0f), std::max(std::round(fitted.height), 1.0f)};
        area_ = {{std::floor((surface.width - whole.width) / 2), std::floor((surface.height - whole.height) / 2)},
                 whole};
    }

    Rect scene() const { return {{}, scene_}; }

    /// The pixels whose centres lie in the visible part of a rectangle in world points.
    PixelRect toPixels(const Rect& world) const {
        const Rect shown = world.intersection(scene());
        if (shown.size.isEmpty()) return {};
        const auto column = [&](float x) { return nearest(area_.minX() + x * area_.size.width / scene_.width); };
        const auto row = [&](float y) { return nearest(area_.minY() + y * area_.size.height / scene_.height); };
        const int left = column(shown.minX());
        const int bottom = row(shown.minY());
        return {left, bottom, column(shown.maxX()) - left, row(shown.maxY()) - bottom};
    }

    /// The world point under a pointer, which is measured from the surface's top left.
    Vec2 toWorld(Vec2 pointer) const {
        return {(pointer.x - area_.minX()) * scene_.width / area_.size.width,
                (surface_.height - pointer.y - area_.minY()) * scene_.height / area_.size.height};
    }

private:
    static int nearest(float value) { return static_cast<int>(std::lround(value)); }

    Size scene_;
    Size surface_;
    Rect area_;
};

}  // namespace engine

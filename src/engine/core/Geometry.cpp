/*
 * Builds affine maps, finds the bounds of mapped rectangles and inverts maps.
 */
#include "engine/core/Geometry.h"

namespace engine {

Transform Transform::make(Vec2 translation, float degrees, Vec2 scale) {
    if (degrees == 0) return {scale.x, 0, 0, scale.y, translation.x, translation.y};
    // Negated because `fromAngle` turns anticlockwise: at 90 degrees and scale 1, (1, 0) goes to
    // (0, -1).
    const Vec2 axis = Vec2::fromAngle(-toRadians(degrees));
    return {axis.x * scale.x, axis.y * scale.x, -axis.y * scale.y, axis.x * scale.y, translation.x, translation.y};
}

Rect Transform::apply(const Rect& rect) const {
    const Vec2 across = Vec2{a, b} * rect.size.width;
    const Vec2 up = Vec2{c, d} * rect.size.height;
    // How far the corners reach left of and below the mapped origin: edges (-2, 0) and (0, 3) give
    // (-2, 0).
    const Vec2 low{std::min(across.x, 0.0f) + std::min(up.x, 0.0f), std::min(across.y, 0.0f) + std::min(up.y, 0.0f)};
    return {apply(rect.origin) + low, {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

Transform Transform::inverted() const {
    constexpr float kFarOff = 1e7f;
    const float determinant = a * d - b * c;
    // A scale of 0 on either axis leads here, where dividing would fail.
    if (determinant == 0) return {0, 0, 0, 0, kFarOff, kFarOff};
    const float k = 1 / determinant;
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

}  // namespace engine

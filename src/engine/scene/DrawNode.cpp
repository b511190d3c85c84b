/*
 * Collects polygons as triangles in the node's own space and places them in the world at each
 * draw.
 */
#include "engine/scene/DrawNode.h"

namespace engine {

void DrawNode::addPolygon(const std::vector<Vec2>& points, Color4 fill, float borderWidth, Color4 border) {
    addFan(points, fill);
    if (borderWidth <= 0) return;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 from = points[i];
        const Vec2 to = points[(i + 1) % points.size()];
        const Vec2 along = (to - from).normalized() * borderWidth;
        // The border reaches its width to both sides: an edge along y = 0 with width 2 covers y
        // from -2 to 2.
        const Vec2 aside{-along.y, along.x};
        addFan({from - aside, to - aside, to + aside, from + aside}, border);
    }
}

void DrawNode::addFan(const std::vector<Vec2>& points, Color4 color) {
    // Four points give the triangles 0-1-2 and 0-2-3; fewer than three give none.
    for (std::size_t i = 2; i < points.size(); ++i) {
        for (const Vec2 point : {points[0], points[i - 1], points[i]}) corners_.push_back({point, {}, color});
    }
}

void DrawNode::draw(Renderer& renderer, const DrawState& state) {
    // Works on a copy, since opacity and transform would otherwise pile up from frame to frame.
    std::vector<Vertex> placed = corners_;
    for (Vertex& corner : placed) {
        corner.position = state.toWorld.apply(corner.position);
        corner.color.a = static_cast<std::uint8_t>(corner.color.a * state.opacity);
    }
    renderer.drawTriangles({}, placed);
}

}  // namespace engine

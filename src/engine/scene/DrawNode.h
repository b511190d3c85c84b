#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that draws flat shapes, given in its own space.
class DrawNode : public Node {
public:
    static DrawNode* create() { return make<DrawNode>(); }

    /// The polygon must be convex. The border reaches `borderWidth` to either side of its edges.
    void addPolygon(const std::vector<Vec2>& points, Color4 fill, float borderWidth = 0, Color4 border = {});
    void clear() { corners_.clear(); }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void addFan(const std::vector<Vec2>& points, Color4 color);

    std::vector<Vertex> corners_;
};

}  // namespace engine

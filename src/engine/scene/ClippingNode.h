#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where its stencil, a node in its own space, draws. The stencil is not a child
/// and is never seen, but its actions run.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr, float alphaThreshold = 1);

    Node* stencil() const { return stencil_; }
    void setStencil(Node* stencil);
    /// Only the stencil's pixels with more alpha than this count; at 1, its whole shapes do.
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    /// Shows the children outside the stencil instead.
    void setInverted(bool inverted) { inverted_ = inverted; }

protected:
    void onEnter() override;
    void onExit() override;
    void drawTree(Renderer& renderer, const DrawState& state) override;

private:
    RefPtr<Node> stencil_;
    float alphaThreshold_ = 1;
    bool inverted_ = false;
};

/// Narrows the renderer's scissor to a rectangle in world points for as long as it lives.
class ScopedScissor {
public:
    ScopedScissor(Renderer& renderer, const Rect& area);
    ScopedScissor(const ScopedScissor&) = delete;
    ~ScopedScissor();

private:
    Renderer& renderer_;
    bool hadOuter_;
    Rect outer_;
};

/// Shows its children only inside its own upright rectangle, which is cheaper than a stencil.
class ScissorNode : public Node {
public:
    static ScissorNode* create(Size size);

protected:
    void drawTree(Renderer& renderer, const DrawState& state) override;
};

}  // namespace engine

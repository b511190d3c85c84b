/*
 * Limits where children show, by a stencil through the renderer's mask or by a rectangle through
 * its scissor. Both nodes do so by wrapping Node::drawTree.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create(Node* stencil, float alphaThreshold) {
    auto* node = make<ClippingNode>();
    node->setStencil(stencil);
    node->setAlphaThreshold(alphaThreshold);
    return node;
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil_) {
        // Comes before the assignment below, which may drop the last reference to the old stencil.
        stencil_->keepUntilFrameEnds();
        exitScene(*stencil_);
    }
    stencil_ = stencil;
    if (isRunning()) onEnter();
}

void ClippingNode::onEnter() {
    if (stencil_) enterScene(*stencil_);
}

void ClippingNode::onExit() {
    if (stencil_) exitScene(*stencil_);
}

void ClippingNode::drawTree(Renderer& renderer, const DrawState& state) {
    if (children().empty()) return;
    renderer.beginMask(alphaThreshold_, inverted_);
    // Drawn at full opacity, so that fading this node does not change which pixels pass the
    // threshold.
    if (stencil_) stencil_->visit(renderer, {state.toWorld, 1});
    renderer.beginMasked();
    Node::drawTree(renderer, state);
    renderer.endMasked();
}

ScopedScissor::ScopedScissor(Renderer& renderer, const Rect& area)
    : renderer_(renderer), hadOuter_(renderer.scissor().has_value()), outer_(renderer.scissor().value_or(area)) {
    renderer_.setScissor(outer_.intersection(area));
}

ScopedScissor::~ScopedScissor() {
    renderer_.setScissor(hadOuter_ ? std::optional(outer_) : std::nullopt);
}

ScissorNode* ScissorNode::create(Size size) {
    auto* node = make<ScissorNode>();
    node->setSize(size);
    return node;
}

void ScissorNode::drawTree(Renderer& renderer, const DrawState& state) {
    const ScopedScissor scissor(renderer, state.toWorld.apply(Rect{{}, size()}));
    Node::drawTree(renderer, state);
}

}  // namespace engine

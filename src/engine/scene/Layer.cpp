/*
 * Fills a rectangle of the layer's size with one colour or a vertical gradient, both as a single
 * quad whose corners carry the colours.
 */
#include "engine/scene/Layer.h"

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

void fill(Renderer& renderer, const Transform& toWorld, Size size, Color4 top, Color4 bottom) {
    const auto corner = [&](float x, float y, Color4 color) { return Vertex{toWorld.apply(size.at(x, y)), {}, color}; };
    // Y grows upwards, so the corners at y 0 take the bottom colour.
    const Quad quad{corner(0, 0, bottom), corner(1, 0, bottom), corner(0, 1, top), corner(1, 1, top)};
    renderer.drawQuads({}, {&quad, 1});
}

}  // namespace

Layer::Layer() {
    setSize(visibleSize());
}

ColorLayer* ColorLayer::create(Color4 color) {
    return create(color, visibleSize());
}

ColorLayer* ColorLayer::create(Color4 color, Size size) {
    auto* layer = make<ColorLayer>();
    layer->setColor(color.rgb());
    // The alpha becomes the node's opacity, so a later setOpacity replaces it, and it reaches the
    // quad through drawColor.
    layer->setOpacity(color.a);
    layer->setSize(size);
    return layer;
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state) {
    fill(renderer, state.toWorld, size(), drawColor(state), drawColor(state));
}

GradientLayer* GradientLayer::create(Color4 top, Color4 bottom, Size size) {
    auto* layer = make<GradientLayer>();
    layer->top_ = top;
    layer->bottom_ = bottom;
    layer->setSize(size);
    return layer;
}

void GradientLayer::draw(Renderer& renderer, const DrawState& state) {
    // The opacity is multiplied into each colour's own alpha, with fractions cut off: 200 at half
    // opacity gives 100.
    const auto faded = [&](Color4 color) { return Color4{color.rgb(), static_cast<int>(color.a * state.opacity)}; };
    fill(renderer, state.toWorld, size(), faded(top_), faded(bottom_));
}

}  // namespace engine

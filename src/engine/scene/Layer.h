#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node the size of the screen. Like any node it stands on its anchor, which is (0, 0) until it is set.
class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }
    Layer();
};

/// The root of a tree that the director can run.
class Scene : public Layer {
public:
    static Scene* create() { return make<Scene>(); }
};

/// A rectangle filled with the node's colour at the node's opacity.
class ColorLayer : public Layer {
public:
    /// The size of the screen.
    static ColorLayer* create(Color4 color);
    static ColorLayer* create(Color4 color, Size size);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
};

/// A rectangle that shades from one colour at the top to another at the bottom.
class GradientLayer : public Layer {
public:
    static GradientLayer* create(Color4 top, Color4 bottom, Size size);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Color4 top_;
    Color4 bottom_;
};

}  // namespace engine

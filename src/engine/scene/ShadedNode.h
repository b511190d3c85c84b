#pragma once

#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture;

/// A node that draws from a texture, through a shader of its own if it is given one.
class ShadedNode : public Node {
public:
    Shader* shader() const { return shader_; }
    /// Null goes back to plain drawing.
    virtual void setShader(Shader* shader) { shader_ = shader; }
    /// Sets a uniform of the shader for this node alone.
    void setUniform(const std::string& name, float value);
    void setBlend(Blend blend) { blend_ = blend; }

protected:
    Material material(const Texture* texture) const;

private:
    RefPtr<Shader> shader_;
    std::vector<Uniform> uniforms_;
    Blend blend_ = Blend::Normal;
};

}  // namespace engine

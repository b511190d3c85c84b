/*
 * Keeps one value for each uniform name and bundles texture, shader program, blend and uniforms
 * into the material for a draw call.
 */
#include "engine/scene/ShadedNode.h"

#include "engine/render/Texture.h"

namespace engine {

void ShadedNode::setUniform(const std::string& name, float value) {
    std::erase_if(uniforms_, [&name](const Uniform& uniform) { return uniform.name == name; });
    uniforms_.push_back({name, value});
}

Material ShadedNode::material(const Texture* texture) const {
    return {texture->id(), shader_ ? shader_->program() : 0, blend_, uniforms_};
}

}  // namespace engine

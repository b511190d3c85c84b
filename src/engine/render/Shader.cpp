/*
 * Builds shader programs from two asset files, destroys them through the renderer, and keeps
 * shared ones alive in a cache by key.
 */
#include "engine/render/Shader.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/io/Files.h"

namespace engine {

Shader* Shader::create(const std::string& vertexFile, const std::string& fragmentFile) {
    auto* shader = make<Shader>();
    shader->build(vertexFile, fragmentFile);
    return shader;
}

Shader::~Shader() {
    // A shader may outlive the renderer, and then there is nothing left to call.
    if (program_ && services().renderer) renderer().destroyProgram(program_);
}

void Shader::build(const std::string& vertexFile, const std::string& fragmentFile) {
    // The id is reset before anything can fail, so a rebuild without sources leaves 0 and not the
    // id of a destroyed program.
    if (program_) renderer().destroyProgram(std::exchange(program_, 0));
    const auto vertexSource = files().readAsset(vertexFile);
    const auto fragmentSource = files().readAsset(fragmentFile);
    if (!vertexSource || !fragmentSource) return;
    program_ = renderer().createProgram(*vertexSource, *fragmentSource);
    if (!program_) reportMissingAsset("shader", fragmentFile);
}

Shader* ShaderCache::find(const std::string& key) const {
    const auto found = shaders_.find(key);
    return found == shaders_.end() ? nullptr : found->second.get();
}

ShaderCache& shaderCache() {
    static auto* cache = new ShaderCache;
    return *cache;
}

}  // namespace engine

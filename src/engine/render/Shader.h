#pragma once

#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace engine {

/// A shader program made from two source files. One that cannot be built is reported, and whatever uses it
/// is drawn plainly.
class Shader : public Ref {
public:
    static Shader* create(const std::string& vertexFile, const std::string& fragmentFile);
    ~Shader() override;

    /// Builds the program anew; the nodes that hold this object go on using it.
    void build(const std::string& vertexFile, const std::string& fragmentFile);
    ProgramId program() const { return program_; }

private:
    ProgramId program_ = 0;
};

/// The shaders in use, by a key of the caller's choice.
class ShaderCache {
public:
    Shader* find(const std::string& key) const;
    void add(const std::string& key, Shader* shader) { shaders_[key] = shader; }

private:
    std::map<std::string, RefPtr<Shader>> shaders_;
};

ShaderCache& shaderCache();

}  // namespace engine

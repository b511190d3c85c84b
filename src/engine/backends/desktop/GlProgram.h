#pragma once

#include <map>
#include <memory>

#include "engine/render/Renderer.h"

namespace engine {

/// A linked shader program whose attributes are bound to the fields of a Vertex.
class GlProgram {
public:
    enum Attribute { kPosition, kTexCoord, kColor };

    /// Null, after logging why, when the sources do not compile.
    static std::unique_ptr<GlProgram> build(const std::string& vertexSource, const std::string& fragmentSource,
                                            Size sceneSize);
    explicit GlProgram(unsigned id) : id_(id) {}
    GlProgram(const GlProgram&) = delete;
    ~GlProgram();

    unsigned id() const { return id_; }
    /// Makes it current. A uniform that is not given is 0, whatever the last node to use the program set.
    void use(std::span<const Uniform> uniforms);

private:
    unsigned id_;
    std::map<std::string, int> locations_;
};

}  // namespace engine

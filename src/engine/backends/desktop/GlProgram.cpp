/*
 * Compiles and links a vertex and a fragment shader, gives the program its fixed projection, and
 * later makes it current with its float uniforms. build returns null as soon as a step fails,
 * after the failing step has logged the driver's message.
 */
#include "engine/backends/desktop/GlProgram.h"

#include <GLES2/gl2.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kLongestMessage = 512;

bool attachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) {
        glAttachShader(program, shader);
    } else {
        char message[kLongestMessage] = "";
        glGetShaderInfoLog(shader, sizeof message, nullptr, message);
        logLine("A shader does not compile: %s", message);
    }
    // An attached shader is only marked here and lives on until its program is deleted.
    glDeleteShader(shader);
    return compiled;
}

// Attribute locations take effect at linking, so they are bound before it.
bool link(GLuint program) {
    glBindAttribLocation(program, GlProgram::kPosition, "a_position");
    glBindAttribLocation(program, GlProgram::kTexCoord, "a_texCoord");
    glBindAttribLocation(program, GlProgram::kColor, "a_color");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char message[kLongestMessage] = "";
        glGetProgramInfoLog(program, sizeof message, nullptr, message);
        logLine("A shader program does not link: %s", message);
    }
    return linked;
}

}  // namespace

std::unique_ptr<GlProgram> GlProgram::build(const std::string& vertexSource, const std::string& fragmentSource,
                                            Size sceneSize) {
    // Owned from the start, so each early return deletes the GL program.
    auto program = std::make_unique<GlProgram>(glCreateProgram());
    const GLuint id = program->id();
    if (!attachShader(id, GL_VERTEX_SHADER, vertexSource) || !attachShader(id, GL_FRAGMENT_SHADER, fragmentSource) ||
        !link(id)) {
        return nullptr;
    }

    // The scene never changes its size, so the projection is set once.
    const GLfloat projection[4][4] = {
        {2 / sceneSize.width, 0, 0, 0}, {0, 2 / sceneSize.height, 0, 0}, {0, 0, 1, 0}, {-1, -1, 0, 1}};
    // The uniform goes to the current program, hence this call first. GL reads the matrix column
    // by column, so its last row is the shift: in a scene 400 wide, x = 100 becomes 100 * 2 / 400
    // - 1 = -0.5.
    glUseProgram(id);
    glUniformMatrix4fv(glGetUniformLocation(id, "u_projection"), 1, GL_FALSE, projection[0]);
    return program;
}

GlProgram::~GlProgram() {
    glDeleteProgram(id_);
}

void GlProgram::use(std::span<const Uniform> uniforms) {
    glUseProgram(id_);
    for (const Uniform& uniform : uniforms) {
        // A name the shader lacks is remembered as -1, which glUniform1f ignores.
        if (!locations_.contains(uniform.name))
            locations_[uniform.name] = glGetUniformLocation(id_, uniform.name.c_str());
    }
    // Goes over every name ever given to this program, not just the present ones, so that a value
    // left from an earlier use is put back to 0.
    for (const auto& [name, location] : locations_) {
        const auto given = std::ranges::find(uniforms, name, &Uniform::name);
        glUniform1f(location, given == uniforms.end() ? 0 : given->value);
    }
}

}  // namespace engine

#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/Image.h"

namespace engine {

/// The renderer's names for what it holds; 0 is none.
using TextureId = unsigned;
using ProgramId = unsigned;

/// A corner in world points. Texture coordinates run from the image's top left.
struct Vertex {
    Vec2 position;
    Vec2 texCoord;
    Color4 color;
};

struct Quad {
    Vertex bottomLeft, bottomRight, topLeft, topRight;
};

enum class Blend { Normal, Additive };

struct Uniform {
    std::string name;
    float value = 0;
    bool operator==(const Uniform&) const = default;
};

/// How something is painted. Neighbours in drawing order with equal materials go out in one draw call.
struct Material {
    /// Without one the vertex colours are drawn as they are.
    TextureId texture = 0;
    /// Without one the texture is multiplied by the vertex colour.
    ProgramId program = 0;
    Blend blend = Blend::Normal;
    std::span<const Uniform> uniforms;
};

/// Turns quads and triangles into pixels. Programs take the attributes a_position, a_texCoord and a_color
/// and the uniforms u_projection and u_texture, and give premultiplied colour.
class Renderer {
public:
    using ImageCompletion = std::function<void(std::optional<Image>)>;

    virtual ~Renderer() = default;

    /// False for the headless form, for which nothing needs to be drawn or animated only for the eye.
    virtual bool drawsPixels() const = 0;

    /// Reads a PNG or JPEG file; nothing when it is damaged.
    virtual std::optional<Image> decodeImage(const std::string& path) = 0;
    /// The same off the engine's thread. The completion runs on the engine's thread in a later frame.
    virtual void decodeImageAsync(const std::string& path, ImageCompletion completion) = 0;

    /// Linear filtering, clamped to the edges.
    virtual TextureId createTexture(const Image& image) = 0;
    /// Makes the mipmaps of a texture whose sides are powers of two and filters between them from now on.
    virtual void generateMipmaps(TextureId texture) = 0;
    virtual void destroyTexture(TextureId texture) = 0;
    /// 0, after logging why, when the sources do not compile.
    virtual ProgramId createProgram(const std::string& vertexSource, const std::string& fragmentSource) = 0;
    virtual void destroyProgram(ProgramId program) = 0;

    virtual void beginFrame() = 0;
    virtual void endFrame() = 0;
    virtual void drawQuads(const Material& material, std::span<const Quad> quads) = 0;
    virtual void drawTriangles(const Material& material, std::span<const Vertex> corners) = 0;

    /// Clipping nests: what is drawn after `beginMask` shows nothing but shapes the mask (where its alpha is
    /// above the threshold; everywhere for a threshold of 1), and what is drawn between `beginMasked` and
    /// `endMasked` shows only inside it, or only outside when inverted.
    virtual void beginMask(float alphaThreshold, bool inverted) = 0;
    virtual void beginMasked() = 0;
    virtual void endMasked() = 0;

    /// Limits drawing to a rectangle in world points, or lifts the limit.
    virtual void setScissor(std::optional<Rect> area) = 0;
    virtual std::optional<Rect> scissor() const = 0;
};

}  // namespace engine

#pragma once

#include <map>
#include <memory>

#include "engine/backends/desktop/GlClipping.h"
#include "engine/backends/desktop/GlProgram.h"
#include "engine/backends/desktop/GlTextures.h"
#include "engine/backends/desktop/ImageDecoder.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws with OpenGL ES 2 into the current context, which must outlive it. Shapes are gathered into one draw
/// call for as long as their paint stays the same. It often runs on a software rasteriser, so it drops what
/// cannot be seen and blends only what needs it.
class GlRenderer : public Renderer {
public:
    /// Null when the driver cannot build the engine's own shaders.
    static std::unique_ptr<GlRenderer> create(Size sceneSize, Size surfacePixels);
    GlRenderer(Size sceneSize, Size surfacePixels);

    void setSurfaceSize(Size pixels) { viewport_ = Viewport(viewport_.scene().size, pixels); }
    /// The scene as it was last drawn, without the bars beside it.
    Image readPixels() const;
    /// In the frame that was drawn last.
    int drawCallCount() const { return drawCallCount_; }
    /// Returns when every image being decoded will arrive in the next frame.
    void waitForImages() { decoder_.waitUntilIdle(); }
    /// Returns when the rasteriser has finished all that was drawn.
    void waitForPixels() const;

    bool drawsPixels() const override { return true; }

    std::optional<Image> decodeImage(const std::string& path) override { return ImageDecoder::decode(path); }
    void decodeImageAsync(const std::string& path, ImageCompletion completion) override;

    TextureId createTexture(const Image& image) override { return textures_.create(image); }
    void generateMipmaps(TextureId texture) override { textures_.generateMipmaps(texture); }
    void destroyTexture(TextureId texture) override;
    ProgramId createProgram(const std::string& vertexSource, const std::string& fragmentSource) override;
    void destroyProgram(ProgramId program) override;

    void beginFrame() override;
    void endFrame() override { flush(); }
    void drawQuads(const Material& material, std::span<const Quad> quads) override;
    void drawTriangles(const Material& material, std::span<const Vertex> corners) override;

    void beginMask(float alphaThreshold, bool inverted) override;
    void beginMasked() override;
    void endMasked() override;

    void setScissor(std::optional<Rect> area) override;
    std::optional<Rect> scissor() const override { return clipping_.scissor(); }

private:
    /// The shapes that wait for their draw call, and how they are painted.
    struct Batch {
        TextureId texture = 0;
        ProgramId program = 0;
        Blend blend = Blend::Normal;
        std::vector<Uniform> uniforms;
        /// Whether anything in it lets the background through.
        bool translucent = false;
        std::vector<Vertex> vertices;
        std::vector<std::uint16_t> indices;
    };

    void addShape(const Material& material, std::span<const Vertex> corners, std::span<const std::uint16_t> order);
    void continueBatch(const Material& material, std::size_t moreVertices);
    void flush();
    void applyPaint();
    void clippingChanged() { reach_ = clipping_.reach(viewport_); }

    Viewport viewport_;
    GlClipping clipping_;
    Rect reach_;
    Batch batch_;
    int drawCallCount_ = 0;
    GlTextures textures_;
    std::map<ProgramId, std::unique_ptr<GlProgram>> programs_;
    ProgramId flatProgram_ = 0;
    ProgramId texturedProgram_ = 0;
    ProgramId maskProgram_ = 0;
    ImageDecoder decoder_;
};

}  // namespace engine

#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// A renderer that draws nothing. It reads the size of an image from the head of its file, so that layouts
/// are the real ones and no pixel is ever decoded.
class HeadlessRenderer : public Renderer {
public:
    bool drawsPixels() const override { return false; }

    std::optional<Image> decodeImage(const std::string& path) override;
    void decodeImageAsync(const std::string& path, ImageCompletion completion) override;

    TextureId createTexture(const Image&) override { return ++lastId_; }
    void generateMipmaps(TextureId) override {}
    void destroyTexture(TextureId) override {}
    ProgramId createProgram(const std::string&, const std::string&) override { return ++lastId_; }
    void destroyProgram(ProgramId) override {}

    void beginFrame() override {}
    void endFrame() override {}
    void drawQuads(const Material&, std::span<const Quad>) override {}
    void drawTriangles(const Material&, std::span<const Vertex>) override {}

    void beginMask(float, bool) override {}
    void beginMasked() override {}
    void endMasked() override {}

    void setScissor(std::optional<Rect> area) override { scissor_ = area; }
    std::optional<Rect> scissor() const override { return scissor_; }

private:
    unsigned lastId_ = 0;
    std::optional<Rect> scissor_;
};

}  // namespace engine

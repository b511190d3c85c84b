/*
 * Gathers quads and triangles into one batch for as long as their material stays the same, and
 * draws the batch with a single GL call. Shapes pass through addShape, which drops those that
 * cannot show, and continueBatch, which flushes when the material changes or the indices run out.
 * Clipping and paint are applied only in flush, so whatever changes a mask, the scissor, a texture
 * or a program has to flush first, or waiting shapes would be drawn under the new state.
 */
#include "engine/backends/desktop/GlRenderer.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

/// What 16-bit indices can address.
constexpr std::size_t kMostVertices = 65536;
// Two triangles that share the edge from bottom right to top left, for corners in the order
// drawQuads lists them.
constexpr std::uint16_t kQuadOrder[] = {0, 1, 2, 2, 1, 3};
constexpr std::uint16_t kTriangleOrder[] = {0, 1, 2};

// The colour is multiplied by its alpha here, which the blend factors in applyPaint count on:
// white at half alpha leaves as 0.5 in all four channels.
constexpr char kVertexShader[] = R"(
    attribute vec2 a_position;
    attribute vec2 a_texCoord;
    attribute vec4 a_color;
    uniform mat4 u_projection;
    varying vec2 v_texCoord;
    varying vec4 v_color;
    void main() {
        gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
        v_texCoord = a_texCoord;
        v_color = vec4(a_color.rgb * a_color.a, a_color.a);
    })";

// Medium precision cannot tell the pixels of a large sheet apart, and is slower in software.
std::string fragmentShader(const char* body) {
    return std::string(R"(
        #ifdef GL_FRAGMENT_PRECISION_HIGH
        precision highp float;
        #else
        precision mediump float;
        #endif
        uniform sampler2D u_texture;
        uniform float u_threshold;
        varying vec2 v_texCoord;
        varying vec4 v_color;
        void main() {)") +
           body + "}";
}

// Needs at least one corner.
Rect boundsOf(std::span<const Vertex> corners) {
    Vec2 low = corners.front().position;
    Vec2 high = low;
    for (const Vertex& corner : corners) {
        low = {std::min(low.x, corner.position.x), std::min(low.y, corner.position.y)};
        high = {std::max(high.x, corner.position.x), std::max(high.y, corner.position.y)};
    }
    return {low, {high.x - low.x, high.y - low.y}};
}

}  // namespace

std::unique_ptr<GlRenderer> GlRenderer::create(Size sceneSize, Size surfacePixels) {
    auto renderer = std::make_unique<GlRenderer>(sceneSize, surfacePixels);
    // createProgram gives 0 for a program that did not build.
    if (!renderer->flatProgram_ || !renderer->texturedProgram_ || !renderer->maskProgram_) return nullptr;
    return renderer;
}

GlRenderer::GlRenderer(Size sceneSize, Size surfacePixels) : viewport_(sceneSize, surfacePixels) {
    const auto build = [this](const char* body) {
        return GlRenderer::createProgram(kVertexShader, fragmentShader(body));
    };
    flatProgram_ = build("gl_FragColor = v_color;");
    texturedProgram_ = build("gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;");
    // A discarded pixel does not reach the stencil, so only texels above the threshold become part
    // of the mask.
    maskProgram_ = build("if (texture2D(u_texture, v_texCoord).a <= u_threshold) discard; gl_FragColor = v_color;");

    // Enabled once for good; flush sets just the pointers.
    for (const GLuint attribute : {GlProgram::kPosition, GlProgram::kTexCoord, GlProgram::kColor}) {
        glEnableVertexAttribArray(attribute);
    }
    glDisable(GL_DITHER);
    glClearColor(0, 0, 0, 1);
}

Image GlRenderer::readPixels() const {
    const PixelRect area = viewport_.toPixels(viewport_.scene());
    const std::size_t rowBytes = 4 * static_cast<std::size_t>(area.width);
    std::vector<std::uint8_t> bottomUp(rowBytes * area.height);
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());

    Image image{.width = area.width, .height = area.height, .opaque = true};
    image.pixels.reserve(bottomUp.size());
    // GL delivers the bottom row first, so rows are copied from the end backwards: 0, 1, 2 become
    // 2, 1, 0. Four bytes per pixel keep each row a multiple of GL's default alignment of 4, so
    // there is no padding to skip.
    for (auto rowEnd = bottomUp.end(); rowEnd != bottomUp.begin(); rowEnd -= rowBytes) {
        image.pixels.insert(image.pixels.end(), rowEnd - rowBytes, rowEnd);
    }
    return image;
}

void GlRenderer::waitForPixels() const {
    glFinish();
}

void GlRenderer::decodeImageAsync(const std::string& path, ImageCompletion completion) {
    decoder_.decodeAsync(path, std::move(completion));
}

void GlRenderer::destroyTexture(TextureId texture) {
    // The waiting batch may still use this texture.
    flush();
    textures_.destroy(texture);
}

ProgramId GlRenderer::createProgram(const std::string& vertexSource, const std::string& fragmentSource) {
    auto program = GlProgram::build(vertexSource, fragmentSource, viewport_.scene().size);
    if (!program) return 0;
    const ProgramId id = program->id();
    programs_[id] = std::move(program);
    return id;
}

void GlRenderer::destroyProgram(ProgramId program) {
    flush();
    programs_.erase(program);
}

void GlRenderer::beginFrame() {
    drawCallCount_ = 0;
    // Must come before glClear, which obeys the scissor and the colour mask that the last frame
    // may have left set.
    clipping_.beginFrame();
    clippingChanged();
    const PixelRect area = viewport_.toPixels(viewport_.scene());
    glViewport(area.x, area.y, area.width, area.height);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlRenderer::drawQuads(const Material& material, std::span<const Quad> quads) {
    for (const Quad& quad : quads) {
        const Vertex corners[] = {quad.bottomLeft, quad.bottomRight, quad.topLeft, quad.topRight};
        addShape(material, corners, kQuadOrder);
    }
}

void GlRenderer::drawTriangles(const Material& material, std::span<const Vertex> corners) {
    // One or two corners left over at the end are ignored: 7 corners make two triangles.
    for (; corners.size() >= 3; corners = corners.subspan(3)) addShape(material, corners.first(3), kTriangleOrder);
}

void GlRenderer::addShape(const Material& material, std::span<const Vertex> corners,
                          std::span<const std::uint16_t> order) {
    const Rect bounds = boundsOf(corners);
    if (bounds.intersection(reach_).size.isEmpty()) return;
    const auto [faintest, strongest] = std::ranges::minmax(corners, {}, [](const Vertex& v) { return v.color.a; });
    // While a mask is shaped, a shape with zero alpha still counts, since the mask programs do not
    // test the vertex alpha. Otherwise it would be invisible and is dropped.
    if (clipping_.shapingThreshold()) {
        clipping_.extendMask(bounds);
    } else if (strongest.color.a == 0) {
        return;
    }

    continueBatch(material, corners.size());
    // One corner that is not opaque is enough to turn blending on for the whole batch.
    batch_.translucent |= faintest.color.a != kOpaque;
    const std::size_t first = batch_.vertices.size();
    batch_.vertices.insert(batch_.vertices.end(), corners.begin(), corners.end());
    // Indices count from the start of the batch: with 4 vertices already in it, a quad adds 4, 5,
    // 6, 6, 5, 7. continueBatch keeps the highest within 16 bits.
    for (const std::uint16_t index : order) batch_.indices.push_back(static_cast<std::uint16_t>(first + index));
}

void GlRenderer::continueBatch(const Material& material, std::size_t moreVertices) {
    // An empty batch always takes the new material, because flush leaves the old one in place.
    // With 65533 vertices waiting, a quad would make 65537 and so starts a new batch.
    if (!batch_.vertices.empty() && batch_.vertices.size() + moreVertices <= kMostVertices &&
        batch_.texture == material.texture && batch_.program == material.program && batch_.blend == material.blend &&
        std::ranges::equal(batch_.uniforms, material.uniforms)) {
        return;
    }
    flush();
    batch_.texture = material.texture;
    batch_.program = material.program;
    batch_.blend = material.blend;
    // Copied, because the batch is drawn after the caller's span may have gone.
    batch_.uniforms.assign(material.uniforms.begin(), material.uniforms.end());
    // Blending is assumed whenever opaque corners alone do not prove it needless: another blend
    // mode, a custom program, or a texture with transparent parts.
    batch_.translucent = material.blend != Blend::Normal || material.program ||
                         (material.texture && !textures_.isOpaque(material.texture));
}

void GlRenderer::flush() {
    if (batch_.vertices.empty()) return;
    clipping_.apply(viewport_);
    applyPaint();

    const Vertex& first = batch_.vertices.front();
    // The pointers lead straight into the batch, so it must stay unchanged until glDrawElements
    // returns. Colour bytes are scaled from 0..255 to 0..1.
    glVertexAttribPointer(GlProgram::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(GlProgram::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.texCoord);
    glVertexAttribPointer(GlProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch_.indices.size()), GL_UNSIGNED_SHORT, batch_.indices.data());

    ++drawCallCount_;
    batch_.vertices.clear();
    batch_.indices.clear();
}

// A shape for a mask uses the mask program only if it has a texture and a threshold below 1;
// otherwise the flat program fills it whole. Custom programs serve visible drawing only, and one
// that is no longer registered gives way to the built-in ones.
void GlRenderer::applyPaint() {
    const std::optional<float> threshold = clipping_.shapingThreshold();
    if (threshold && *threshold < 1 && batch_.texture) {
        const Uniform uniforms[] = {{"u_threshold", *threshold}};
        programs_.at(maskProgram_)->use(uniforms);
    } else if (!threshold && programs_.contains(batch_.program)) {
        programs_.at(batch_.program)->use(batch_.uniforms);
    } else {
        programs_.at(!threshold && batch_.texture ? texturedProgram_ : flatProgram_)->use({});
    }
    glBindTexture(GL_TEXTURE_2D, batch_.texture);

    if (batch_.translucent && !threshold) {
        glEnable(GL_BLEND);
        // Colours are already multiplied by alpha, so the source factor is one: a premultiplied
        // 0.5 at half alpha over 0.2 gives 0.5 + 0.5 * 0.2 = 0.6.
        glBlendFunc(GL_ONE, batch_.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
}

// A mask still being shaped does not narrow GlClipping::reach, so clippingChanged can wait until
// beginMasked.
void GlRenderer::beginMask(float alphaThreshold, bool inverted) {
    flush();
    clipping_.beginMask(alphaThreshold, inverted, viewport_);
}

void GlRenderer::beginMasked() {
    // The last shapes of the mask must be drawn while it still counts as being shaped; afterwards
    // they would appear on the screen.
    flush();
    clipping_.beginMasked();
    clippingChanged();
}

void GlRenderer::endMasked() {
    // Draws the remaining content while the mask still clips it.
    flush();
    clipping_.endMasked();
    clippingChanged();
}

void GlRenderer::setScissor(std::optional<Rect> area) {
    flush();
    clipping_.setScissor(area);
    clippingChanged();
}

}  // namespace engine

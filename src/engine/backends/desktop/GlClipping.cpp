/*
 * Turns the scissor and a stack of nested masks into GL scissor, stencil and colour-mask state.
 * beginMask opens a mask whose shape is drawn next, beginMasked switches to the content it clips,
 * and endMasked removes it, so the three must be called in that order and properly nested.
 * extendMask records where a shape was drawn, which lets beginMask clear little and reach rule out
 * what cannot show. apply derives the whole state from the stack.
 */
#include "engine/backends/desktop/GlClipping.h"

#include <GLES2/gl2.h>

#include <utility>

namespace engine {
namespace {

constexpr GLuint kAllBits = 0xff;

void scissorTo(const PixelRect& pixels) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(pixels.x, pixels.y, pixels.width, pixels.height);
}

}  // namespace

void GlClipping::beginFrame() {
    *this = {};
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void GlClipping::beginMask(float alphaThreshold, bool inverted, const Viewport& viewport) {
    // Done at the first mask of a frame, so a frame without masks skips this clear.
    if (!std::exchange(stencilIsDefined_, true)) {
        // Depth shares its words with the stencil, and filling whole words is the quick way.
        glDisable(GL_SCISSOR_TEST);
        glStencilMask(kAllBits);
        glClear(GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    const std::size_t depth = masks_.size();
    if (depth < kStencilBits && drawnOn_[depth]) {
        // The old area is taken out, so the new mask starts with none. One pixel is added on each
        // side for edges that rounding cut off: x 10 and width 30 become 9 and 32.
        const PixelRect stale = viewport.toPixels(*std::exchange(drawnOn_[depth], std::nullopt));
        scissorTo({stale.x - 1, stale.y - 1, stale.width + 2, stale.height + 2});
        glStencilMask(1u << depth);
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    masks_.push_back({alphaThreshold, inverted});
}

void GlClipping::beginMasked() {
    masks_.back().shaping = false;
}

void GlClipping::endMasked() {
    masks_.pop_back();
}

// Finished masks may lie above the one being shaped; they clip its shape, so the search steps over
// them.
int GlClipping::shapingDepth() const {
    int depth = static_cast<int>(masks_.size()) - 1;
    while (depth >= 0 && !masks_[depth].shaping) --depth;
    return depth;
}

std::optional<float> GlClipping::shapingThreshold() const {
    const int depth = shapingDepth();
    return depth < 0 ? std::nullopt : std::optional(masks_[depth].alphaThreshold);
}

void GlClipping::extendMask(const Rect& bounds) {
    const int depth = shapingDepth();
    if (depth < 0 || depth >= kStencilBits) return;
    drawnOn_[depth] = drawnOn_[depth].value_or(bounds).unionWith(bounds);
}

Rect GlClipping::reach(const Viewport& viewport) const {
    Rect area = viewport.scene().intersection(scissor_.value_or(viewport.scene()));
    for (int depth = 0; depth < usableDepth(); ++depth) {
        const Mask& mask = masks_[depth];
        // An inverted mask shows what lies outside its shape and so sets no bound. A finished mask
        // that nothing was drawn on leaves an empty area.
        if (!mask.shaping && !mask.inverted) area = area.intersection(drawnOn_[depth].value_or(Rect{}));
    }
    return area;
}

void GlClipping::apply(const Viewport& viewport) const {
    if (scissor_ || !masks_.empty()) {
        scissorTo(viewport.toPixels(reach(viewport)));
    } else {
        glDisable(GL_SCISSOR_TEST);
    }

    const int shaping = shapingDepth();
    const GLboolean seen = shaping < 0;
    glColorMask(seen, seen, seen, seen);
    if (masks_.empty()) {
        glDisable(GL_STENCIL_TEST);
        return;
    }

    // GL_REPLACE stores the reference value, so `wanted` also carries the written bit, while
    // `tested` leaves it out of the comparison. With a normal mask at depth 0 and an inverted one
    // at depth 1, visible drawing tests 3 and wants 1: the first bit set, the second clear.
    const GLuint written = shaping >= 0 && shaping < kStencilBits ? 1u << shaping : 0;
    GLuint tested = 0;
    GLuint wanted = written;
    for (int depth = shaping + 1; depth < usableDepth(); ++depth) {
        tested |= 1u << depth;
        if (!masks_[depth].inverted) wanted |= 1u << depth;
    }
    glEnable(GL_STENCIL_TEST);
    glStencilMask(written);
    glStencilFunc(tested ? GL_EQUAL : GL_ALWAYS, static_cast<GLint>(wanted), tested);
    glStencilOp(GL_KEEP, GL_KEEP, written ? GL_REPLACE : GL_KEEP);
}

}  // namespace engine

#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/backends/desktop/Viewport.h"

namespace engine {

/// The scissor and the nested masks. Each depth of nesting owns one bit of the stencil buffer, and only the part
/// of that bit which the last mask drew on is cleared for the next.
class GlClipping {
public:
    void beginFrame();

    void beginMask(float alphaThreshold, bool inverted, const Viewport& viewport);
    void beginMasked();
    void endMasked();
    /// The threshold of the mask that is being shaped; nothing while drawing is meant to be seen.
    std::optional<float> shapingThreshold() const;
    /// Notes that the mask being shaped covers this part of the world.
    void extendMask(const Rect& bounds);

    void setScissor(std::optional<Rect> area) { scissor_ = area; }
    std::optional<Rect> scissor() const { return scissor_; }

    /// The part of the world outside which nothing can show.
    Rect reach(const Viewport& viewport) const;
    /// Sets the GL state for the next draw call.
    void apply(const Viewport& viewport) const;

private:
    /// Masks nested deeper than this do not clip.
    static constexpr int kStencilBits = 8;

    struct Mask {
        float alphaThreshold;
        bool inverted;
        bool shaping = true;
    };

    /// The innermost mask that is still being shaped, or -1.
    int shapingDepth() const;
    int usableDepth() const { return std::min(static_cast<int>(masks_.size()), kStencilBits); }

    std::vector<Mask> masks_;
    std::array<std::optional<Rect>, kStencilBits> drawnOn_;
    bool stencilIsDefined_ = false;
    std::optional<Rect> scissor_;
};

}  // namespace engine

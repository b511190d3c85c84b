#pragma once

#include <string>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/ShadedNode.h"

namespace engine {

/// The margins of a frame that do not stretch, in points from the edges of its untrimmed size.
struct Insets {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    /// The same fraction of the width and of the height on each side.
    static constexpr Insets fractionOf(Size size, float fraction) {
        return {size.width * fraction, size.width * fraction, size.height * fraction, size.height * fraction};
    }
};

/// A frame that stretches to the node's size between its insets. It starts at the frame's own size with
/// insets of a third, anchored at its centre, and passes its opacity on to its children.
class NineSlice : public ShadedNode {
public:
    static NineSlice* fromFrame(const std::string& name);
    static NineSlice* fromFrame(const std::string& name, Insets insets, Size size);
    NineSlice();

    /// False when the frame is missing.
    bool setFrame(const std::string& name);
    bool setFrame(SpriteFrame* frame);
    SpriteFrame* frame() const { return frame_; }
    const Insets& insets() const { return insets_; }
    void setInsets(Insets insets) { insets_ = insets; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    RefPtr<SpriteFrame> frame_;
    Insets insets_;
};

}  // namespace engine

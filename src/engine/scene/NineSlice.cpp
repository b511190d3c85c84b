/*
 * Draws a frame as up to nine quads, so that its corners keep their size while the rest stretches.
 * bandsOf cuts each axis into three bands, and draw pairs every row with every column. Setting a
 * frame resets the size and the insets, so custom ones must be set after it.
 */
#include "engine/scene/NineSlice.h"

#include <array>

namespace engine {
namespace {

/// A stretch of the frame along one axis, and where it is drawn.
struct Band {
    float source = 0, sourceLength = 0;
    float target = 0, targetLength = 0;
};

/// The three bands of one axis, cut down to the part between `first` and `last` that the trimmed frame has.
std::array<Band, 3> bandsOf(float frameLength, float lowCap, float highCap, float length, float first, float last) {
    // The high cap gets only what the low cap leaves, so the middle band is never negative.
    lowCap = std::clamp(lowCap, 0.0f, frameLength);
    highCap = std::clamp(highCap, 0.0f, frameLength - lowCap);
    // Caps that do not fit shrink together: 10 and 10 in a length of 10 are drawn as 5 and 5.
    const float squeeze = lowCap + highCap > length ? length / (lowCap + highCap) : 1;
    const std::array<float, 4> from{0, lowCap, frameLength - highCap, frameLength};
    // A frame of 30 with caps of 10, drawn 50 long, is cut at 0, 10, 20, 30 in `from` and at 0,
    // 10, 40, 50 in `to`.
    const std::array<float, 4> to{0, lowCap * squeeze, length - highCap * squeeze, length};

    std::array<Band, 3> bands;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const float low = std::max(from[i], first);
        const float high = std::min(from[i + 1], last);
        if (high < low) continue;
        // Where the caps meet, the middle has no source length. Its single line is spread over the
        // gap, which also avoids dividing by 0.
        if (from[i + 1] == from[i]) {
            bands[i] = {low, 0, to[i], to[i + 1] - to[i]};
            continue;
        }
        const float stretch = (to[i + 1] - to[i]) / (from[i + 1] - from[i]);
        // If the picture starts at 4 in that frame of 30, the low band runs from 4 to 10 in both
        // source and target.
        bands[i] = {low, high - low, to[i] + (low - from[i]) * stretch, (high - low) * stretch};
    }
    return bands;
}

}  // namespace

NineSlice::NineSlice() {
    setAnchor(kAnchorCenter);
    setCascadeOpacity(true);
}

NineSlice* NineSlice::fromFrame(const std::string& name) {
    auto* slice = make<NineSlice>();
    slice->setFrame(name);
    return slice;
}

NineSlice* NineSlice::fromFrame(const std::string& name, Insets insets, Size size) {
    NineSlice* slice = fromFrame(name);
    slice->setInsets(insets);
    slice->setSize(size);
    return slice;
}

bool NineSlice::setFrame(const std::string& name) {
    return setFrame(frameCache().get(name));
}

bool NineSlice::setFrame(SpriteFrame* frame) {
    frame_ = frame;
    // The size and insets stay as they were, and draw does nothing without a frame.
    if (!frame_) return false;
    setSize(frame_->size());
    insets_ = Insets::fractionOf(size(), 1.0f / 3);
    return true;
}

void NineSlice::draw(Renderer& renderer, const DrawState& state) {
    if (!frame_ || size().isEmpty()) return;
    const Rect& picture = frame_->rect();
    const Size whole = frame_->size();
    const auto columns = bandsOf(whole.width, insets_.left, insets_.right, width(), picture.minX(), picture.maxX());
    const auto rows = bandsOf(whole.height, insets_.bottom, insets_.top, height(), picture.minY(), picture.maxY());

    std::array<Quad, 9> quads;
    std::size_t count = 0;
    for (const Band& row : rows) {
        for (const Band& column : columns) {
            const Rect target{column.target, row.target, column.targetLength, row.targetLength};
            if (target.size.isEmpty()) continue;
            const Rect source{column.source, row.source, column.sourceLength, row.sourceLength};
            quads[count++] = frame_->quad(source, target, state.toWorld, drawColor(state));
        }
    }
    renderer.drawQuads(material(frame_->texture()), {quads.data(), count});
}

}  // namespace engine

#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

/// One picture in a texture, with its clear edges trimmed away. Sizes are in points.
class SpriteFrame : public Ref {
public:
    /// `pixels` is the trimmed picture in the texture and `corner` its place in the untrimmed one, both
    /// measured in pixels from the top left.
    SpriteFrame(std::string name, Texture* texture, Rect pixels, Vec2 corner, Size untrimmedPixels);
    static SpriteFrame* ofWholeTexture(Texture* texture);

    const std::string& name() const { return name_; }
    Texture* texture() const { return texture_; }
    /// The untrimmed size, which is the size of a sprite that shows the frame.
    Size size() const { return size_; }
    /// The trimmed picture inside the untrimmed one, from its bottom left.
    const Rect& rect() const { return rect_; }
    /// From the centre of the untrimmed picture to the centre of the trimmed one.
    Vec2 offset() const { return rect_.center() - size_.center(); }

    /// The quad that shows the part `source` of the picture, which lies inside `rect`, at `target`.
    Quad quad(const Rect& source, const Rect& target, const Transform& toWorld, Color4 color) const;

private:
    Vec2 texCoordAt(Vec2 point) const;

    std::string name_;
    RefPtr<Texture> texture_;
    Size size_;
    Rect rect_;
    Vec2 texOrigin_;
    Vec2 texPerPoint_;
};

using FrameList = std::vector<RefPtr<SpriteFrame>>;

/// The frames of a sheet's property list, whose image goes into the texture cache.
FrameList loadSheet(const std::string& plistFile);

/// The frames of every loaded sheet, by name.
class SpriteFrameCache {
public:
    void addSheet(const std::string& plistFile);
    void removeSheet(const std::string& plistFile);

    /// Null, and reported as missing, when no loaded sheet has it.
    SpriteFrame* get(const std::string& name) const;
    bool contains(const std::string& name) const { return frames_.contains(name); }

private:
    std::unordered_map<std::string, RefPtr<SpriteFrame>> frames_;
    std::map<std::string, FrameList> sheets_;
};

SpriteFrameCache& frameCache();

/// A frame's untrimmed size; zero when it is missing.
Size frameSize(const std::string& name);
/// `prefix` followed by the number, written with at least `digits` digits.
std::string numberedName(const std::string& prefix, int number, int digits = 2);
/// The frames numbered `first` to `last`, counting down when `last` is the smaller. Missing ones are left out.
FrameList numberedFrames(const std::string& prefix, int first, int last, int digits = 2);
FrameList namedFrames(const std::vector<std::string>& names);

}  // namespace engine

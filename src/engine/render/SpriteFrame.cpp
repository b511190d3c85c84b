/*
 * Cuts pictures out of texture sheets and turns them into quads. The constructor converts a
 * frame's place from pixels, counted down from the top left, into points counted up from the
 * bottom left, and prepares the factors that texCoordAt uses for each corner. The cache keeps
 * frames by sheet and by name; frameSize and the functions that make frame lists from names look
 * them up there.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/io/PropertyList.h"

namespace engine {

SpriteFrame::SpriteFrame(std::string name, Texture* texture, Rect pixels, Vec2 corner, Size untrimmedPixels)
    : name_(std::move(name)), texture_(texture) {
    const float density = director().contentScaleFactor();
    const Size sheet = texture->pixelSize();
    size_ = untrimmedPixels / density;
    // Flips y: a picture 20 pixels high, 10 below the top of an untrimmed 50, has 50 - 10 - 20 =
    // 20 pixels beneath it, or 10 points at a density of 2.
    rect_ = {Vec2{corner.x, untrimmedPixels.height - corner.y - pixels.size.height} / density, pixels.size / density};
    texOrigin_ = {pixels.minX() / sheet.width, pixels.maxY() / sheet.height};
    // At a density of 2, one point spans 2 / 256 of a sheet 256 pixels wide. The y factor is
    // negative because points count upward and texture coordinates downward, which is also why the
    // origin above takes maxY.
    texPerPoint_ = {density / sheet.width, -density / sheet.height};
}

SpriteFrame* SpriteFrame::ofWholeTexture(Texture* texture) {
    return make<SpriteFrame>("", texture, Rect{{}, texture->pixelSize()}, Vec2{}, texture->pixelSize());
}

Vec2 SpriteFrame::texCoordAt(Vec2 point) const {
    const Vec2 inside = point - rect_.origin;
    return texOrigin_ + Vec2{inside.x * texPerPoint_.x, inside.y * texPerPoint_.y};
}

Quad SpriteFrame::quad(const Rect& source, const Rect& target, const Transform& toWorld, Color4 color) const {
    // The same fractions apply to both rectangles, so the source is stretched to fill the target.
    const auto corner = [&](float x, float y) {
        return Vertex{toWorld.apply(target.origin + target.size.at(x, y)),
                      texCoordAt(source.origin + source.size.at(x, y)), color};
    };
    return {corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)};
}

FrameList loadSheet(const std::string& plistFile) {
    const PropertyList sheet = PropertyList::load(plistFile);
    if (sheet["texture"].isEmpty()) {
        reportMissingAsset("file", plistFile);
        return {};
    }
    // The image is named relative to the list's folder: "a/b.plist" gives "a/". Without a slash,
    // npos + 1 wraps to 0 and the prefix is empty.
    Texture* texture = textureCache().load(plistFile.substr(0, plistFile.rfind('/') + 1) + sheet["texture"].text());
    if (!texture) return {};

    FrameList frames;
    for (const PropertyList& entry : sheet["frames"].entries()) {
        const auto number = [&entry](const char* key) { return entry[key].number(); };
        const Rect pixels{number("x"), number("y"), number("width"), number("height")};
        frames.emplace_back(new SpriteFrame(entry.key(), texture, pixels, {number("left"), number("top")},
                                            {number("sourceWidth"), number("sourceHeight")}));
    }
    return frames;
}

void SpriteFrameCache::addSheet(const std::string& plistFile) {
    if (sheets_.contains(plistFile)) return;
    // The list is stored even when loading failed, so the sheet is not read again until
    // removeSheet. A frame replaces an earlier one of the same name.
    for (SpriteFrame* frame : sheets_[plistFile] = loadSheet(plistFile)) frames_[frame->name()] = frame;
}

void SpriteFrameCache::removeSheet(const std::string& plistFile) {
    const auto sheet = sheets_.find(plistFile);
    if (sheet == sheets_.end()) return;
    // The names must go before the sheet, whose list supplies them.
    for (const SpriteFrame* frame : sheet->second) frames_.erase(frame->name());
    sheets_.erase(sheet);
}

SpriteFrame* SpriteFrameCache::get(const std::string& name) const {
    const auto found = frames_.find(name);
    if (found != frames_.end()) return found->second;
    reportMissingAsset("frame", name);
    return nullptr;
}

SpriteFrameCache& frameCache() {
    static auto* cache = new SpriteFrameCache;
    return *cache;
}

Size frameSize(const std::string& name) {
    const SpriteFrame* frame = frameCache().get(name);
    return frame ? frame->size() : Size{};
}

std::string numberedName(const std::string& prefix, int number, int digits) {
    const std::string figure = std::to_string(number);
    // 7 with two digits gives "07", and 123 stays "123": the maximum keeps the count of zeros from
    // going negative.
    return prefix + std::string(std::max(digits - static_cast<int>(figure.size()), 0), '0') + figure;
}

FrameList numberedFrames(const std::string& prefix, int first, int last, int digits) {
    std::vector<std::string> names;
    const int step = last < first ? -1 : 1;
    // Ends one step past `last` so that it is included: 3 to 1 gives 3, 2, 1, and equal ends give
    // one name.
    for (int number = first; number != last + step; number += step)
        names.push_back(numberedName(prefix, number, digits));
    return namedFrames(names);
}

FrameList namedFrames(const std::vector<std::string>& names) {
    FrameList frames;
    for (const std::string& name : names) {
        if (SpriteFrame* frame = frameCache().get(name)) frames.emplace_back(frame);
    }
    return frames;
}

}  // namespace engine

#pragma once

#include <map>
#include <string>
#include <unordered_map>

#include "engine/render/SpriteFrame.h"

namespace engine {

/// One letter of a font. Lengths are in points.
struct Glyph {
    /// A picture and the way from the pen, at the top of the line, to its bottom left corner.
    struct Picture {
        RefPtr<SpriteFrame> frame;
        Vec2 offset;
    };

    /// Without a frame for a blank.
    Picture face;
    /// Only in a TrueType font with an outline.
    Picture outline;
    float advance = 0;
};

/// The letters that a label is set in. Fonts are loaded once and shared.
class Font : public Ref {
public:
    /// Null, and reported as missing, when the file is absent or damaged.
    static Font* bitmap(const std::string& file);
    static Font* trueType(const std::string& file, float size, float outlineWidth = 0);

    float lineHeight() const { return lineHeight_; }
    /// Null, and reported as missing, for a letter that the font lacks.
    const Glyph* glyph(char32_t letter);
    float kerning(char32_t left, char32_t right) const;
    /// The same font with an outline, where it can have one.
    virtual Font* withOutline(float /*width*/) { return this; }

protected:
    explicit Font(std::string file) : file_(std::move(file)) {}
    /// The chance to add a letter that is not among the glyphs yet.
    virtual void prepare(char32_t /*letter*/) {}

    std::string file_;
    float lineHeight_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::map<std::pair<char32_t, char32_t>, float> kernings_;
};

}  // namespace engine

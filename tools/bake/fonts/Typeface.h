#pragma once

#include <memory>
#include <string>

struct stbtt_fontinfo;

namespace bake {

/// The outlines and measures of an OpenType font, in units of which `kEm` make an em, with y pointing down.
class Typeface {
public:
    static constexpr double kEm = 100;

    /// Throws when the file is not a font.
    explicit Typeface(const std::string& path);
    ~Typeface();

    /// The letter as SVG path data. Throws when the font lacks it.
    std::string outline(char32_t letter) const;
    double advance(char32_t letter) const;
    double kerning(char32_t first, char32_t second) const;
    double capitalHeight() const;

private:
    int glyphOf(char32_t letter) const;

    std::string bytes_;
    std::unique_ptr<stbtt_fontinfo> font_;
    double scale_ = 0;
};

}  // namespace bake

/*
 * Reads a font description line by line and cuts the letters from its page images. The first word
 * of a line decides what it sets, and a page line must precede the char lines that use it. Pixels
 * become points through the content scale factor. Font::bitmap keeps one font for each file name.
 */
#include <charconv>
#include <sstream>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/io/Files.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

/// One line of a font file: a word, then key=value pairs.
struct FontLine {
    std::string text;

    std::string_view value(const std::string& key) const {
        // The space and the equals sign make the key match whole: "x" is found neither in
        // "xoffset=" nor in "max=".
        const std::size_t at = text.find(" " + key + "=");
        if (at == std::string::npos) return {};
        const std::string_view rest = std::string_view(text).substr(at + key.size() + 2);
        return rest.starts_with('"') ? rest.substr(1, rest.find('"', 1) - 1) : rest.substr(0, rest.find(' '));
    }

    template <class Number = float>
    Number number(const std::string& key) const {
        const std::string_view digits = value(key);
        Number result = 0;
        // On failure from_chars leaves the result at 0. It also accepts "inf" and "nan", hence the
        // check that follows.
        std::from_chars(digits.data(), digits.data() + digits.size(), result);
        return std::isfinite(result) ? result : 0;
    }
};

/// A font whose letters are cut from one image.
class BitmapFont final : public Font {
public:
    explicit BitmapFont(const std::string& file) : Font(file) {
        const float density = director().contentScaleFactor();
        std::istringstream lines(files().read(file).value_or(""));
        Texture* page = nullptr;
        for (FontLine line; std::getline(lines, line.text);) {
            if (line.text.starts_with("common ")) {
                lineHeight_ = line.number("lineHeight") / density;
            } else if (line.text.starts_with("page ")) {
                page = textureCache().load(file.substr(0, file.rfind('/') + 1).append(line.value("file")));
            } else if (line.text.starts_with("char ") && page) {
                glyphs_[line.number<unsigned>("id")] = readGlyph(line, page, density);
            } else if (line.text.starts_with("kerning ")) {
                kernings_[{line.number<unsigned>("first"), line.number<unsigned>("second")}] =
                    line.number("amount") / density;
            }
        }
    }

    bool isUsable() const { return lineHeight_ > 0 && !glyphs_.empty(); }

private:
    static Glyph readGlyph(const FontLine& line, Texture* page, float density) {
        const Rect pixels{line.number("x"), line.number("y"), line.number("width"), line.number("height")};
        Glyph glyph{.advance = line.number("xadvance") / density};
        // A letter without pixels, such as a space, keeps its advance but gets no face.
        if (!pixels.size.isEmpty()) {
            // yoffset counts downwards, so the lower edge is negative: an offset of 4 and a height
            // of 20 give -24, or -12 at density 2.
            glyph.face = {new SpriteFrame("", page, pixels, {}, pixels.size),
                          Vec2{line.number("xoffset"), -line.number("yoffset") - pixels.size.height} / density};
        }
        return glyph;
    }
};

}  // namespace

Font* Font::bitmap(const std::string& file) {
    static auto* loaded = new std::map<std::string, RefPtr<BitmapFont>>;
    RefPtr<BitmapFont>& font = (*loaded)[file];
    // An unusable font is kept too, so its file is not read again, though each call reports it.
    if (!font) font = new BitmapFont(file);
    if (font->isUsable()) return font;
    reportMissingAsset("font", file);
    return nullptr;
}

}  // namespace engine

/*
 * Renders the letters of TrueType fonts with FreeType. Font::trueType hands out one shared font
 * for each file, size and outline width. When Font::glyph misses a letter it calls prepare, which
 * loads it into the face's glyph slot; renderLoadedGlyph works on a copy of that slot, once for
 * the face and once more for an outline. Sizes are multiplied by density_ on the way into
 * FreeType, and toPoints divides it out again.
 */
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H

#include <tuple>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/io/Files.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

// FreeType counts in 64ths of a pixel.
constexpr float kSubpixels = 64;

FT_Library freeType() {
    static FT_Library library = [] {
        FT_Library started = nullptr;
        FT_Init_FreeType(&started);
        return started;
    }();
    return library;
}

/// White with the bitmap's coverage, inside a clear border of one pixel.
Image imageOf(const FT_Bitmap& bitmap) {
    Image image{.width = static_cast<int>(bitmap.width) + 2, .height = static_cast<int>(bitmap.rows) + 2};
    image.pixels.resize(std::size_t{4} * image.width * image.height);
    for (unsigned y = 0; y < bitmap.rows; ++y) {
        for (unsigned x = 0; x < bitmap.width; ++x) {
            // All four channels take the coverage, so the white is already multiplied by its
            // alpha.
            std::fill_n(&image.pixels[4 * ((y + 1) * image.width + x + 1)], 4, bitmap.buffer[y * bitmap.pitch + x]);
        }
    }
    return image;
}

/// A face at one size. The game sets only a few short texts this way, so each letter is rendered into a
/// texture of its own when it is first needed.
class TrueTypeFont final : public Font {
public:
    TrueTypeFont(const std::string& file, float size, float outlineWidth)
        : Font(file), size_(size), outlineWidth_(outlineWidth), density_(director().contentScaleFactor()) {
        // A failure here or below leaves lineHeight_ at 0, which is what isUsable tests.
        if (FT_New_Face(freeType(), files().fullPath(file).c_str(), 0, &face_) != 0) return;
        // With no resolution given FreeType assumes 72 dpi, where a point is a pixel: size 20 at
        // density 2 asks for 2560 units, or 40 pixels.
        if (FT_Set_Char_Size(face_, 0, std::lround(size * density_ * kSubpixels), 0, 0) != 0) return;
        ascent_ = toPoints(face_->size->metrics.ascender) + outlineWidth;
        // The descender is negative, so subtracting it adds: 18 above the baseline, 5 below and an
        // outline of 2 make 20 + 5 + 2 = 27.
        lineHeight_ = ascent_ - toPoints(face_->size->metrics.descender) + outlineWidth;
    }
    ~TrueTypeFont() override { FT_Done_Face(face_); }

    bool isUsable() const { return lineHeight_ > 0; }
    Font* withOutline(float width) override { return trueType(file_, size_, width); }

private:
    float toPoints(FT_Pos subpixels) const { return static_cast<float>(subpixels) / kSubpixels / density_; }

    void prepare(char32_t letter) override {
        const FT_UInt index = FT_Get_Char_Index(face_, letter);
        // Index 0 means that the face has no such letter. Storing nothing lets Font::glyph report
        // it.
        if (index == 0 || FT_Load_Glyph(face_, index, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) return;
        glyphs_[letter] = {.face = renderLoadedGlyph(0),
                           .outline = outlineWidth_ > 0 ? renderLoadedGlyph(outlineWidth_) : Glyph::Picture{},
                           .advance = toPoints(face_->glyph->advance.x) + outlineWidth_};
    }

    Glyph::Picture renderLoadedGlyph(float grownBy) const {
        FT_Glyph shape = nullptr;
        if (FT_Get_Glyph(face_->glyph, &shape) != 0) return {};
        if (FT_Stroker stroker = nullptr; grownBy > 0 && FT_Stroker_New(freeType(), &stroker) == 0) {
            FT_Stroker_Set(stroker, std::lround(grownBy * density_ * kSubpixels), FT_STROKER_LINECAP_ROUND,
                           FT_STROKER_LINEJOIN_ROUND, 0);
            // The outer border encloses the whole letter, so this picture is a fattened letter to
            // lie beneath the face.
            FT_Glyph_StrokeBorder(&shape, stroker, /*inside=*/false, /*destroy=*/true);
            FT_Stroker_Done(stroker);
        }
        Glyph::Picture picture;
        if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
            const auto* rendered = reinterpret_cast<FT_BitmapGlyph>(shape);
            const Image image = imageOf(rendered->bitmap);
            // With left 3, top 20 and 22 rows the image is 24 high, and its corner lies at (2, -3)
            // pixels from the origin on the baseline.
            const Vec2 fromBaseline = Vec2{rendered->left - 1, rendered->top + 1 - image.height} / density_;
            picture = {SpriteFrame::ofWholeTexture(make<Texture>(image)),
                       fromBaseline + Vec2{outlineWidth_ / 2, -ascent_}};
        }
        FT_Done_Glyph(shape);
        return picture;
    }

    FT_Face face_ = nullptr;
    float size_;
    float outlineWidth_;
    float density_;
    float ascent_ = 0;
};

}  // namespace

Font* Font::trueType(const std::string& file, float size, float outlineWidth) {
    static auto* loaded = new std::map<std::tuple<std::string, float, float>, RefPtr<TrueTypeFont>>;
    RefPtr<TrueTypeFont>& font = (*loaded)[{file, size, outlineWidth}];
    // An unusable font is kept as well, so a bad file is not opened again, though each request
    // reports it.
    if (!font) font = new TrueTypeFont(file, size, outlineWidth);
    if (font->isUsable()) return font;
    reportMissingAsset("font", file);
    return nullptr;
}

}  // namespace engine

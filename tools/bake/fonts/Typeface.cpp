/*
 * Reads a font file through stb_truetype and gives out its outlines and measures, scaled from the
 * font's own units to an em of kEm. Each query goes through glyphOf, so a letter that the face
 * lacks throws instead of drawing a placeholder.
 */
#include "bake/fonts/Typeface.h"

#include <stb_truetype.h>

#include <span>
#include <stdexcept>

#include "bake/core/Files.h"
#include "bake/core/Text.h"

namespace bake {

Typeface::Typeface(const std::string& path) : bytes_(readFile(path)), font_(std::make_unique<stbtt_fontinfo>()) {
    // stb_truetype keeps this pointer and copies nothing, so bytes_ must stay unchanged as long as
    // font_ is used.
    const auto* data = reinterpret_cast<const unsigned char*>(bytes_.data());
    // A plain font starts at offset 0. Other data gives -1 and a font collection a later offset,
    // so both are refused.
    if (stbtt_GetFontOffsetForIndex(data, 0) != 0 || !stbtt_InitFont(font_.get(), data, 0)) {
        throw std::runtime_error(path + " is not a font");
    }
    // With 2048 font units to the em the scale is 100/2048, and 1024 units become 50.
    scale_ = stbtt_ScaleForMappingEmToPixels(font_.get(), kEm);
}

// Defined here because unique_ptr needs the complete stbtt_fontinfo to delete it.
Typeface::~Typeface() = default;

int Typeface::glyphOf(char32_t letter) const {
    const int glyph = stbtt_FindGlyphIndex(font_.get(), static_cast<int>(letter));
    // Index 0 is the font's glyph for missing characters.
    if (glyph == 0) throw std::runtime_error("the face has no character " + std::to_string(letter));
    return glyph;
}

std::string Typeface::outline(char32_t letter) const {
    const auto point = [this](int x, int y) {
        // Fonts count y upwards and SVG downwards, hence the sign.
        return formatNumber(x * scale_) + "," + formatNumber(-y * scale_) + " ";
    };
    stbtt_vertex* vertices = nullptr;
    const int count = stbtt_GetGlyphShape(font_.get(), glyphOf(letter), &vertices);
    std::string path;
    for (const stbtt_vertex& vertex : std::span(vertices, count)) {
        switch (vertex.type) {
            // A move starts a new contour, so the one before it is closed first; the last is
            // closed at the end.
            case STBTT_vmove: path += path.empty() ? "M" : "ZM"; break;
            case STBTT_vline: path += "L"; break;
            case STBTT_vcurve: path += "Q" + point(vertex.cx, vertex.cy); break;
            case STBTT_vcubic: path += "C" + point(vertex.cx, vertex.cy) + point(vertex.cx1, vertex.cy1); break;
        }
        // Control points come before the end point, as SVG expects.
        path += point(vertex.x, vertex.y);
    }
    stbtt_FreeShape(font_.get(), vertices);
    // Stays empty for letters such as the space, by which FontBaker knows a blank.
    return path.empty() ? path : path + "Z";
}

double Typeface::advance(char32_t letter) const {
    int width = 0;
    stbtt_GetGlyphHMetrics(font_.get(), glyphOf(letter), &width, nullptr);
    return width * scale_;
}

double Typeface::kerning(char32_t first, char32_t second) const {
    return stbtt_GetGlyphKernAdvance(font_.get(), glyphOf(first), glyphOf(second)) * scale_;
}

double Typeface::capitalHeight() const {
    int top = 0;
    stbtt_GetGlyphBox(font_.get(), glyphOf(U'H'), nullptr, nullptr, nullptr, &top);
    return top * scale_;
}

}  // namespace bake

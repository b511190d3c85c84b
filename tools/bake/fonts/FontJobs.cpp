/*
 * Turns each font of the catalogue into a job that makes a bitmap font: one picture with all
 * letters and a text that says where each lies. FontBaker paints the letters through the font's
 * style template, packs them onto a page, and then writes the description from the placements and
 * the measures of the typeface. Letters, cutouts and placements are tied together by their index
 * in letters_, so these must keep the same order. Typeface units become pixels through the font's
 * size.
 */
#include "bake/fonts/FontJobs.h"

#include <cmath>

#include "bake/art/Packing.h"
#include "bake/art/Svg.h"
#include "bake/core/Files.h"
#include "bake/core/Text.h"
#include "bake/fonts/Typeface.h"

namespace bake {
namespace {

/// A label is scaled to make one line as high as it asks, so a generous line would only shrink its letters.
constexpr double kLineHeightInEms = 1.15;
/// Wide enough for mipmaps.
constexpr int kBorder = 3;
/// Each letter is painted on a square of this many ems, with its pen position at these places.
constexpr int kCanvasInEms = 3;
// The pen stands one em from the left and two from the top, which leaves room around the letter
// for the effects of its style.
constexpr int kPenXInEms = 1;
constexpr int kPenYInEms = 2;

constexpr char32_t kNoBreakSpace = 0xa0;

/// Printable ASCII and Latin-1, and the punctuation and currency sign that texts and prices need beyond them.
std::u32string repertoire() {
    // The control characters between "~" and the no-break space are left out. A face must have
    // every letter listed here, because Typeface throws for one it lacks.
    std::u32string letters;
    for (char32_t letter = U' '; letter <= U'~'; ++letter) letters += letter;
    for (char32_t letter = kNoBreakSpace; letter <= U'ÿ'; ++letter) letters += letter;
    return letters + U"–—‘’“”•…€";
}

// Each pair brings its own leading space, so the result can follow a tag directly: x 3 and y 5
// give " x=3 y=5".
std::string fields(std::initializer_list<std::pair<const char*, long>> values) {
    std::string text;
    for (const auto& [key, value] : values) text += std::string(" ") + key + "=" + std::to_string(value);
    return text;
}

std::string facePath(const Entry& font) {
    // The face is named relative to the source file that declares the font.
    const Value* face = findField(font.parameters, "face");
    if (!face) throw std::runtime_error("a font needs a face");
    return pathBeside(font.file, face->text());
}

/// Paints every letter of one font with its style, and describes the page in the usual text form.
class FontBaker {
public:
    FontBaker(Project& project, const Entry& font)
        : project_(project), font_(font), face_(facePath(font)), size_(std::lround(font.numberOr("size", 48))) {}

    FileSet bake() const {
        // Painted in the order of letters_, since characters() uses one index for both lists.
        std::vector<Cutout> glyphs;
        for (const char32_t letter : letters_) glyphs.emplace_back(paint(letter));
        const std::vector<Sheet> pages = packSheets(glyphs, kBorder, SheetHeight::PowerOfTwo);
        // The description names a single page, so a second one could not be referred to.
        if (pages.size() > 1) throw std::runtime_error("the font overflows its one page");
        const Sheet& page = pages.front();
        return {{font_.name + ".fnt", header(page) + characters(page, glyphs) + kernings()},
                {font_.name + ".png", page.picture.toPng()}};
    }

private:
    // At size 48, 50 units of a 100-unit em make 24 pixels.
    double pixels(double units) const { return units * size_ / Typeface::kEm; }
    long lineHeight() const { return std::lround(size_ * kLineHeightInEms); }
    long baseline() const {
        // Centres the capitals on the "middle" share of the line. With size 48, a line of 55 and
        // capitals 70 units high, this is 27.5 + 16.8, rounded to 44.
        return std::lround(font_.numberOr("middle", 0.5) * lineHeight() + pixels(face_.capitalHeight()) / 2);
    }

    Picture paint(char32_t letter) const {
        // A copy, so that the glyph of one letter does not stay behind in the parameters of the
        // next.
        Entry style = font_;
        style.parameters.emplace_back("glyph", face_.outline(letter));
        const std::string side = std::to_string(kCanvasInEms * size_);
        // At size 48 the canvas is 144 pixels for 300 units. The view box starts at -100, -200,
        // which puts the pen at pixel 48, 96.
        const Value viewBox = List{-kPenXInEms * Typeface::kEm, -kPenYInEms * Typeface::kEm,
                                   kCanvasInEms * Typeface::kEm, kCanvasInEms * Typeface::kEm};
        return Svg("<svg width='" + side + "' height='" + side + "' viewBox='" + viewBox.toString() + "'>" +
                   style.expand(project_.templates) + "</svg>")
            .render();
    }

    std::string header(const Sheet& page) const {
        // The description refers to the picture by its bare name, so both files must stay in the
        // same folder.
        const std::string name = fileNameOf(font_.name);
        return "info face=\"" + name + "\"" + fields({{"size", size_}}) + "\ncommon" +
               fields({{"lineHeight", lineHeight()},
                       {"base", baseline()},
                       {"scaleW", page.picture.width()},
                       {"scaleH", page.picture.height()},
                       {"pages", 1}}) +
               "\npage id=0 file=\"" + name + ".png\"\n";
    }

    std::string characters(const Sheet& page, const std::vector<Cutout>& glyphs) const {
        std::string lines = "chars" + fields({{"count", std::ssize(glyphs)}}) + "\n";
        for (const auto& [index, x, y] : page.placements) {
            const char32_t letter = letters_[index];
            const Box& box = glyphs[index].kept;
            // A letter without an outline, such as the space, gets no area on the page but still
            // moves the pen by its advance.
            const bool blank = face_.outline(letter).empty();
            // Tracking is added after scaling, so it is given in pixels.
            const double advance = pixels(face_.advance(letter)) + font_.numberOr("tracking", 0);
            // Offsets undo the pen's place on the canvas. At size 48 with the baseline at 44, a
            // box at 50, 62 gets the offsets 2 and 10.
            lines += "char" +
                     fields({{"id", letter},
                             {"x", x},
                             {"y", y},
                             {"width", blank ? 0 : box.width},
                             {"height", blank ? 0 : box.height},
                             {"xoffset", blank ? 0 : box.x - kPenXInEms * size_},
                             {"yoffset", blank ? 0 : box.y - kPenYInEms * size_ + baseline()},
                             {"xadvance", std::lround(advance)},
                             {"page", 0}}) +
                     "\n";
        }
        return lines;
    }

    std::string kernings() const {
        std::string lines;
        // The count stands ahead of the lines, so these are gathered first.
        long count = 0;
        for (const char32_t first : letters_) {
            for (const char32_t second : letters_) {
                // Pairs that round to nothing are dropped: at size 48, -1 unit is -0.48 pixels and
                // vanishes, while -4 units become -2 pixels.
                const long amount = std::lround(pixels(face_.kerning(first, second)));
                if (amount == 0) continue;
                lines += "kerning" + fields({{"first", first}, {"second", second}, {"amount", amount}}) + "\n";
                ++count;
            }
        }
        return "kernings" + fields({{"count", count}}) + "\n" + lines;
    }

    Project& project_;
    // Refers to the catalogue's entry, which must outlive the baker.
    const Entry& font_;
    const Typeface face_;
    const long size_;
    const std::u32string letters_ = repertoire();
};

}  // namespace

std::vector<Job> fontJobs(Project& project, const Catalogue& catalogue) {
    std::vector<Job> jobs;
    for (const Entry& font : catalogue.fonts) {
        // The face is read while jobs are listed, because its digest belongs in the recipe: a
        // changed font file must bring a new bake even when the catalogue stays the same.
        const std::string faceDigest = font.blame([&] { return digestOf(readFile(facePath(font))); });
        jobs.push_back({"font " + font.name, font.recipe(project.templates) + faceDigest,
                        [&project, &font] { return font.blame([&] { return FontBaker(project, font).bake(); }); }});
    }
    return jobs;
}

}  // namespace bake

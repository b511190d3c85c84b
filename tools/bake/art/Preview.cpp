/*
 * Shows or lists the drawings that match some patterns, without baking them into sheets. Both
 * public functions select entries from the manifests and run their work on them through collect,
 * in parallel but with results in the order of selection. For a contact sheet, each drawing is
 * first painted on a surface of its own, because its size must be known before arrange can give it
 * a position. The finished tiles are then drawn one after another on a single canvas. A failed
 * entry leaves a default result, which either function must tolerate.
 */
#include "bake/art/Preview.h"

#include <fnmatch.h>

#include <algorithm>
#include <cmath>

#include "bake/art/Manifest.h"
#include "bake/art/Svg.h"
#include "bake/core/Files.h"
#include "bake/core/Parallel.h"

namespace bake {
namespace {

constexpr int kGap = 8;
constexpr int kCaptionHeight = 16;
constexpr double kCaptionSize = 11;
// An estimate that spares measuring the text: 10 letters take about 67 pixels.
constexpr double kCaptionLetterWidth = 0.61 * kCaptionSize;
constexpr int kNarrowestSheet = 1400;

struct Selected {
    std::string group;
    Entry entry;
};

// A pattern that matches a group or atlas selects all its entries; otherwise each entry is matched
// by its own name. Without flags, fnmatch lets a star match slashes too. Entries are copied
// because the catalogue ends with this function. One that stands in several groups appears once
// for each.
std::vector<Selected> select(Project& project, const Patterns& patterns) {
    const auto matches = [&](const std::string& name) {
        return patterns.empty() || std::ranges::any_of(patterns, [&](const std::string& pattern) {
                   return fnmatch(pattern.c_str(), name.c_str(), 0) == 0 ||
                          fnmatch(pattern.c_str(), fileNameOf(name).c_str(), 0) == 0;
               });
    };
    std::vector<Selected> selected;
    const auto consider = [&](const std::string& group, const Entries& entries) {
        for (const Entry& entry : entries) {
            if (matches(group) || matches(entry.name)) selected.push_back({group, entry});
        }
    };
    const Catalogue catalogue = readManifests(project);
    for (const auto& [group, frames] : catalogue.groups) consider(group, frames);
    for (const auto& [atlas, frames] : catalogue.atlases) consider(atlas, frames);
    consider("(image)", catalogue.images);
    return selected;
}

/// Runs the work on each selected entry in parallel; a failure costs only that entry's result.
template <class Work>
auto collect(Project& project, const std::vector<Selected>& selected, Work work) {
    // The type is worked out without running anything, so an empty selection is fine here. Since
    // the vector has its full size beforehand, each task writes only its own slot and needs no
    // lock.
    std::vector<decltype(work(selected.front()))> results(selected.size());
    parallelFor(selected.size(), [&](size_t index) {
        // The blame sits inside the attempt, so that the error already names the entry when it is
        // noted.
        project.problems.attempt(
            [&] { results[index] = selected[index].entry.blame([&] { return work(selected[index]); }); });
    });
    return results;
}

// The box starts with the size alone; arrange fills in the position. The outer sizes include the
// caption and a gap to the right and below, but none to the left or above.
struct Tile {
    std::string caption;
    std::shared_ptr<cairo_surface_t> surface;
    Box box;

    int outerWidth() const {
        return std::max(box.width, static_cast<int>(caption.size() * kCaptionLetterWidth)) + kGap;
    }
    int outerHeight() const { return box.height + kCaptionHeight + kGap; }
};

Tile paintTile(const std::string& caption, const Svg& svg) {
    Tile tile{caption,
              {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, svg.width(), svg.height()), cairo_surface_destroy},
              {0, 0, svg.width(), svg.height()}};
    const std::shared_ptr<cairo_t> canvas(cairo_create(tile.surface.get()), cairo_destroy);
    svg.draw(canvas.get());
    return tile;
}

/// Sets the tiles in rows, on a sheet that is roughly square when there are many, and returns its size.
Box arrange(std::vector<Tile>& tiles) {
    double area = 0;
    for (const Tile& tile : tiles) area += tile.outerWidth() * tile.outerHeight();
    // An area of 4,000,000 gives rows of 1.3 * 2000 = 2600 pixels. Small selections fall back to
    // the narrowest sheet.
    const double rowWidth = std::max<double>(kNarrowestSheet, 1.3 * std::sqrt(area));
    Box sheet;
    int x = kGap, y = kGap;
    for (Tile& tile : tiles) {
        // The first test lets a tile wider than a whole row stand alone instead of leaving an
        // empty row above it.
        if (x > kGap && x + tile.outerWidth() > rowWidth) {
            x = kGap;
            // The sheet's height so far is the bottom of the tallest tile in the rows above, gap
            // included. After a first row with one tile 50 high, that is 8 + 50 + 16 + 8 = 82.
            y = sheet.height;
        }
        tile.box.x = x;
        tile.box.y = y;
        x += tile.outerWidth();
        sheet.width = std::max(sheet.width, x);
        sheet.height = std::max(sheet.height, y + tile.outerHeight());
    }
    return sheet;
}

void drawTile(cairo_t* canvas, const Tile& tile, const Colour& ink) {
    const auto [x, y, width, height] = tile.box;
    // The faint tint shows how far the drawing's box reaches, even where the drawing is clear.
    cairo_set_source_rgba(canvas, ink.red, ink.green, ink.blue, 0.08);
    cairo_rectangle(canvas, x, y, width, height);
    cairo_fill(canvas);
    cairo_set_source_surface(canvas, tile.surface.get(), x, y);
    cairo_paint(canvas);
    cairo_set_source_rgb(canvas, ink.red, ink.green, ink.blue);
    // Cairo places text by its baseline, so the caption starts a letter's height below the box.
    cairo_move_to(canvas, x, y + height + kCaptionSize + 1);
    cairo_show_text(canvas, tile.caption.c_str());
}

}  // namespace

std::string previewSheet(Project& project, const Patterns& patterns, const PreviewStyle& style) {
    auto tiles = collect(project, select(project, patterns), [&](const Selected& item) {
        return paintTile(item.entry.name, Svg(item.entry.expand(project.templates), item.entry.zoom() * style.zoom));
    });
    // A failed entry has left a tile without a surface, which could be neither arranged nor drawn.
    std::erase_if(tiles, [](const Tile& tile) { return !tile.surface; });
    if (tiles.empty()) throw std::runtime_error("there is nothing to show");

    const Box sheet = arrange(tiles);
    const auto draw = [&](cairo_t* canvas) {
        cairo_set_source_rgb(canvas, style.backdrop.red, style.backdrop.green, style.backdrop.blue);
        cairo_paint(canvas);
        cairo_select_font_face(canvas, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(canvas, kCaptionSize);
        // Green weighs most in perceived brightness, so it alone picks the ink. The default
        // backdrop has 0.47 and gets white.
        for (const Tile& tile : tiles) drawTile(canvas, tile, style.backdrop.green > 0.6 ? kBlack : kWhite);
    };
    return Picture::paint(sheet.width, sheet.height, draw).toPng(Picture::Compression::Quick);
}

std::string listDrawings(Project& project, const Patterns& patterns) {
    const auto describe = [&](const Selected& item) {
        // Parsing happens only when the cache lacks this size. The prefix keeps the key apart from
        // other results cached under the same recipe.
        const std::string size = project.cache.bytes("size of " + item.entry.recipe(project.templates), [&] {
            const Svg svg(item.entry.expand(project.templates), item.entry.zoom());
            return std::to_string(svg.width()) + "x" + std::to_string(svg.height());
        });
        return item.entry.name + "\t" + item.group + "\t" + size + "\n";
    };
    std::string list;
    // A failed entry yields an empty string and so adds no line.
    for (const std::string& line : collect(project, select(project, patterns), describe)) list += line;
    return list;
}

}  // namespace bake

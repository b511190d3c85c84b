/*
 * Spreads cutouts over one or more sheets by packing whatever still waits, round after round. In
 * each round chooseSheet settles the size, and the packer leaves its result in the rectangles
 * themselves: a position and a was_packed flag. packSheets then pastes the packed pictures,
 * records their placements and drops them from the waiting list. Another packing attempt
 * overwrites those results, so they must be used before the next round.
 */
#include "bake/art/Packing.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <stdexcept>

namespace bake {
namespace {

constexpr int kSmallestSheetSide = 32;
/// Sheets of the same size can take over each other's texture, so heights come in steps.
constexpr int kRowStep = 128;

// One node for each column lets the packer work with exact widths instead of rounding them up. The
// result is true only when every rectangle found a place.
bool packInto(std::vector<stbrp_rect>& rectangles, int width, int height) {
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, height, nodes.data(), width);
    return stbrp_pack_rects(&context, rectangles.data(), static_cast<int>(rectangles.size()));
}

/// Packs into the smallest sheet that holds all the rectangles, or else into the largest, and gives its size.
std::pair<int, int> chooseSheet(std::vector<stbrp_rect>& rectangles) {
    for (int side = kSmallestSheetSide; side <= kLargestSheetSide; side *= 2) {
        // Areas never shrink along the way: 32x16, 16x32, 32x32, then 64x32 and so on. The first
        // fit is therefore the smallest on offer.
        for (const auto& [width, height] : {std::pair{side, side / 2}, {side / 2, side}, {side, side}}) {
            if (packInto(rectangles, width, height)) return {width, height};
        }
    }
    return {kLargestSheetSide, kLargestSheetSide};
}

// Rounds the lowest used edge up to a whole step: 130 rows give 257 / 128 * 128 = 256.
int rowsInUse(const std::vector<stbrp_rect>& rectangles) {
    int rows = 1;
    for (const stbrp_rect& rectangle : rectangles) {
        if (rectangle.was_packed) rows = std::max(rows, rectangle.y + rectangle.h);
    }
    return (rows + kRowStep - 1) / kRowStep * kRowStep;
}

}  // namespace

std::vector<Sheet> packSheets(const std::vector<Cutout>& cutouts, int border, SheetHeight height) {
    std::vector<stbrp_rect> waiting;
    waiting.reserve(cutouts.size());
    for (const Cutout& cutout : cutouts) {
        // The id keeps the cutout's index, since positions in the waiting list shift once packed
        // ones are erased.
        waiting.push_back({.id = static_cast<int>(waiting.size()),
                           .w = cutout.kept.width + 2 * border,
                           .h = cutout.kept.height + 2 * border});
    }
    std::vector<Sheet> sheets;
    while (!waiting.empty()) {
        const auto [columns, rows] = chooseSheet(waiting);
        // The rounded height can exceed a small sheet, so a 64-row sheet stays at 64, not 128.
        Sheet& sheet = sheets.emplace_back(
            Sheet{{columns, height == SheetHeight::Trimmed ? std::min(rowsInUse(waiting), rows) : rows}});
        for (const stbrp_rect& rectangle : waiting) {
            if (!rectangle.was_packed) continue;
            const Placement place{static_cast<size_t>(rectangle.id), rectangle.x + border, rectangle.y + border};
            const Cutout& cutout = cutouts[place.index];
            sheet.picture.paste(cutout.picture, cutout.kept, place.x, place.y, border);
            sheet.placements.push_back(place);
        }
        // Without this the list would never shrink and the loop would not end.
        if (sheet.placements.empty()) throw std::runtime_error("a picture is too large for any sheet");
        std::erase_if(waiting, [](const stbrp_rect& rectangle) { return rectangle.was_packed; });
    }
    return sheets;
}

}  // namespace bake

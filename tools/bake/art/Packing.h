#pragma once

#include <vector>

#include "bake/art/Picture.h"

namespace bake {

inline constexpr int kLargestSheetSide = 2048;

/// One picture to be packed, and the part of it that is kept.
struct Cutout {
    Cutout() = default;
    explicit Cutout(Picture whole) : picture(std::move(whole)), kept(picture.inkedBox()) {}

    Picture picture;
    Box kept;
};

struct Placement {
    /// The cutout's place in the list that was packed.
    size_t index;
    int x;
    int y;
};

struct Sheet {
    Picture picture;
    std::vector<Placement> placements;
};

/// A sheet's width is always a power of two. Mipmaps need such a height too; otherwise unused rows only cost memory.
enum class SheetHeight { PowerOfTwo, Trimmed };

/// Packs the cutouts into as few and as small sheets as it can. The outermost pixels of each are repeated `border`
/// times. Throws when one is too large for any sheet.
std::vector<Sheet> packSheets(const std::vector<Cutout>& cutouts, int border, SheetHeight height);

}  // namespace bake

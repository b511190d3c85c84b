#pragma once

#include <vector>

#include "model/data/LevelLayout.h"
#include "play/board/rules/GridShape.h"

/// The cells of one gear. The first, at the bottom left, is its head.
using GearCells = std::vector<int>;

struct HiddenGears {
    std::vector<GearCells> placed;
    /// False when the grass has no room for every gear of the layout.
    bool complete = true;
};

/// Hides what a layout puts on its grass cells (gears, contents, layers and goop) at random places under the grass.
/// What does not fit is left out. Gives the gears, whose heads it has entered in the layout.
HiddenGears scatterUnderGrass(GridShape shape, std::vector<CellDescription>& layout);

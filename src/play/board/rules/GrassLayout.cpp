/*
 * Deals out anew what lies under a layout's grass, changing the layout in place. The grass cells
 * are first emptied into lists. Gears go back first because they need whole square blocks, and the
 * cells they leave are shared out among the rest. Goop draws from its own copy of those cells, so
 * it can share a cell with a content or a layer, while contents and layers use up one common list.
 */
#include "play/board/rules/GrassLayout.h"

#include <algorithm>
#include <utility>

#include "engine/core/Random.h"
#include "engine/core/Services.h"

namespace {

using engine::rng;
using Layout = std::vector<CellDescription>;

/// Gears are placed at random, and an early one may take the room of a later one; then all start again.
constexpr int kGearRounds = 2000;

/// What the grass cells of a layout held.
struct Hidden {
    // In ascending order, which the binary search in placeGears depends on.
    std::vector<int> grassCells;
    int bigGears = 0;
    int smallGears = 0;
    std::vector<CellDescription> contents;
    std::vector<BlockerType> layers;
    std::vector<JellyType> goops;

    int gearCount() const { return bigGears + smallGears; }
};

Hidden emptyGrassCells(Layout& layout) {
    Hidden hidden;
    for (int index = 0; index < std::ssize(layout); ++index) {
        CellDescription& cell = layout[index];
        if (!cell.grass) continue;

        hidden.grassCells.push_back(index);
        switch (cell.contentKind) {
            case ContentKind::Gear: ++hidden.bigGears; break;
            case ContentKind::SecondGear: ++hidden.smallGears; break;
            case ContentKind::Standard:
            case ContentKind::Empty: break;
            // The whole cell is copied, because a burger's size has to travel with its content.
            default: hidden.contents.push_back(cell);
        }
        // A grass cell that was empty becomes a standard one too, and is not remembered.
        cell.contentKind = ContentKind::Standard;
        if (cell.blocker != BlockerType::None) hidden.layers.push_back(std::exchange(cell.blocker, BlockerType::None));
        if (cell.jelly != JellyType::None) hidden.goops.push_back(std::exchange(cell.jelly, JellyType::None));
    }
    return hidden;
}

/// Beyond the board's edge the block holds kNoCell.
GearCells gearBlock(GridShape shape, int head, int size) {
    // Row by row from the head: for size 2 that is the head, the cell to its right, the one above
    // the head and the one above right.
    GearCells block;
    for (int i = 0; i < size * size; ++i) block.push_back(shape.offset(head, i % size, i / size));
    return block;
}

/// Places up to `count` gears of one size on the free cells, which are in order, and takes their cells.
void placeGears(GridShape shape, int count, int size, std::vector<int>& free, std::vector<GearCells>& gears) {
    // Erasing keeps `free` in order, so the search stays valid from gear to gear. kNoCell is not
    // among the free cells, so a block that crosses the edge is refused.
    const auto isFree = [&](int cell) { return std::ranges::binary_search(free, cell); };
    for (int i = 0; i < count; ++i) {
        std::vector<int> heads;
        for (int head : free) {
            if (std::ranges::all_of(gearBlock(shape, head, size), isFree)) heads.push_back(head);
        }
        // Stopping early leaves `gears` short, which is how hideGears knows to try another round.
        if (heads.empty()) return;

        gears.push_back(gearBlock(shape, rng().pick(heads), size));
        for (int cell : gears.back()) std::erase(free, cell);
    }
}

std::vector<GearCells> hideGears(GridShape shape, const Hidden& hidden, Layout& layout, std::vector<int>& free) {
    const int wanted = hidden.gearCount();
    std::vector<GearCells> gears;
    if (wanted == 0) return gears;

    // If no round places them all, the gears of the last round are kept.
    for (int round = 0; round < kGearRounds && std::ssize(gears) < wanted; ++round) {
        gears.clear();
        free = hidden.grassCells;
        // Big gears go first, as they fit in fewer places than small ones.
        placeGears(shape, hidden.bigGears, 3, free, gears);
        placeGears(shape, hidden.smallGears, 2, free, gears);
    }

    for (CellDescription& cell : layout) {
        const bool gear = cell.contentKind == ContentKind::Gear || cell.contentKind == ContentKind::SecondGear;
        if (gear) cell.contentKind = ContentKind::Standard;
    }
    for (const GearCells& gear : gears) {
        layout[gear.front()].contentKind = gear.size() == 3 * 3 ? ContentKind::Gear : ContentKind::SecondGear;
    }
    return gears;
}

// The list must not be empty. Callers shuffle it beforehand, so the last cell is a random one.
int takeLast(std::vector<int>& cells) {
    const int cell = cells.back();
    cells.pop_back();
    return cell;
}

/// A cactus or bug in the bottom row would leave the board at once.
int takeCellFor(ContentKind content, GridShape shape, std::vector<int>& cells) {
    if (cells.empty()) return kNoCell;
    if (content != ContentKind::Cactus && content != ContentKind::Bug) return takeLast(cells);

    // The list is shuffled, so the first cell above the bottom row is a random choice. If just
    // bottom cells are left, the content is dropped and those cells stay free for others.
    const auto found = std::ranges::find_if(cells, [&](int cell) { return shape.row(cell) > 0; });
    if (found == cells.end()) return kNoCell;
    const int cell = *found;
    cells.erase(found);
    return cell;
}

}  // namespace

HiddenGears scatterUnderGrass(GridShape shape, Layout& layout) {
    const Hidden hidden = emptyGrassCells(layout);
    std::vector<int> free = hidden.grassCells;
    const std::vector<GearCells> gears = hideGears(shape, hidden, layout, free);

    // Copied before contents and layers take cells from `free`, so goop can still use any cell
    // without a gear.
    std::vector<int> forGoop = free;
    rng().shuffle(forGoop);
    for (JellyType goop : hidden.goops) {
        if (!forGoop.empty()) layout[takeLast(forGoop)].jelly = goop;
    }

    rng().shuffle(free);
    for (const CellDescription& content : hidden.contents) {
        const int cell = takeCellFor(content.contentKind, shape, free);
        if (cell == kNoCell) continue;
        layout[cell].contentKind = content.contentKind;
        layout[cell].burgerSize = content.burgerSize;
    }
    // Layers get the cells that the contents left, so a layer does not land on a content placed
    // above.
    for (BlockerType layer : hidden.layers) {
        if (!free.empty()) layout[takeLast(free)].blocker = layer;
    }
    return {gears, std::ssize(gears) == hidden.gearCount()};
}

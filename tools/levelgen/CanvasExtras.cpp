// The elements that a shape does not place itself: each finds its own room on the board.

#include <algorithm>
#include <cctype>
#include <set>

#include "levelgen/Canvas.h"

namespace {

// This and the dirt item are compared with a cell's whole item, so a cell that has gained anything
// else no longer counts.
constexpr char kGrass[] = "#";
constexpr char kDirt[] = "y0";
constexpr int kShortestDrop = 5;
constexpr int kShortestBelt = 5;
constexpr int kLeastLoopSide = 4;

/// In the order of a wall item's digits.
enum Side { kTop, kRight, kBottom, kLeft };

bool isField(char part) {
    return part == 'f' || std::isupper(part);
}

/// The track piece of a clockwise loop.
const char* loopPiece(bool left, bool right, bool top, bool bottom) {
    // Expects a cell on the rim. Corners are settled by the top and bottom rows, so what is left
    // is a side: "T4" goes up on the left and "T5" down on the right.
    if (top) return left ? "T1" : right ? "T3" : "T2";
    if (bottom) return left ? "T6" : right ? "T8" : "T7";
    return left ? "T4" : "T5";
}

}  // namespace

void Canvas::markColumns(const std::function<Cell(int column)>& endOf, const std::string& letter) {
    const auto suits = [&](int column) {
        const auto cellsInColumn = std::ranges::count_if(shape_.rows, [&](auto& row) { return row[column] != '_'; });
        // The length is tested first, which also makes sure that `endOf` finds a playable cell, as
        // its search has no other end. The end cell may hold nothing but what lies spread over the
        // field.
        return cellsInColumn >= kShortestDrop && itemAt(endOf(column)).find_first_not_of("jpU") == std::string::npos;
    };
    std::set<int> columns;
    // Starts at or next to the middle and moves out by one or two columns, leaving out the
    // outermost. With width 9, a start at 3 and a step of 2, it tries 3 and 1 and their mirrors 5
    // and 7.
    for (int column = (width() - 1) / 2 - random_.below(2); column > 0; column -= 1 + random_.below(2)) {
        if (suits(column) && suits(mirrored(column))) columns.insert({column, mirrored(column)});
    }
    // The middle column is its own mirror and counts once, so it is not enough alone.
    if (columns.size() < 2) throw Misfit();
    for (const int column : columns) itemAt(endOf(column)) += letter;
}

void Canvas::addDroppers(const std::string& letter) {
    const auto topOf = [&](int column) {
        Cell cell{column, 0};
        while (!isPlayable(cell)) ++cell.row;
        return cell;
    };
    markColumns(topOf, letter);
}

void Canvas::addBubbles() {
    const auto bottomOf = [&](int column) {
        Cell cell{column, height() - 1};
        while (!isPlayable(cell)) --cell.row;
        return cell;
    };
    markColumns(bottomOf, "q");
}

std::vector<Canvas::Cell> Canvas::claimBlocks(const std::string& item, int blockWidth, int blockHeight, int most) {
    std::vector<Cell> corners = cells();
    random_.shuffle(corners);
    std::set<std::pair<int, int>> taken;
    std::vector<Cell> claimed;
    const auto claim = [&](Cell corner) {
        std::set<std::pair<int, int>> block;
        for (int i = 0; i < blockWidth * blockHeight; ++i) {
            const Cell cell{corner.column - i % blockWidth, corner.row + i / blockWidth};
            // A place off the board counts as a hole, so the first test stops before the item is
            // looked up.
            if (!isPlayable(cell) || itemAt(cell) != item || taken.contains({cell.column, cell.row})) return;
            block.insert({cell.column, cell.row});
        }
        // Cells are marked as taken only once the whole block fits, so a failed try leaves nothing
        // behind.
        taken.merge(block);
        claimed.push_back(corner);
    };
    for (const Cell corner : corners) {
        // Tested once for each pair, so the result can have one block more than `most`.
        if (std::ssize(claimed) >= most) break;
        claim(corner);
        // The mirrored block's right edge is its corner. With width 9, a block on columns 2 and 3
        // has corner 3; its mirror covers 5 and 6, so its corner is 5 + 2 - 1 = 6.
        claim({mirrored(corner.column) + blockWidth - 1, corner.row});
    }
    return claimed;
}

/// The game scatters the gears anew at every start, so they must not fill the grass too tightly.
void Canvas::hideGears(int side, const std::string& letter) {
    const auto grass = std::ranges::count_if(cells(), [&](Cell cell) { return itemAt(cell) == kGrass; });
    // For side 2 and 40 cells of grass the limit is 40 / 8 = 5. With fewer than 8 it is 0, nothing
    // is claimed and the idea does not fit.
    const std::vector<Cell> gears = claimBlocks(kGrass, side, side, static_cast<int>(grass) / (2 * side * side));
    if (gears.empty()) throw Misfit();
    for (const Cell cell : gears) itemAt(cell) += letter;
}

void Canvas::buryBones() {
    const int length = 2 + random_.below(2);
    const auto [boneWidth, boneHeight] = random_.below(2) == 0 ? std::pair(length, 1) : std::pair(1, length);
    const std::vector<Cell> heads = claimBlocks(kDirt, boneWidth, boneHeight, 3 + random_.below(3));
    if (heads.size() < 2) throw Misfit();
    // Only the top-right cell names the bone, with its width and height: a flat bone of three
    // cells makes "y0n31" there. All bones on a board share one size and direction.
    for (const Cell head : heads) itemAt(head) += "n" + std::to_string(boneWidth) + std::to_string(boneHeight);
}

void Canvas::addWall(Cell cell, int side) {
    std::string& item = itemAt(cell);
    if (item.find('W') == std::string::npos) item += "W0000";
    // The digits stand for top, right, bottom and left. A right wall makes "W0100", and a left one
    // added later makes "W0101", so walls on the same cell share one item.
    item[item.find('W') + 1 + side] = '1';
}

/// Walls to the left and right of the field, where they do not keep pieces from falling.
void Canvas::addPens() {
    const bake::Board before = items_;
    for (const Cell cell : cells()) {
        for (const auto& [side, step] : {std::pair(kLeft, -1), {kRight, 1}}) {
            const Cell beside{cell.column + step, cell.row};
            // The neighbour has to be playable, so the field gets no wall where it borders a hole
            // or the board's edge.
            if (isField(partAt(cell)) && isPlayable(beside) && !isField(partAt(beside))) addWall(cell, side);
        }
    }
    if (items_ == before) throw Misfit();
}

/// A wall under each spot, on which its piece rests.
void Canvas::addShelves() {
    const bake::Board before = items_;
    for (const Cell cell : cells()) {
        // A spot in the bottom row or above a hole gets no shelf, since there is nothing to part
        // it from.
        const bool overPieces = isPlayable({cell.column, cell.row + 1});
        if (std::tolower(partAt(cell)) == 's' && overPieces) addWall(cell, kBottom);
    }
    if (items_ == before) throw Misfit();
}

bool Canvas::canCarryTrack(Cell cell) const {
    // Track letters are not in this list, so a cell that already has track is refused and belts
    // cannot cross.
    return isPlayable(cell) && itemAt(cell).find_first_not_of("jpUbBeu0123456") == std::string::npos;
}

/// Two or three rows that run in turn to the right and to the left.
void Canvas::addBelts() {
    int belts = 0;
    for (int row = 1 + random_.below(2); row < height() && belts < 3; ++row) {
        int first = width() / 2;
        while (canCarryTrack({first - 1, row}) && canCarryTrack({mirrored(first - 1), row})) --first;
        // Grown evenly from the middle, a belt has width - 2 * first cells: 9 - 4 = 5 just passes.
        // The middle cell is tested here because the loop above starts beside it when the width is
        // odd.
        if (width() - 2 * first < kShortestBelt || !canCarryTrack({width() / 2, row})) continue;
        for (int column = first; column <= mirrored(first); ++column) itemAt({column, row}) += belts % 2 ? "T7" : "T2";
        ++belts;
        // With the loop's own step, the next belt is tried two or three rows down, so at least one
        // row stays free between belts.
        row += 1 + random_.below(2);
    }
    if (belts < 2) throw Misfit();
}

void Canvas::addLoop() {
    const int left = random_.below(3);
    const int right = mirrored(left);
    const int top = 1 + random_.below(2);
    const int bottom = height() - 1 - random_.below(3);
    // With width 7 and `left` at 2, the loop would cover columns 2 to 4, which is too narrow.
    if (std::min(right - left, bottom - top) + 1 < kLeastLoopSide) throw Misfit();
    for (const Cell cell : cells()) {
        const auto [column, row] = cell;
        const bool within = column >= left && column <= right && row >= top && row <= bottom;
        if (!within || (column != left && column != right && row != top && row != bottom)) continue;
        // Cells before this one may already have their track, so a canvas that has thrown should
        // be given up.
        if (!canCarryTrack(cell)) throw Misfit();
        itemAt(cell) += loopPiece(column == left, column == right, row == top, row == bottom);
    }
}

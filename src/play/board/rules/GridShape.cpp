/*
 * Lists the cells near a given cell, leaving out what lies beyond the edge. The order of each list
 * comes from its loops.
 */
#include "play/board/rules/GridShape.h"

#include <algorithm>

std::vector<int> GridShape::neighbours(int cell) const {
    std::vector<int> found;
    for (Direction side : {Direction::Left, Direction::Right, Direction::Bottom, Direction::Top}) {
        if (const int neighbour = beside(cell, side); neighbour != kNoCell) found.push_back(neighbour);
    }
    return found;
}

std::vector<int> GridShape::outwardFrom(int cell, bool vertical) const {
    const Direction first = vertical ? Direction::Top : Direction::Left;
    std::vector<int> found;
    // Running into one edge does not end the loop, because the other side may go on.
    for (int steps = 1; steps < (vertical ? height : width); ++steps) {
        for (Direction side : {first, opposite(first)}) {
            if (const int other = beside(cell, side, steps); other != kNoCell) found.push_back(other);
        }
    }
    return found;
}

std::vector<int> GridShape::around(int cell, int columns, int rows) const {
    std::vector<int> found;
    // The range is cut to the board: from column 0 with `columns` 1, x runs from 0 to 1. rowCells
    // passes the full width and so gets the whole row.
    for (int x = std::max(column(cell) - columns, 0); x <= std::min(column(cell) + columns, width - 1); ++x) {
        for (int y = std::max(row(cell) - rows, 0); y <= std::min(row(cell) + rows, height - 1); ++y) {
            found.push_back(at(x, y));
        }
    }
    return found;
}

#pragma once

#include <vector>

#include "play/board/rules/GridShape.h"

inline constexpr int kFlavorCount = 6;

/// What matching needs to know of one cell.
struct CellView {
    /// For a piece that lines up with nothing, and for peanuts, which line up only with each other.
    static constexpr int kNoColour = -1;
    static constexpr int kPeanutColour = kFlavorCount;

    int colour = kNoColour;
    bool matchable = false;
    bool swappable = false;
    bool rainbow = false;
    bool bomb = false;
    /// A wall stands between this cell and that neighbour.
    bool wallAbove = false;
    bool wallToRight = false;
};

/// A board at one moment as plain data, on which matches and moves are searched.
struct BoardView : GridShape {
    std::vector<CellView> cells;

    /// Whether the cell exists and its piece can be part of a line of that colour.
    bool joins(int cell, int colour) const {
        return cell != kNoCell && colour != CellView::kNoColour && cells[cell].colour == colour &&
               cells[cell].matchable;
    }
};

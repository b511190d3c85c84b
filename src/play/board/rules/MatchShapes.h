#pragma once

#include <vector>

#include "play/board/rules/BoardView.h"

/// A group of pieces that match.
struct Match {
    enum class Shape {
        None,
        Three,
        /// A column of three that a row of three crosses. It is left to that row, and has no cells.
        CrossedColumn,
        FourInARow,
        FourInAColumn,
        Five,
    };

    Shape shape = Shape::None;
    /// The line from its left or lower end, then the pieces of a line that crosses it.
    std::vector<int> cells;
    /// Where a second line crosses, which earns a square bomb.
    int crossing = kNoCell;
};

/// The match whose line starts in the cell at this column and row, and runs right or else up.
Match findMatchAt(const BoardView& board, int column, int row);

#pragma once

#include <array>
#include <cstdlib>
#include <vector>

/// The sides of a cell, clockwise.
enum class Direction { Top, Right, Bottom, Left };

inline constexpr std::array kAllSides{Direction::Top, Direction::Right, Direction::Bottom, Direction::Left};

constexpr Direction opposite(Direction side) {
    return static_cast<Direction>((static_cast<int>(side) + 2) % 4);
}
constexpr int columnStep(Direction side) {
    return (side == Direction::Right) - (side == Direction::Left);
}
constexpr int rowStep(Direction side) {
    return (side == Direction::Top) - (side == Direction::Bottom);
}

inline constexpr int kNoCell = -1;

/// How a board's cells are numbered: row by row from the bottom left.
struct GridShape {
    int width = 0;
    int height = 0;

    int count() const { return width * height; }
    int column(int cell) const { return cell % width; }
    int row(int cell) const { return cell / width; }

    /// This and the two below give kNoCell beyond the edge.
    int at(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height ? y * width + x : kNoCell; }
    int offset(int cell, int columns, int rows) const { return at(column(cell) + columns, row(cell) + rows); }
    int beside(int cell, Direction side, int steps = 1) const {
        return offset(cell, columnStep(side) * steps, rowStep(side) * steps);
    }

    /// Rows plus columns between two cells.
    int distance(int a, int b) const { return std::abs(column(a) - column(b)) + std::abs(row(a) - row(b)); }

    /// Left, right, below and above, as far as they exist.
    std::vector<int> neighbours(int cell) const;
    /// The other cells of a cell's column or row, nearest first; above comes before below and left before right.
    std::vector<int> outwardFrom(int cell, bool vertical) const;
    /// The cells up to so many columns and rows away, the centre included: by columns, each from the bottom.
    std::vector<int> around(int cell, int columns, int rows) const;
    std::vector<int> rowCells(int y) const { return around(at(0, y), width, 0); }
};

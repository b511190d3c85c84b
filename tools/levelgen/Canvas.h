#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bake/levels/LevelSource.h"
#include "engine/core/Random.h"
#include "levelgen/Designs.h"

/// Thrown when an idea cannot be laid on a shape.
struct Misfit {};

/// A board in the making: a shape whose cells gather layout items. Rows count from the top. All that is added keeps
/// the left and right halves alike.
class Canvas {
public:
    struct Cell {
        int column = 0;
        int row = 0;
    };

    /// Gives the shape's field, barrier and spots the idea's items, with one of these colours for each "?".
    Canvas(const Shape& shape, const Idea& idea, const std::vector<int>& colours, engine::Random& random);

    /// Adds one of the extras that designs/ideas.txt lists.
    void addExtra(const std::string& name);

    bake::Board board() const;
    /// The cells whose pieces can be swapped at the start.
    int looseCells() const;

private:
    void addDroppers(const std::string& letter);
    void addBubbles();
    void hideGears(int side, const std::string& letter);
    void buryBones();
    void addPens();
    void addShelves();
    void addBelts();
    void addLoop();

    /// Adds an item to the end cells of a few columns, which are spread evenly about the middle.
    void markColumns(const std::function<Cell(int column)>& endOf, const std::string& letter);
    /// Takes blocks of cells with this item, without overlap and in mirrored pairs; gives each block's top-right cell.
    std::vector<Cell> claimBlocks(const std::string& item, int blockWidth, int blockHeight, int most);
    bool canCarryTrack(Cell cell) const;
    void addWall(Cell cell, int side);

    int width() const { return static_cast<int>(shape_.rows.front().size()); }
    int height() const { return static_cast<int>(shape_.rows.size()); }
    int mirrored(int column) const { return width() - 1 - column; }
    std::vector<Cell> cells() const;
    /// A hole for a place off the board.
    char partAt(Cell cell) const;
    bool isPlayable(Cell cell) const { return partAt(cell) != '_'; }
    std::string& itemAt(Cell cell) { return items_[cell.row][cell.column]; }
    const std::string& itemAt(Cell cell) const { return items_[cell.row][cell.column]; }

    const Shape& shape_;
    engine::Random& random_;
    bake::Board items_;
};

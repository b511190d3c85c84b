/*
 * Measures the run of one colour that starts in a given cell, names its shape and adds the pieces
 * of a line across it. findMatchAt makes a Matcher for the start cell's colour and tries the row
 * before the column. Nothing looks back to the left or below along the run, so a start in the
 * middle of a line yields just the rest of it.
 */
#include "play/board/rules/MatchShapes.h"

#include <algorithm>

namespace {

using enum Direction;

/// Looks for the pieces of one colour round a line.
class Matcher {
public:
    Matcher(const BoardView& board, int colour) : board_(board), colour_(colour) {}

    // Counts the start cell without testing it. Beyond the edge `at` gives kNoCell, which `joins`
    // refuses, and that ends the run.
    int runLength(int column, int row, Direction way) const {
        int length = 1;
        while (board_.joins(board_.at(column + columnStep(way) * length, row + rowStep(way) * length), colour_)) {
            ++length;
        }
        return length;
    }

    Match line(int start, Direction way, int length) const {
        Match match;
        for (int i = 0; i < length; ++i) match.cells.push_back(board_.beside(start, way, i));

        // Five or more is the strongest shape here, and no crossing is looked for.
        if (length >= 5) {
            match.shape = Match::Shape::Five;
        } else if (length == 4) {
            match.shape = way == Right ? Match::Shape::FourInARow : Match::Shape::FourInAColumn;
            addCrossingOfFour(match, way == Right ? Top : Right);
        } else if (way == Right) {
            match.shape = Match::Shape::Three;
            addCrossingOfThree(match);
        } else if (std::ranges::any_of(match.cells, [this](int cell) { return liesInRowOfThree(cell); })) {
            return {Match::Shape::CrossedColumn};
        } else {
            match.shape = Match::Shape::Three;
        }
        return match;
    }

private:
    bool oneAt(int cell, Direction side, int steps = 1) const {
        return board_.joins(board_.beside(cell, side, steps), colour_);
    }
    bool twoAt(int cell, Direction side) const { return oneAt(cell, side) && oneAt(cell, side, 2); }

    // The cell may be the left end, the right end or the middle of the row.
    bool liesInRowOfThree(int cell) const {
        return twoAt(cell, Right) || twoAt(cell, Left) || (oneAt(cell, Left) && oneAt(cell, Right));
    }

    /// Adds the two pieces on that side of a cell, if both have the colour.
    bool addArm(Match& match, int cell, Direction side) const {
        // With fewer than two pieces the match stays untouched, so callers can go on to try
        // another side.
        if (!twoAt(cell, side)) return false;
        match.cells.insert(match.cells.end(), {board_.beside(cell, side), board_.beside(cell, side, 2)});
        match.crossing = cell;
        return true;
    }

    // Goes along the row from the left and stops at the first crossed cell, so a match has one
    // crossing at most.
    void addCrossingOfThree(Match& match) const {
        for (int i = 0; i < 3; ++i) {
            const int cell = match.cells[i];
            for (Direction side : {Top, Bottom}) {
                if (!addArm(match, cell, side)) continue;
                // With two pieces above and one below, that one joins as well, and the match has
                // six cells.
                if (oneAt(cell, opposite(side))) match.cells.push_back(board_.beside(cell, opposite(side)));
                return;
            }
            if (oneAt(cell, Bottom) && oneAt(cell, Top)) {
                match.cells.insert(match.cells.end(), {board_.beside(cell, Bottom), board_.beside(cell, Top)});
                match.crossing = cell;
                return;
            }
        }
    }

    /// Only the two inner cells of a four can be crossed.
    void addCrossingOfFour(Match& match, Direction firstSide) const {
        for (Direction side : {firstSide, opposite(firstSide)}) {
            // The first side is tried at both inner cells before the opposite side is tried at
            // either.
            if (addArm(match, match.cells[1], side) || addArm(match, match.cells[2], side)) return;
        }
    }

    // Held by reference, so the board must outlive the matcher.
    const BoardView& board_;
    int colour_;
};

}  // namespace

Match findMatchAt(const BoardView& board, int column, int row) {
    // The column and row must lie on the board, as the result is used as an index unchecked.
    const int start = board.at(column, row);
    if (!board.cells[start].matchable) return {};

    const Matcher matcher(board, board.cells[start].colour);
    // With a run of 2 to the right and 4 upwards, the row is passed over and a four in a column
    // results.
    for (Direction way : {Right, Top}) {
        const int length = matcher.runLength(column, row, way);
        if (length >= 3) return matcher.line(start, way, length);
    }
    return {};
}

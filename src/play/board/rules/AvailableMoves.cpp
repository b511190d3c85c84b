/*
 * Finds the swaps that complete a line of three or bring specials together. Small windows slide
 * over the board, and each pattern names three cells of one colour, one of which still lies beside
 * its place in the line. Each hit goes to a callback whose answer ends or continues the search, so
 * firstMove and allMoves share one search and differ just in that answer. Lines are searched
 * before specials.
 */
#include "play/board/rules/AvailableMoves.h"

#include <algorithm>
#include <span>

namespace {

/// A cell of a window, from its bottom left.
struct Spot {
    int x;
    int y;
};

/// The piece at `line[mover]` completes a line of three when it is swapped into `gap`.
struct Pattern {
    std::array<Spot, 3> line;
    int mover;
    Spot gap;
};

/// The patterns that fit a window of one size.
struct Pass {
    int columns;
    int rows;
    std::span<const Pattern> patterns;
};

// In the first pattern the piece at (1, 1) moves left into (0, 1), and column 0 then holds the
// colour at heights 0, 1 and 2.
constexpr Pattern kSidewaysIntoColumn[]{
    {{{{0, 0}, {1, 1}, {0, 2}}}, 1, {0, 1}}, {{{{1, 0}, {0, 1}, {1, 2}}}, 1, {1, 1}},
    {{{{1, 0}, {1, 1}, {0, 2}}}, 2, {1, 2}}, {{{{0, 0}, {0, 1}, {1, 2}}}, 2, {0, 2}},
    {{{{1, 0}, {0, 1}, {0, 2}}}, 0, {0, 0}}, {{{{0, 0}, {1, 1}, {1, 2}}}, 0, {1, 0}},
};
constexpr Pattern kUpOrDownIntoRow[]{
    {{{{0, 0}, {1, 1}, {2, 0}}}, 1, {1, 0}}, {{{{0, 1}, {1, 0}, {2, 1}}}, 1, {1, 1}},
    {{{{0, 0}, {1, 1}, {2, 1}}}, 0, {0, 1}}, {{{{0, 1}, {1, 0}, {2, 0}}}, 0, {0, 0}},
    {{{{0, 0}, {1, 0}, {2, 1}}}, 2, {2, 0}}, {{{{0, 1}, {1, 1}, {2, 0}}}, 2, {2, 1}},
};
// The lone piece steps over the gap's edge: from (0, 0) into (0, 1), where it joins (0, 2) and (0,
// 3).
constexpr Pattern kAlongColumn[]{{{{{0, 0}, {0, 2}, {0, 3}}}, 0, {0, 1}}, {{{{0, 0}, {0, 1}, {0, 3}}}, 2, {0, 2}}};
constexpr Pattern kAlongRow[]{{{{{0, 0}, {1, 0}, {3, 0}}}, 2, {2, 0}}, {{{{0, 0}, {2, 0}, {3, 0}}}, 0, {1, 0}}};

constexpr Pass kPasses[]{
    {2, 3, kSidewaysIntoColumn}, {3, 2, kUpOrDownIntoRow}, {1, 4, kAlongColumn}, {4, 1, kAlongRow}};

bool canMove(const CellView& cell) {
    return cell.swappable && cell.matchable;
}

// A wall is stored with the lower or left cell of a pair, which has the smaller index. The two
// cells must be neighbours.
bool wallBetween(const BoardView& board, int a, int b) {
    const CellView& lower = board.cells[std::min(a, b)];
    return board.row(a) == board.row(b) ? lower.wallToRight : lower.wallAbove;
}

// The whole window must fit on the board from `origin`, as the cell numbers are computed without
// an edge check.
std::optional<Move> tryPattern(const BoardView& board, int origin, const Pattern& pattern) {
    const auto cellAt = [&](Spot spot) { return origin + spot.y * board.width + spot.x; };
    const std::array line{cellAt(pattern.line[0]), cellAt(pattern.line[1]), cellAt(pattern.line[2])};
    const int colour = board.cells[line[0]].colour;
    // The first cell is tested against its own colour as well, since its piece might not be
    // matchable.
    if (!board.joins(line[1], colour) || !board.joins(line[2], colour) || !board.joins(line[0], colour)) return {};

    const Move move{line[pattern.mover], cellAt(pattern.gap), line};
    // The piece in the gap has to give way, so it must be swappable too; its colour does not
    // matter.
    if (!board.cells[move.from].swappable || !board.cells[move.to].swappable) return {};
    if (wallBetween(board, move.from, move.to)) return {};
    return move;
}

// The searches hand each move to `found`, and stop with true as soon as that answers true.

bool searchLines(const BoardView& board, const Pass& pass, const auto& found) {
    // On a board 9 wide, a window of 4 columns starts at x 0 to 5. A board smaller than the window
    // gives no turns at all.
    for (int y = 0; y + pass.rows <= board.height; ++y) {
        for (int x = 0; x + pass.columns <= board.width; ++x) {
            for (const Pattern& pattern : pass.patterns) {
                const std::optional<Move> move = tryPattern(board, y * board.width + x, pattern);
                if (move && found(*move)) return true;
            }
        }
    }
    return false;
}

/// A rainbow can be swapped with any piece that matches, and a special with any other.
bool searchSpecials(const BoardView& board, Direction side, const auto& found) {
    for (int a = 0; a < board.count(); ++a) {
        // Looking to one side alone meets each pair once; the caller passes Right and then Top.
        const int b = board.beside(a, side);
        if (b == kNoCell || !canMove(board.cells[a]) || !canMove(board.cells[b]) || wallBetween(board, a, b)) continue;
        // Two rainbows side by side give two moves, one from each, unless `found` stops after the
        // first.
        if (board.cells[a].rainbow && found(Move{a, b, {a, kNoCell, kNoCell}})) return true;
        if (board.cells[b].rainbow && found(Move{b, a, {b, kNoCell, kNoCell}})) return true;
        if (board.cells[a].bomb && board.cells[b].bomb && found(Move{a, b, {a, b, kNoCell}})) return true;
    }
    return false;
}

void search(const BoardView& board, const auto& found) {
    if (std::ranges::any_of(kPasses, [&](const Pass& pass) { return searchLines(board, pass, found); })) return;
    if (!searchSpecials(board, Direction::Right, found)) searchSpecials(board, Direction::Top, found);
}

}  // namespace

std::optional<Move> firstMove(const BoardView& board) {
    std::optional<Move> first;
    search(board, [&](const Move& move) {
        first = move;
        return true;
    });
    return first;
}

std::vector<Move> allMoves(const BoardView& board) {
    std::vector<Move> moves;
    search(board, [&](const Move& move) {
        moves.push_back(move);
        return false;
    });
    return moves;
}

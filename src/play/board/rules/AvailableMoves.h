#pragma once

#include <optional>
#include <vector>

#include "play/board/rules/BoardView.h"

/// A swap that the board would accept.
struct Move {
    int from = kNoCell;
    int to = kNoCell;
    /// The pieces that a hint points at; unused places hold kNoCell.
    std::array<int, 3> hint{kNoCell, kNoCell, kNoCell};
};

std::optional<Move> firstMove(const BoardView& board);
/// A swap that makes several lines of three is listed once for each.
std::vector<Move> allMoves(const BoardView& board);

#pragma once

#include <vector>

#include "play/board/rules/AvailableMoves.h"
#include "support/bot/BoardSight.h"
#include "support/bot/Priorities.h"

struct Match;

/// Thinks one move through as a practised player would: its matches and blasts, what then falls straight down and
/// what that matches in turn. The pieces that would come in from above are unknown and match nothing.
class MoveOutlook {
public:
    static float worthOf(const Move& move, const BoardSight& sight, const Priorities& priorities);

private:
    MoveOutlook(const BoardSight& sight, const Priorities& priorities);

    void swap(const Move& swapped);
    void combine(int cell, int other);
    void findMatches(int preferredCell);
    void commit(const Match& match, int preferredCell);
    void blast(const std::vector<int>& cells);
    void blastColour(int colour, Gem::Type turnedInto);
    void fire(const SeenPiece& special, int cell);
    void destroy(int cell);
    bool chip(int cell);
    void disturb(int cell, int matchedFlavor);
    void clearSpread(int cell);

    bool dropPieces();
    void fillFromAbove(int cell);
    void collectArrivals();
    void move(int from, int to);
    void place(int cell, SeenPiece piece, CellView view);
    void vacate(int cell);
    bool isOpen(int cell) const;
    void gain(float amount) { worth += certainty * amount; }

    BoardSight board;
    const Priorities& priorities;
    /// The cells whose cover or element has been hit in this round.
    std::vector<bool> hit;
    bool changed = false;
    float certainty = 1;
    float worth = 0;
};

#pragma once

#include <vector>

#include "support/bot/BoardSight.h"

/// What each thing on a board is worth to a player who wants to meet the open goals. The unit is one piece of a
/// wanted colour.
class Priorities {
public:
    explicit Priorities(const BoardSight& sight);

    /// For destroying a piece, or for one hit on a burger, or for feeding a honeycomb.
    float ofPiece(const SeenPiece& piece) const;
    /// For having a special on the board; setting it off gives part of this up.
    float ofSpecial(Gem::Type special) const;
    /// For opening a chest, which turns a few pieces into its own colour.
    float ofChest(const SeenPiece& chest) const { return 0.2f + 2 * ofColour(chest.flavor); }
    /// For taking off a cell's grass or one layer of its piece.
    float ofCover(int cell) const { return covers[cell]; }
    /// For clearing a cell's topmost spread.
    float ofSpread(const SeenGround& ground) const;
    /// For each row that a cactus or a bug comes down.
    float ofDescent(const SeenPiece& piece) const;
    /// For stirring up the board at a cell, which matters most near what is still to be done.
    float ofStirring(int cell) const { return stirring[cell]; }

private:
    float ifOpen(int goal, float worth, float otherwise = 0) const { return goals[goal] > 0 ? worth : otherwise; }
    float ofColour(int flavor) const;
    float weighCover(const BoardSight& sight, int cell) const;
    bool isTarget(const BoardSight& sight, int cell) const;
    void weighStirring(const BoardSight& sight);

    GoalCounters goals;
    float anyPiece;
    std::vector<float> covers;
    std::vector<float> stirring;
};

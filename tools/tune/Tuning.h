#pragma once

#include "tune/Trials.h"

/// The moves that a level is given. One that aims at 100 percent gets some to spare, for beginners.
int movesFor(const Outcomes& scouted, int aim);

/// Star scores that nearly all, a third and a quarter of these winning scores reach, spread where needed
/// so that their marks on the score bar stand clear of each other.
std::array<int, 3> starsFor(std::vector<int> scores);

/// Of the wins that tuning played out, how many reached each star with the scores that it then set.
struct StarTally {
    long wins = 0;
    std::array<long, 3> reached{};

    void count(const std::array<int, 3>& stars, const std::vector<int>& scores);
};

/// Sets the moves and the star scores of the levels, and notes their win rates.
StarTally tuneLevels(Trials& trials, Levels& levels, Proofs& proofs);

/// Keeps each level's seed while it still wins, and otherwise looks for one that does. Returns the levels for
/// which there is none.
std::vector<LevelId> renewSeeds(Trials& trials, const Levels& levels, Proofs& proofs);

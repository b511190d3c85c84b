#pragma once

#include "autoplay/Arena.h"
#include "tune/LevelFiles.h"

/// The results of each level's runs by their seeds.
using Outcomes = std::map<int, RunResult>;
using Seeds = std::map<LevelId, std::vector<int>>;

/// Has the bot play levels straight from their sources, and reports every run that gets stuck or crashes.
class Trials {
public:
    /// No level should need more moves than this.
    static constexpr int kMostMoves = 50;

    explicit Trials(int jobs) : arena_(jobs) {}

    /// Plays each level with the seeds from 1 on and `kMostMoves`, and only until its goals are met. One such set of
    /// runs tells how the level would go with any smaller number of moves.
    std::map<LevelId, Outcomes> scout(const Levels& levels, int runs);

    /// Plays levels as they are, up to their results.
    std::map<LevelId, Outcomes> playOut(const Levels& levels, const Seeds& seeds);

    bool allCameToAnEnd() const { return allCameToAnEnd_; }

private:
    std::map<LevelId, Outcomes> play(const Levels& levels, const Seeds& seeds, Run pattern);

    Arena arena_;
    bool allCameToAnEnd_ = true;
};

/// The fewest moves with which this percentage of the scouted runs is won; above `kMostMoves` when none will do.
int movesToWin(const Outcomes& scouted, int percentage);

/*
 * Turns levels and seeds into one flat list of runs for the arena, then sorts the results back by
 * level and seed. Scouting and playing out share that path and differ only in the pattern that
 * their runs are copied from. The scouted results then tell how many moves a wanted win rate
 * takes.
 */
#include "tune/Trials.h"

#include <algorithm>
#include <cstdio>

std::map<LevelId, Outcomes> Trials::scout(const Levels& levels, int runs) {
    Seeds seeds;
    for (const auto& [id, level] : levels) {
        for (int seed = 1; seed <= runs; ++seed) seeds[id].push_back(seed);
    }
    return play(levels, seeds, {.moves = kMostMoves, .until = Bot::Until::Decision});
}

std::map<LevelId, Outcomes> Trials::playOut(const Levels& levels, const Seeds& seeds) {
    return play(levels, seeds, {});
}

std::map<LevelId, Outcomes> Trials::play(const Levels& levels, const Seeds& seeds, Run pattern) {
    std::vector<Run> runs;
    for (const auto& [id, seedsOfLevel] : seeds) {
        pattern.event = id.event;
        pattern.level = id.number;
        // Made once for each level; its runs share it through the copied pointer.
        pattern.draft = std::make_shared<LevelData>(levels.at(id).record(id));
        for (const int seed : seedsOfLevel) runs.emplace_back(pattern).seed = seed;
    }
    const std::vector<RunResult> results = arena_.play(runs);

    std::map<LevelId, Outcomes> outcomes;
    // Results are matched to runs by index alone.
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const LevelId id{runs[i].event, runs[i].level};
        outcomes[id][runs[i].seed] = results[i];
        if (results[i].cameToAnEnd()) continue;
        // Never set back, so it speaks for all plays of this object.
        allCameToAnEnd_ = false;
        std::fprintf(stderr, "%s %s with seed %d\n", id.name().c_str(), results[i].outcomeWord(), runs[i].seed);
    }
    return outcomes;
}

int movesToWin(const Outcomes& scouted, int percentage) {
    std::vector<int> needed;
    // A lost run counts as 51 moves and so sorts behind every win.
    for (const auto& [seed, run] : scouted) needed.push_back(run.won() ? run.movesUsed : Trials::kMostMoves + 1);
    std::ranges::sort(needed);
    // Rounds up: 92 percent of 40 runs is 36.8, so the 37th smallest count decides. No runs or 0
    // percent would make `at` throw.
    const std::size_t wins = (needed.size() * percentage + 99) / 100;
    return needed.at(wins - 1);
}

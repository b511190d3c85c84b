#include "tune/Tuning.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kTuningRuns = 40;
constexpr int kFewestMoves = 12;
constexpr int kSpareMoves = 12;
/// Star scores are multiples of this.
constexpr int kScoreStep = 50;
constexpr int kLastSeed = 60;

int roundedScore(int score) {
    return (score + kScoreStep / 2) / kScoreStep * kScoreStep;
}

/// The score that this share of new wins will stay below. The n sorted scores cut the range into n + 1 even parts.
int scoreAbove(double share, const std::vector<int>& sorted) {
    const long rank = std::lround(share * static_cast<double>(sorted.size() + 1));
    return roundedScore(sorted[std::clamp(rank, 1L, std::ssize(sorted)) - 1]);
}

}  // namespace

int movesFor(const Outcomes& scouted, int aim) {
    return std::clamp(movesToWin(scouted, aim) + (aim == 100 ? kSpareMoves : 0), kFewestMoves, Trials::kMostMoves);
}

std::array<int, 3> starsFor(std::vector<int> scores) {
    std::ranges::sort(scores);
    const int first = std::max(roundedScore(scores.front() * 2 / 3), kScoreStep);
    const int second = std::max(scoreAbove(1.0 / 2, scores), first + kScoreStep);
    const int third = std::max(scoreAbove(5.0 / 6, scores), second + kScoreStep);
    return {first, second, third};
}

void StarTally::count(const std::array<int, 3>& stars, const std::vector<int>& scores) {
    for (const int score : scores) {
        ++wins;
        for (std::size_t star = 0; star < stars.size(); ++star) reached[star] += score >= stars[star] ? 1 : 0;
    }
}

StarTally tuneLevels(Trials& trials, Levels& levels, Proofs& proofs) {
    StarTally tally;
    Seeds winners;
    for (const auto& [id, scouted] : trials.scout(levels, kTuningRuns)) {
        LevelSource& level = levels.at(id);
        level.moves = movesFor(scouted, level.aim);
        proofs[id] = {};
        for (const auto& [seed, run] : scouted) {
            if (run.won() && run.movesUsed <= level.moves) winners[id].push_back(seed);
        }
    }
    // The bonus at the end depends on the moves that are left, so the wins are played once more for their scores.
    for (const auto& [id, outcomes] : trials.playOut(levels, winners)) {
        std::vector<int> scores;
        for (const auto& [seed, run] : outcomes) {
            if (run.won()) scores.push_back(run.report.score);
        }
        if (!scores.empty()) levels.at(id).stars = starsFor(scores);
        tally.count(levels.at(id).stars, scores);
        proofs[id] = {winners.at(id).front(), static_cast<int>(100 * scores.size() / kTuningRuns)};
    }
    return tally;
}

std::vector<LevelId> renewSeeds(Trials& trials, const Levels& levels, Proofs& proofs) {
    Seeds open;
    for (const auto& [id, level] : levels) open[id] = {proofs[id].seed};
    for (int nextSeed = 1; !open.empty() && nextSeed <= kLastSeed; ++nextSeed) {
        for (const auto& [id, outcomes] : trials.playOut(levels, open)) {
            const auto& [seed, run] = *outcomes.begin();
            if (run.won()) {
                proofs[id].seed = seed;
                open.erase(id);
            } else {
                open[id] = {nextSeed};
            }
        }
    }
    std::vector<LevelId> unproven;
    for (const auto& [id, seeds] : open) unproven.push_back(id);
    return unproven;
}

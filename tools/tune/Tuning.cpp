#include "tune/Tuning.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "model/data/StarMarks.h"

namespace {

constexpr int kTuningRuns = 40;
constexpr int kFewestMoves = 12;
constexpr int kSpareMoves = 12;
/// Star scores are multiples of this.
constexpr int kScoreStep = 50;
constexpr int kLastSeed = 60;
/// The shares of wins that the second and third stars aim to be reached by. The wins of most levels score too much
/// alike for their marks to stand a clear gap apart at the scores of these shares, and spreading the stars apart
/// gives more wins the second star and fewer the third; so these aims lie far below a half and above a sixth, which
/// all levels together then come near. Where a level's wins spread wide, the third star stands as close above the
/// second as its mark allows.
constexpr double kSecondStarShare = 1.0 / 4;
constexpr double kThirdStarShare = 1.0 / 3;
/// The third star is the scarcer, so a share of wins that it misses counts this many times more than the second's.
constexpr double kThirdStarWeight = 1.5;

int roundedScore(int score) {
    return (score + kScoreStep / 2) / kScoreStep * kScoreStep;
}

/// The score that this share of new wins will stay below. The n sorted scores cut the range into n + 1 even parts.
int scoreAbove(double share, const std::vector<int>& sorted) {
    const long rank = std::lround(share * static_cast<double>(sorted.size() + 1));
    return roundedScore(sorted[std::clamp(rank, 1L, std::ssize(sorted)) - 1]);
}

double shareReaching(int score, const std::vector<int>& sorted) {
    const auto reaching = sorted.end() - std::ranges::lower_bound(sorted, score);
    return static_cast<double>(reaching) / static_cast<double>(sorted.size());
}

/// The lowest third star whose mark stands clear of this second star's.
int thirdClearOf(int second) {
    int third = second + kScoreStep;
    while (starMarksTooClose(std::array{second, third})) third += kScoreStep;
    return third;
}

/// The first star, lowered as far as it must be for its mark to stand clear of the second's, or as far as it goes.
int firstClearOf(int first, int second, int third) {
    while (first > kScoreStep && starMarksTooClose(std::array{first, second, third})) first -= kScoreStep;
    return first;
}

}  // namespace

int movesFor(const Outcomes& scouted, int aim) {
    return std::clamp(movesToWin(scouted, aim) + (aim == 100 ? kSpareMoves : 0), kFewestMoves, Trials::kMostMoves);
}

std::array<int, 3> starsFor(std::vector<int> scores) {
    std::ranges::sort(scores);
    const int first = std::max(roundedScore(scores.front() * 2 / 3), kScoreStep);
    std::array<int, 3> stars{};
    const int aimedSecond = scoreAbove(1 - kSecondStarShare, scores);
    const int aimedThird = scoreAbove(1 - kThirdStarShare, scores);
    const int highestSecond = std::max(roundedScore(scores.back()), first) + kScoreStep;
    // A third star that no win reaches is the last resort. Of seconds that do equally well, the nearest to its aim.
    // A second too near the first for any first star to stand clear of it is no choice at all; the highest always is.
    std::tuple best{true, std::numeric_limits<double>::infinity(), 0};
    for (int second = first + kScoreStep; second <= highestSecond; second += kScoreStep) {
        const int third = std::max(thirdClearOf(second), aimedThird);
        const std::array candidate{firstClearOf(first, second, third), second, third};
        if (starMarksTooClose(candidate) && second < highestSecond) continue;
        const double reachingThird = shareReaching(third, scores);
        const double miss = std::abs(shareReaching(second, scores) - kSecondStarShare) +
                            kThirdStarWeight * std::abs(reachingThird - kThirdStarShare);
        const std::tuple fit{reachingThird == 0, miss, std::abs(second - aimedSecond)};
        if (fit < best) {
            best = fit;
            stars = candidate;
        }
    }
    return stars;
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

/*
 * Turns star scores into places on the score bar and measures the gaps between them. The scores
 * must ascend, since the last one sets the full score and each gap is a mark's place less the one
 * before.
 */
#include "model/data/StarMarks.h"

#include <algorithm>

int scoreBarFullScore(int lastStarScore) {
    constexpr float kOverrun = 1.005f;
    // A last star at 1000 fills the bar at 1005, so its mark stands at about 0.995. The floor of 1
    // keeps a last score of 0 from causing a division by zero.
    return std::max(1, static_cast<int>(static_cast<float>(lastStarScore) * kOverrun));
}

float starMarkPlace(int score, int fullScore) {
    return static_cast<float>(score) / static_cast<float>(fullScore);
}

float narrowestStarMarkGap(std::span<const int> starScores) {
    float narrowest = 1;
    if (starScores.empty()) return narrowest;
    const int full = scoreBarFullScore(starScores.back());
    for (std::size_t next = 1; next < starScores.size(); ++next) {
        narrowest =
            std::min(narrowest, starMarkPlace(starScores[next], full) - starMarkPlace(starScores[next - 1], full));
    }
    return narrowest;
}

bool starMarksTooClose(std::span<const int> starScores) {
    return narrowestStarMarkGap(starScores) < kStarMarkSpacing;
}

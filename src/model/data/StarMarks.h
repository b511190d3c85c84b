#pragma once

#include <span>

/// Where the score bar of the level screen sets the marks of a level's stars. A mark stands at its score over the
/// bar's full score, which lies a little above the last star's so that the last mark still stands on the bar. The
/// baker refuses star scores whose marks would stand too close, and tune chooses scores whose marks do not, so all
/// take the figures here.

/// A mark's width as a share of the bar's. The score bar draws its marks this wide whatever size their drawing
/// has; content/art/level/star_bar.svg draws them at this size, so that they need no scaling.
inline constexpr float kStarMarkWidth = 26.0f / 140.0f;

/// The least space between the middles of neighbouring marks, as a share of the bar. At a mark's width the points of
/// two stars touch; this leaves a clear gap of a quarter of a mark between them, some five points on the smallest
/// screens.
inline constexpr float kStarMarkSpacing = 1.25f * kStarMarkWidth;

/// The score at which the bar is full: the last star's and a half percent, in single precision and truncated.
int scoreBarFullScore(int lastStarScore);

/// How far along the bar, from 0 to 1, the mark of this score stands.
float starMarkPlace(int score, int fullScore);

/// The narrowest space between the middles of neighbouring marks, as a share of the bar; 1 with fewer than two.
float narrowestStarMarkGap(std::span<const int> starScores);

/// Whether the middles of two neighbouring marks would stand closer than `kStarMarkSpacing`.
bool starMarksTooClose(std::span<const int> starScores);

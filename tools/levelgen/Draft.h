#pragma once

#include <optional>

#include "engine/core/Random.h"
#include "levelgen/Designs.h"
#include "tune/LevelFiles.h"

/// The win rate that a level should have: it falls slowly along the map, in waves whose hardest level is followed
/// by their easiest.
int aimFor(LevelId id);

/// Lays an idea that suits this place on a shape, and chooses colours and goals. Nothing when they do not fit.
std::optional<LevelSource> draftLevel(const Designs& designs, LevelId id, engine::Random& random);

/// Whether a level differs enough from all others, and more so from those near it.
bool isFresh(LevelId id, const LevelSource& level, const Levels& others);

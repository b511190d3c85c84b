#pragma once

#include <string>

#include "bake/levels/LevelSource.h"

namespace bake {

/// Throws, with the reason, for a level that the game could not build or that nobody could win.
void checkLevel(const LevelSource& level);

/// How much of a goal the board can supply; `kEndless` when play makes ever more of it.
int supplyOf(const LevelSource& level, const std::string& goalWord);
inline constexpr int kEndless = 9999;

}  // namespace bake

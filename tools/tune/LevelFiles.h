#pragma once

#include <map>
#include <string>

#include "bake/levels/LevelSource.h"

using bake::LevelId;
using bake::LevelSource;
using Levels = std::map<LevelId, LevelSource>;

/// What the bot has shown of a level.
struct Proof {
    /// One with which it wins.
    int seed = 0;
    /// The percentage of the tuning runs that it won.
    int winRate = 0;
};
using Proofs = std::map<LevelId, Proof>;

/// A path in the checkout from which the tools were built.
std::string sourcePath(const std::string& path);

Levels loadLevels();
void saveLevel(LevelId id, const LevelSource& level);

/// These two keep content/levels/proofs.csv.
Proofs loadProofs();
void saveProofs(const Proofs& proofs);

#pragma once

#include <string>

#include "tune/LevelFiles.h"

/// An SVG picture of the main map's win rates, level by level, with their running mean.
std::string winRatePlot(const Proofs& proofs);

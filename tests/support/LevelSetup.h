#pragma once

#include <string>
#include <vector>

#include "model/data/LevelData.h"

class GameplayLayer;
class Harness;

// Ways for tests and tools to get into a level without walking there over the map.

/// Starts the engine and loads what the splash screen would have loaded.
void startWithoutScreens(Harness& harness);

/// A level of five colours and 20 moves without goals. `rows` are comma-separated layout items, the top row first;
/// without any the board is 9 by 9 and plain.
LevelData sampleLevel(const std::vector<std::string>& rows = {});

/// A sample level whose one goal is so many red pieces.
LevelData redPiecesLevel(int pieces, int moves = 20);

/// Puts a level in the place of this one on the map in play, without that level's in-level dialog.
void replaceLevel(int level, LevelData data);

/// The same for a main-map level, which also loses any golden heart and gets this cheerleader in its own colours.
void stageLevel(int level, LevelData data, const std::string& cheerleader = "burger");
void offerGoldHeart(int level);

/// Marks every main-map level before this one as won with one star.
void winLevelsBefore(int level);

/// Switches to a level as the game does, and waits for its screen.
GameplayLayer* openLevel(Harness& harness, int level);
/// The same, and waits on until the board takes a move.
GameplayLayer* openLevelAndSettle(Harness& harness, int level);

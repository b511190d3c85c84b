#pragma once

#include "bench/RealProcess.h"
#include "bench/TimedGame.h"

// The stretches of play that are measured. The first one launches the game; the others start from any screen.

/// Makes the player one who has reached the last level, and taps from the title screen to that level's details.
Route walkToLastLevel(TimedGame& game);

struct RoundTrips {
    /// Every frame from the start of a switch until the loading picture has gone.
    FrameTimes switches;
    /// Of resident memory, from the end of the tenth trip to the end of a hundred more.
    double growthMb = 0;
};
/// Goes back and forth between the map and ten levels from all over it, one after the other.
RoundTrips switchScreens(TimedGame& game);

/// Flicks the map from its first level to its last and back.
FrameTimes flingMap(TimedGame& game);

/// Sets off each rainbow combination on a 9 by 9 board, and records from the swipe until the board is at rest.
FrameTimes playRainbowCombinations(TimedGame& game);

struct StillBoard {
    int drawCalls = 0;
    /// Its median frame over that of four blended, textured layers that cover the screen. The two are drawn in turn.
    double frameOverFloor = 0;
};
StillBoard watchStillBoard(TimedGame& game);

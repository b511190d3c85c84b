#pragma once

#include <vector>

#include "play/board/pieces/Gem.h"
#include "play/board/rules/BoardView.h"
#include "play/level/Goals.h"

class GameplayLayer;

/// A piece as the player sees it. One that is hidden, or has yet to fall in, is of the type `None`.
struct SeenPiece {
    Gem::Type type = Gem::Type::None;
    int flavor = 0;
    /// Hits that its wrappers, ice or dirt can still take.
    int layers = 0;
    bool iced = false;
    bool buried = false;
    bool poisoned = false;
    /// Hits that a burger still needs, or pieces that a honeycomb does.
    int appetite = 0;
};

/// What lies in a cell apart from its piece.
struct SeenGround {
    bool grass = false;
    bool goop = false;
    bool poisonGoop = false;
    bool peanutButter = false;
    /// Cacti and bugs leave the board from here.
    bool exit = false;
};

/// All that a player can tell from looking at a level screen: nothing under grass or dirt, and nothing of the
/// pieces to come.
struct BoardSight {
    BoardView view;
    std::vector<SeenPiece> pieces;
    std::vector<SeenGround> ground;
    GoalCounters goals;
    bool playsForScore = false;
};

BoardSight lookAt(GameplayLayer& screen);

#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "play/board/rules/BoardView.h"

class Gem;

/// Names a goal on the level screen. The codes 0 to 5 are the piece colours.
enum GoalCode : int {
    kGoalJelly = -1,
    kGoalPeanutButter = -2,
    kGoalCactus = -3,
    kGoalGear = -4,
    kGoalBug = -5,
    kGoalBubble = -6,
    kGoalBone = -7,
    kGoalEgg = -8,
    kGoalHoneycomb = -9,
    kGoalBurger = -10,
    kGoalLollipop = -11,
    kGoalStripe = -100,
    kGoalBomb = -200,
    kGoalRainbow = -999,
};

/// The code of a goal key of the level data, such as "ELEMENT_01"; nothing for a key that names no goal.
std::optional<int> goalCodeForKey(const std::string& key);
/// The goal that a removed piece counts for: its kind where that is collected piece by piece, else its colour.
int goalCodeForPiece(const Gem& piece);
/// Whether a level with this flavour list shows the colour with its alternate art.
bool usesAlternateArt(const std::vector<int>& flavors, int colour);

struct Goal {
    int code = 0;
    int amount = 0;
};

/// What a level of the map in play asks for, in the order of its record and capped by its layout.
std::vector<Goal> goalsOfLevel(int level);

/// How much of each goal is still to be collected.
struct GoalCounters {
    std::array<int, kFlavorCount> colourGoals{};
    int stripeGoal = 0;
    int bombGoal = 0;
    int rainbowGoal = 0;
    int jellyGoal = 0;
    int peanutButterGoal = 0;
    int cactusGoal = 0;
    int gearGoal = 0;
    int boneGoal = 0;
    int eggGoal = 0;
    int bugGoal = 0;
    int bubbleGoal = 0;
    int honeycombGoal = 0;
    int burgerGoal = 0;
    int lollipopGoal = 0;

    /// The counter of a goal code.
    int& operator[](int code);
    int operator[](int code) const;

    bool allMet() const { return firstFailure() == nullptr; }
    /// The untranslated sentence that blames the first open goal; null when all are met.
    const char* firstFailure() const;
};

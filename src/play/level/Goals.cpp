/*
 * Ties together the forms a goal takes: its key in the level data, its numeric code, its counter
 * in GoalCounters and the sentence shown when it is missed. Codes from 0 up index the colour
 * counters directly, while negative codes are looked up in one table of element goals.
 * goalsOfLevel turns a level's record into codes and amounts, and the play code then counts them
 * down through the index operators. Since allMet rests on firstFailure, an element goal without a
 * row in the table would not hold back a win.
 */
#include "play/level/Goals.h"

#include <algorithm>

#include "model/GameManager.h"
#include "play/board/pieces/Gem.h"

namespace {

struct ElementGoal {
    const char* key;
    GoalCode code;
    // A pointer to the member, so that one row serves whichever GoalCounters object is being read
    // or changed.
    int GoalCounters::*counter;
    const char* failure;
};

constexpr auto kTooFewBombs = "You didn't match enough bombs!";

/// In the order in which a lost level blames them.
constexpr ElementGoal kElementGoals[] = {
    {"ELEMENT_STRIPE", kGoalStripe, &GoalCounters::stripeGoal, kTooFewBombs},
    {"ELEMENT_BOMB", kGoalBomb, &GoalCounters::bombGoal, kTooFewBombs},
    {"ELEMENT_RAINBOW", kGoalRainbow, &GoalCounters::rainbowGoal, kTooFewBombs},
    {"GOOP_NORMAL", kGoalJelly, &GoalCounters::jellyGoal, "You didn't clear all the jellies!"},
    {"PEANUT_BUTTER", kGoalPeanutButter, &GoalCounters::peanutButterGoal, "You didn't clear all the peanut butters!"},
    {"ELEMENT_CACTUS", kGoalCactus, &GoalCounters::cactusGoal, "You didn't clear all the cactus jubbies!"},
    {"ELEMENT_GEAR", kGoalGear, &GoalCounters::gearGoal, "You didn't clear all the gear jubbies!"},
    {"ELEMENT_BONE", kGoalBone, &GoalCounters::boneGoal, "You didn't clear all the bones!"},
    {"ELEMENT_EGG", kGoalEgg, &GoalCounters::eggGoal, "You didn't clear all the eggs!"},
    {"ELEMENT_BUG", kGoalBug, &GoalCounters::bugGoal, "You didn't clear all the bugs off the grid!"},
    {"ELEMENT_BUBBLE", kGoalBubble, &GoalCounters::bubbleGoal, "You didn't match enough bubbles!"},
    {"ELEMENT_HONEYCOMB", kGoalHoneycomb, &GoalCounters::honeycombGoal, "You didn't clear all the honeycombs!"},
    {"ELEMENT_BURGER", kGoalBurger, &GoalCounters::burgerGoal, "You didn't clear all the burgers!"},
    {"ELEMENT_LOLLIPOP", kGoalLollipop, &GoalCounters::lollipopGoal, "You didn't clear all the lollipops!"},
};

constexpr const char* kColourKeys[kFlavorCount] = {"ELEMENT_01", "ELEMENT_02", "ELEMENT_03",
                                                   "ELEMENT_04", "ELEMENT_05", "ELEMENT_06"};

// The code must have a row in the table, because the search result is dereferenced without a check
// for the end.
int GoalCounters::*elementCounter(int code) {
    return std::ranges::find(kElementGoals, code, &ElementGoal::code)->counter;
}

}  // namespace

std::optional<int> goalCodeForKey(const std::string& key) {
    for (int colour = 0; colour < kFlavorCount; ++colour) {
        // The position in the list is the code itself, so "ELEMENT_03" gives 2.
        if (key == kColourKeys[colour]) return colour;
    }
    for (const ElementGoal& goal : kElementGoals) {
        if (key == goal.key) return goal.code;
    }
    return std::nullopt;
}

// The sign of the answer steers GameplayLayer::incrementScore: a negative code goes to
// collectElement, a colour to collectColour.
int goalCodeForPiece(const Gem& piece) {
    switch (piece.type) {
        case Gem::Type::Egg: return kGoalEgg;
        case Gem::Type::Bone: return kGoalBone;
        case Gem::Type::Bubble: return kGoalBubble;
        case Gem::Type::Burger: return kGoalBurger;
        case Gem::Type::Lollipop: return kGoalLollipop;
        default: return piece.flavor;
    }
}

bool usesAlternateArt(const std::vector<int>& flavors, int colour) {
    constexpr int kAlternate = 2;
    // A list shorter than the colour asked for answers false rather than being read past its end.
    return colour >= 0 && colour < std::ssize(flavors) && flavors[colour] == kAlternate;
}

std::vector<Goal> goalsOfLevel(int level) {
    const GameManager* game = GameManager::getInstance();
    std::vector<Goal> goals;
    for (const auto& [key, recorded] : game->getLevelData(level).goals()) {
        const std::optional<int> code = goalCodeForKey(key);
        // Keys that name no goal are passed over, and so are goals whose checked amount comes to
        // zero.
        if (!code) continue;
        const int amount = game->checkGoalAmount(level, key, recorded);
        if (amount > 0) goals.push_back({*code, amount});
    }
    return goals;
}

int& GoalCounters::operator[](int code) {
    return code >= 0 ? colourGoals[code] : this->*elementCounter(code);
}

int GoalCounters::operator[](int code) const {
    return code >= 0 ? colourGoals[code] : this->*elementCounter(code);
}

// Table order decides between several open goals: with bombs and bubbles both missing, the bombs
// are blamed. Colours come last and share one sentence.
const char* GoalCounters::firstFailure() const {
    for (const ElementGoal& goal : kElementGoals) {
        if (this->*goal.counter > 0) return goal.failure;
    }
    return std::ranges::max(colourGoals) > 0 ? "You didn't match all the jubbies you need!" : nullptr;
}

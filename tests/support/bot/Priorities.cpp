/*
 * Puts a number on everything a move can achieve, so that `MoveOutlook` can add up unlike things.
 * The constructor weighs covers first and stirring second, because the cells worth stirring are
 * picked partly by their covers. Worths by kind are worked out on request from the goal counters
 * and fall back to a lower value once their goal is met. All of it reflects the board before the
 * move and does not change while a move is thought through.
 */
#include "support/bot/Priorities.h"

#include <algorithm>

using Type = Gem::Type;

namespace {

// Relies on the gear and bone parts standing next to each other in `Gem::Type`.
bool showsBuriedGoal(const SeenPiece& piece) {
    return piece.type >= Type::BigGear && piece.type <= Type::BonePart;
}

}  // namespace

Priorities::Priorities(const BoardSight& sight) : goals(sight.goals), anyPiece(sight.playsForScore ? 0.6f : 0.06f) {
    for (int cell = 0; cell < sight.view.count(); ++cell) covers.push_back(weighCover(sight, cell));
    weighStirring(sight);
}

/// The colour that lags furthest behind counts most.
float Priorities::ofColour(int flavor) const {
    const auto most = static_cast<float>(std::ranges::max(goals.colourGoals));
    // With 30 and 10 still wanted, the first colour is worth 0.5 + 0.6 = 1.1 and the second 0.5 +
    // 0.2 = 0.7. A colour that is met gives 0 without reaching the division.
    return goals[flavor] > 0 ? 0.5f + 0.6f * static_cast<float>(goals[flavor]) / most : 0;
}

float Priorities::ofPiece(const SeenPiece& piece) const {
    const float colour = anyPiece + (piece.poisoned ? 0 : ofColour(piece.flavor));
    switch (piece.type) {
        case Type::Normal: return colour;
        case Type::VerticalStripe:
        case Type::HorizontalStripe: return colour + ifOpen(kGoalStripe, 10);
        case Type::SquareBomb: return colour + ifOpen(kGoalBomb, 14);
        case Type::Rainbow: return ifOpen(kGoalRainbow, 25);
        case Type::Egg: return ifOpen(kGoalEgg, 3, 0.4f);
        case Type::Burger: return ifOpen(kGoalBurger, piece.appetite <= 1 ? 4 : 2.5f, 0.2f);
        case Type::Lollipop: return ifOpen(kGoalLollipop, 5, 0.8f);
        case Type::Honeycomb: return ifOpen(kGoalHoneycomb, 5, 0.8f);
        case Type::Bubble: return piece.poisoned ? 0 : ifOpen(kGoalBubble, 6, anyPiece);
        case Type::Peanut: return ifOpen(kGoalPeanutButter, 1.2f, anyPiece);
        case Type::Snow: return 0.7f;
        default: return anyPiece;
    }
}

float Priorities::ofSpecial(Type special) const {
    switch (special) {
        case Type::VerticalStripe:
        // Higher than the 10 in `ofPiece`, yet firing still pays while the goal is open: 10 - 0.4
        // × 12 = 5.2, plus the colour.
        case Type::HorizontalStripe: return ifOpen(kGoalStripe, 12, 3.5f);
        case Type::SquareBomb: return ifOpen(kGoalBomb, 16, 4);
        case Type::Rainbow: return ifOpen(kGoalRainbow, 30, 10);
        default: return 0;
    }
}

float Priorities::ofSpread(const SeenGround& ground) const {
    // Butter without an open goal is worth something only when it covers goop.
    if (ground.peanutButter) return ifOpen(kGoalPeanutButter, 2.5f, ground.goop ? 1.5f : 0);
    if (ground.goop) return ifOpen(kGoalJelly, 2.5f);
    return ground.poisonGoop ? 0.5f : 0;
}

float Priorities::ofDescent(const SeenPiece& piece) const {
    if (piece.type == Type::Cactus) return ifOpen(kGoalCactus, 2);
    return piece.type == Type::Bug ? ifOpen(kGoalBug, 2) : 0;
}

/// Grass and dirt may hide a gear or a bone, most likely next to a part of one that already shows.
float Priorities::weighCover(const BoardSight& sight, int cell) const {
    const SeenPiece& piece = sight.pieces[cell];
    const bool grass = sight.ground[cell].grass;
    if (!grass && piece.layers == 0) return 0;
    // Grass is judged by the gear goal alone, buried pieces by the bone goal. If that goal is met,
    // the cover gets the ordinary weight below.
    if (grass ? goals[kGoalGear] > 0 : piece.buried && goals[kGoalBone] > 0) {
        const bool promising = std::ranges::any_of(sight.view.around(cell, 1, 1),
                                                   [&](int near) { return showsBuriedGoal(sight.pieces[near]); });
        return promising ? 3.5f : 2;
    }
    // Half of what lies beneath counts in advance. Ice over goop with the jelly goal open gives
    // 1.3 + 0.5 × 2.5 = 2.55, enough to make the cell a target.
    return (piece.iced ? 1.3f : 0.9f) + 0.5f * ofSpread(sight.ground[cell]) + ofDescent(piece);
}

bool Priorities::isTarget(const BoardSight& sight, int cell) const {
    const SeenPiece& piece = sight.pieces[cell];
    // Only types declared after the rainbow qualify by their own worth, so a wanted special does
    // not become a target.
    return covers[cell] >= 2 || ofSpread(sight.ground[cell]) >= 2 ||
           (piece.type > Type::Rainbow && ofPiece(piece) >= 2);
}

void Priorities::weighStirring(const BoardSight& sight) {
    const BoardView& board = sight.view;
    std::vector<int> targets;
    for (int cell = 0; cell < board.count(); ++cell) {
        if (isTarget(sight, cell)) targets.push_back(cell);
    }
    for (int cell = 0; cell < board.count(); ++cell) {
        // Without targets this stays at the cell count, which makes the second term tiny. A target
        // in the bottom row gets 0.08 + 0.35 = 0.43.
        int nearest = board.count();
        for (const int target : targets) nearest = std::min(nearest, board.distance(cell, target));
        const float depth = 1 - static_cast<float>(board.row(cell)) / static_cast<float>(board.height);
        stirring.push_back(0.08f * depth + 0.35f / static_cast<float>(1 + nearest));
    }
    // Whatever stands under a cactus or a bug is in its way.
    for (int cell = 0; cell < board.count(); ++cell) {
        if (ofDescent(sight.pieces[cell]) == 0) continue;
        // Added after the targets are gathered, so it does not create new ones. Two cacti in a
        // column add 3 to the cells below both.
        for (int below = cell - board.width; below >= 0; below -= board.width) covers[below] += 1.5f;
    }
}

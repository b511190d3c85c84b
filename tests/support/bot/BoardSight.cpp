/*
 * Turns a level screen into a `BoardSight`, the part of its state that a player could see. One
 * pass over the cells adds one entry to `pieces` and one to `ground` each time, so both are
 * indexed by cell number like the grid. What is hidden gets blanked or generalised on the way, so
 * that a reader of the result cannot learn more than the screen shows.
 */
#include "support/bot/BoardSight.h"

#include "play/board/GridLayer.h"
#include "play/level/GameplayLayer.h"

namespace {

int layersOf(const Gem& gem) {
    // Counts from the first dirt value: `Dirt` itself is 1 layer and the value after it 2. This
    // relies on the dirt values being consecutive.
    if (gem.isUnderDirt()) return static_cast<int>(gem.blocker) - static_cast<int>(Gem::Blocker::Dirt) + 1;
    // Ice is always one layer. For the other blockers the enum value itself is the count, so their
    // order matters.
    return gem.blocker == Gem::Blocker::Ice ? 1 : static_cast<int>(gem.blocker);
}

SeenPiece lookAt(const Gem& gem) {
    SeenPiece piece{.type = gem.state == Gem::State::Empty ? Gem::Type::None : gem.type,
                    .flavor = gem.flavor,
                    .layers = layersOf(gem),
                    .iced = gem.blocker == Gem::Blocker::Ice,
                    .buried = gem.isUnderDirt(),
                    .poisoned = gem.isPoisoned()};
    // The count includes one hit beyond the layers: at `kFullBurger` layers 1 hit is left, and
    // with one layer fewer 2. A full honeycomb needs 0.
    if (gem.is(Gem::Type::Burger)) piece.appetite = Gem::kFullBurger + 1 - gem.burgerLayers;
    if (gem.is(Gem::Type::Honeycomb)) piece.appetite = Gem::kFullHoneycomb - gem.honeycombFill;
    // Dirt shows that something is buried but not what, so both kinds of bone get the same neutral
    // type.
    if (piece.buried && gem.is(Gem::Type::Bone, Gem::Type::BonePart)) piece.type = Gem::Type::BuriedItem;
    return piece;
}

}  // namespace

BoardSight lookAt(GameplayLayer& screen) {
    GridLayer& grid = *screen.grid;
    BoardSight sight{.view = grid.view(), .goals = screen.goals, .playsForScore = screen.targetScore > 0};
    for (int cell = 0; cell < grid.cellCount(); ++cell) {
        if (grid.gemIsGrassCovered(cell)) {
            // Grass hides the cell, so it gets a default piece of type `None` and no other ground.
            // Both lists still grow by one, which keeps later cells at their index.
            sight.pieces.emplace_back();
            sight.ground.push_back({.grass = true});
            continue;
        }
        sight.pieces.push_back(lookAt(*grid.gems[cell]));
        // Poison goop is reported only in its own field, so the two flags are never both set.
        sight.ground.push_back({.goop = grid.gemHasGoop(cell) && !grid.gemHasPoisonGoop(cell),
                                .poisonGoop = grid.gemHasPoisonGoop(cell),
                                .peanutButter = grid.gemHasPeanutButter(cell),
                                .exit = grid.isAtBottomMost(cell) && !grid.blockedByWall(cell, Direction::Bottom)});
    }
    return sight;
}

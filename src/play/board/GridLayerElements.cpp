/*
 * Works out how special pieces and layers react and spread, from wrappers, ice and grass to
 * poison, honeycombs and snow. Cells are plain indices counted from the bottom row, shared by the
 * pieces and the layer arrays, so the cell above is `cell + width`. A match first strips layers
 * through decreaseGridBlocker and clearJelly, and then sets off its neighbours through
 * activateTriggerGem.
 */
#include "play/board/GridLayer.h"
#include "play/board/pieces/BoardEffects.h"
#include "ui/sound/SoundManager.h"

namespace {

using enum Gem::Type;
using State = Gem::State;
using Blocker = Gem::Blocker;

/// A line blocker's wrappers spread at this pace.
constexpr float kWrapSecondsPerCell = 0.05f;
/// The board waits for a honeycomb to swallow a piece.
constexpr float kAbsorptionSeconds = 1;

bool isFreeJubby(const Gem* gem) {
    return gem->isSwappableType() && gem->isMatchableType();
}

/// A wrapper even saves a piece that has just been matched.
bool standsStill(const Gem* gem) {
    return !gem->isMoving() && (gem->state == State::Idle || gem->state == State::Matched);
}

bool resistsPoison(const Gem* gem) {
    return gem->is(Egg, Cactus, Spiral, VerticalBlocker, HorizontalBlocker, Snow, Honeycomb, Burger, Peanut, Lollipop);
}

void turnIntoWrappedGem(Gem* gem, Blocker wrapper) {
    gem->setType(Normal);
    gem->setBlocker(wrapper, true);
    gem->state = State::Idle;
}

}  // namespace

// A chest opens even if its cell has just lost a layer; for the other types that loss is the whole
// effect. Without a source a lollipop goes whatever its flavour.
void GridLayer::activateTriggerGem(int cell, bool alreadyHit, const Gem* source) {
    Gem* gem = gems[cell];
    if (!gemIsIdle(cell)) return;
    if (gem->is(Chest)) return openChest(cell);
    if (alreadyHit) return;

    switch (gem->type) {
        case Spiral: return unwindSpiral(cell);
        case HorizontalBlocker: return unwindLineBlocker(cell, false);
        case VerticalBlocker: return unwindLineBlocker(cell, true);
        case Egg:
        case Snow:
        case Burger: return gem->setMatched();
        case Lollipop:
            if (!source || (source->flavor == gem->flavor && (source->isJubby() || source->is(Bubble)))) {
                gem->setMatched();
            }
            return;
        default: return;
    }
}

// Suitable neighbours get a single wrapper and the spiral itself becomes an ordinary piece under a
// double one.
void GridLayer::unwindSpiral(int cell) {
    for (int neighbour : shape().neighbours(cell)) {
        Gem* gem = gems[neighbour];
        if (!standsStill(gem) || !(isFreeJubby(gem) || gem->is(Egg, Snow, Burger, Peanut))) continue;
        gem->setBlocker(Blocker::Wrapper, true);
        gem->state = State::Idle;
        dropFromSwap(gem);
    }
    turnIntoWrappedGem(gems[cell], Blocker::DoubleWrapper);
}

void GridLayer::unwindLineBlocker(int cell, bool vertical) {
    turnIntoWrappedGem(gems[cell], Blocker::Wrapper);
    for (int other : shape().outwardFrom(cell, vertical)) {
        const RefPtr<Gem> gem = gems[other];
        if (!standsStill(gem) || !isFreeJubby(gem)) continue;

        // The piece is frozen at once but wrapped only when the spread arrives, 0.15 seconds later
        // at a distance of 3. Gravity skips frozen cells, so the piece is still in `other` by
        // then.
        freezeGem(other);
        gem->state = State::Idle;
        dropFromSwap(gem);
        after(kWrapSecondsPerCell * shape().distance(cell, other), [this, other, gem] {
            gem->setBlocker(Blocker::Wrapper, true);
            dropFromSwap(gem);
            unfreezeGem(other);
        });
    }
}

// Returning true tells commitMatch that the cell has had its hit for this scan. Grass takes the
// hit first, so ice under grass is untouched until the next one.
bool GridLayer::decreaseGridBlocker(int cell) {
    if (gemIsGrassCovered(cell)) {
        std::exchange(grass[cell], nullptr)->removeFromParent();
        playOnCell("grass_grid_destory_", 3, cell, kZUnclipped);
        collectFreedGears();
        return true;
    }
    // Noted before the layer comes off, while the blocker can still be read as ice. The next
    // dragged swap allows growth again.
    if (gems[cell]->blocker == Blocker::Ice) iceMayGrow = false;
    return gems[cell]->decreaseBlocker();
}

// A gear is a set of cells, collected when the last grass over it goes. Returning true erases it,
// so it is reported once.
void GridLayer::collectFreedGears() {
    std::erase_if(gears, [this](const Cells& gear) {
        if (std::ranges::any_of(gear, [this](int cell) { return gemIsGrassCovered(cell); })) return false;
        for (int cell : gear) gems[cell]->setMatched();
        delegate->gearCollected(1);
        return true;
    });
}

bool GridLayer::growIce() {
    const auto isIced = [this](int cell) { return gems[cell]->blocker == Blocker::Ice; };
    const Cells candidates = cellsWhere([&](int cell) {
        const auto besideIce = [&](Direction side) {
            const int neighbour = shape().beside(cell, side);
            return neighbour != kNoCell && isIced(neighbour);
        };
        return gemIsSwappable(cell) && std::ranges::any_of(kAllSides, besideIce);
    });
    if (candidates.empty()) return false;

    gems[rng().pick(candidates)]->setBlocker(Blocker::Ice, true);
    return true;
}

// One call clears one layer, peanut butter before goop, so a cell with both needs two calls.
bool GridLayer::clearJelly(int cell) {
    if (gemHasPeanutButter(cell)) {
        std::exchange(peanutButter[cell], nullptr)->removeFromParent();
        playOnCell("PB_pop_", 5, cell, kZPeanutButter);
        delegate->peanutButterMatched(1);
        return true;
    }
    if (!gemHasGoop(cell)) return false;

    const Jelly cleared = std::exchange(goop[cell], {});
    cleared.sprite->removeFromParent();
    Sprite* pop = playOnCell("Blocker_Goop_pop_", 5, cell, kZGoop);
    cleared.poison ? recolor(pop, kPoisonColor) : delegate->jellyMatched(1);
    return true;
}

void GridLayer::spreadPeanutButter(int cell) {
    if (gemHasPeanutButter(cell)) peanutButter[cell]->removeFromParent();

    Sprite* butter = peanutButter[cell] = cellSprite("peanut_butter", cell);
    // Read before the scale is set to 0, because the growth has to end at this size, half a second
    // later.
    const float full = butter->scale();
    addChild(butter, kZPeanutButter);
    butter->setScale(0);
    butter->run(sequence(scaleTo(0.25f, 1.2f * full), scaleTo(1.0f / 12, 0.95f * full), scaleTo(1.0f / 6, full)));
}

// Each call takes one step off the countdown, so a piece at 3 shows as poisoned on the third call.
// followPath resets the count when a piece not yet poisoned lands in a cell without poison goop.
void GridLayer::poisonGems() {
    for (int cell = 0; cell < cellCount(); ++cell) {
        Gem* gem = gems[cell];
        if (!gemHasPoisonGoop(cell) || resistsPoison(gem)) continue;
        if (gem->isMoving() || gem->isGone() || gem->isPoisoned()) continue;
        if (--gem->poisonCountdown == 0) gem->addPoisonVisuals();
    }
}

bool GridLayer::honeycombWantsGemAbove(int cell) const {
    const Gem* honeycomb = gems[cell];
    const int above = cell + width;
    if (!honeycomb->is(Honeycomb) || !honeycomb->honeycombAccepting || honeycomb->hasBlocker()) return false;
    if (above >= cellCount()) return false;

    const Gem* gem = gems[above];
    // The `<=` rests on the order in which Gem::State lists its values.
    return gem->isJubby() && gem->flavor == honeycomb->flavor && gem->state <= State::Transforming &&
           !gem->isMoving() && !gem->isPoisoned() && !gem->hasBlocker() && !gemIsFrozen(above) && !isInSwap(gem);
}

bool GridLayer::anyDroppableAboveHoneycomb() const {
    return !cellsWhere([this](int cell) { return honeycombWantsGemAbove(cell); }).empty();
}

void GridLayer::checkForHoneycomb() {
    if (std::ranges::none_of(gems, [](const Gem* gem) { return gem->is(Honeycomb); }) || anyGemInMotion()) return;

    for (int cell = 0; cell < cellCount(); ++cell) {
        Gem* honeycomb = gems[cell];
        if (honeycombWantsGemAbove(cell)) {
            holdSettling(kAbsorptionSeconds);
            // A special is matched where it stands instead of dropping in.
            if (Gem* gem = gems[cell + width]; gem->isBomb()) {
                gem->setMatched();
                honeycomb->animateHoneycombAbsorption();
            } else {
                gem->animateDroppingIntoHoneycomb(honeycomb);
            }
        }
        // Tested whether or not the honeycomb was fed in this pass, so one that filled up earlier
        // goes off too.
        const bool full = honeycomb->is(Honeycomb) && honeycomb->honeycombFill >= Gem::kFullHoneycomb;
        if (full && !honeycomb->isGone()) triggeredByABomb(cell);
    }
}

/// Specials are spared while there are ordinary pieces.
int GridLayer::decideASnowPile() {
    Cells cells = cellsWhere([this](int cell) { return gemIsSwappableAndMatchable(cell) && !gems[cell]->isBomb(); });
    if (cells.empty()) cells = cellsWhere([this](int cell) { return gemIsSwappableAndMatchable(cell); });
    return cells.empty() ? kNoCell : rng().pick(cells);
}

void GridLayer::makeASnowPile(int cell) {
    if (!gemIsSwappableAndMatchable(cell)) return;
    gems[cell]->setType(Snow);
    // A special that a match has promised to this piece must not survive its turn into snow.
    gems[cell]->pendingType = None;
    holdSettling();
    clearHintGems();
    SoundManager::playEffect("Audio/loudsnowball");
}

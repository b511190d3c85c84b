/*
 * Sets off the specials that were matched and spreads their blasts over the board. activateBombs
 * hands each one to a fire method, which picks targets and acts on them in callbacks run by
 * after(). Stripe and square blasts match a destroyable target and send any other to
 * blastIndestructible, while a rainbow picks by colour. A chosen cell is frozen until its callback
 * has run, so each freezeGem needs its unfreezeGem.
 */
#include "play/board/GridLayer.h"
#include "ui/sound/SoundManager.h"

using enum Gem::Type;

/// Every blast takes effect in a later frame, so one sweep finds all that fire in this one.
void GridLayer::activateBombs() {
    for (int cell = 0, count = cellCount(); cell < count; ++cell) {
        const Gem* gem = gems[cell];
        if (gem->state != Gem::State::Matched || !gem->isBomb()) continue;
        if (!gem->isSwappableType() && !gem->is(Honeycomb)) continue;

        clearJelly(cell);
        if (gem->isStripe()) {
            fireStripe(cell);
        } else if (gem->is(SquareBomb)) {
            fireSquareBomb(cell);
        } else {
            fireRainbow(cell);
        }
    }
}

void GridLayer::fireStripe(int cell) {
    // Direction and poison are read before the fuse burns, because the cell may hold a different
    // piece once the callback runs.
    const bool vertical = gems[cell]->is(VerticalStripe);
    const bool poison = gems[cell]->isPoisoned();
    const auto hit = [this, poison](int target) {
        const bool destroyable = aimAt(target);
        // The piece is captured along with its cell, so the one aimed at is matched even if the
        // cell's entry in gems has changed by then.
        after(0, [=, this, gem = gems[target]] {
            destroyable ? matchAndClear(gem, target, poison) : blastIndestructible(target);
            unfreezeGem(target);
        });
    };

    after(kFuseSeconds, [=, this] {
        for (int target : shape().outwardFrom(cell, vertical)) hit(target);
        if (vertical) {
            freezeGem(cell);
            after(0, [this, cell] { unfreezeGem(cell); });
        }
        stripeBombEffect(cell, vertical, 1);
        delegate->stripeMatched(1);
    });
}

void GridLayer::fireSquareBomb(int cell) {
    gems[cell]->setZOrder(kZEffects);
    freezeGem(cell);
    after(kFuseSeconds, [this, cell] {
        for (int target : shape().around(cell, 1, 1)) {
            if (target != cell) triggeredByABomb(target);
        }
        glowBombEffect(cell, 1);
        SoundManager::playEffect("Audio/bomb_explode");
        delegate->glowMatched(1);
        unfreezeGem(cell);
    });
}

/// A full honeycomb bursts like a rainbow of its colour.
void GridLayer::fireRainbow(int cell) {
    const Gem* special = gems[cell];
    const bool huntsPeanuts = special->is(Rainbow) && special->name() == kPeanutRainbowName;
    const Cells targets = cellsWhere([&](int other) {
        const Gem* gem = gems[other];
        if (huntsPeanuts) return gem->is(Peanut) && gemIsIdle(other);
        return gem->flavor == special->flavor && gemIsSwappableAndMatchable(other) && !gem->is(Rainbow, Peanut);
    });

    for (int target : targets) {
        freezeGem(target);
        after(kRainbowSeconds, [this, target, gem = gems[target], poison = special->isPoisoned()] {
            unfreezeGem(target);
            // Something else may have claimed the piece during the wait, so it is matched only
            // while idle; the freeze ends either way.
            if (gem->state == Gem::State::Idle) matchAndClear(gem, target, poison);
        });
    }
    SoundManager::playEffect("Audio/rainbow_setoff");
    rainbowBombEffect(cell, targets);
    special->is(Honeycomb) ? delegate->honeycombMatched(1) : delegate->rainbowMatched(1);
}

void GridLayer::triggeredByABomb(int cell) {
    if (!gemIsDestroyable(cell)) return blastIndestructible(cell);

    aimAt(cell);
    after(0, [this, cell, gem = gems[cell]] {
        matchAndClear(gem, cell);
        unfreezeGem(cell);
    });
}

bool GridLayer::aimAt(int cell) {
    // The answer is taken before the state changes, and callers carry it into their callbacks
    // instead of asking again about a piece that is Transforming by then.
    const bool destroyable = gemIsDestroyable(cell);
    if (destroyable) gems[cell]->state = Gem::State::Transforming;
    freezeGem(cell);
    return destroyable;
}

void GridLayer::matchAndClear(Gem* gem, int cell, bool poison) {
    gem->setMatched();
    if (poison) gem->poisonCountdown = 0;
    clearJelly(cell);
}

bool GridLayer::chipAt(int cell) {
    if (decreaseGridBlocker(cell)) return true;
    activateTriggerGem(cell, false, nullptr);
    return false;
}

void GridLayer::blastIndestructible(int cell) {
    // Jelly is reached only if chipAt found no grid blocker to take the hit.
    if (!chipAt(cell) && !cantBeBoosteredAt(cell)) clearExposedJelly(gems[cell], cell);
}

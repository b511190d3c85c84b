/*
 * Plays out the swap of two special pieces. activateComboBomb picks the combination by type, and
 * most of the work then runs in delayed callbacks timed from the swap. Two stripes are just marked
 * as matched, while the other combinations first call beginCombo to pause the board. A pair with a
 * bomb but no rainbow is merged into the first piece's cell and blasts from there, with both cells
 * frozen until the end. Rainbows instead convert pieces of one colour or sweep every cell.
 */
#include "model/Settings.h"
#include "play/board/GridLayer.h"
#include "ui/sound/SoundManager.h"

namespace {

using enum Gem::Type;
using State = Gem::State;

// How long nothing falls or matches while a combination plays.
constexpr float kBombsPauseSeconds = 43.0f / 30;
// About 2.43 s, which outlasts the 2.18 s for which the merged pair holds its cells (1.58 to the
// second blast, then 0.6).
constexpr float kBombAndStripePauseSeconds = 73.0f / 30;
constexpr float kRainbowAndSpecialPauseSeconds = 23.0f / 12;

// Two merged specials: when they go off, and how long their cells stay taken after the last blast.
constexpr float kFirstBlastSeconds = 0.75f;
constexpr float kSecondBlastSeconds = kFirstBlastSeconds + 5.0f / 6;
constexpr float kAftermathSeconds = 0.6f;

/// Between two of the specials that a rainbow has made.
constexpr float kChainSeconds = 0.2f;

// Two rainbows swell, then send a wave over the board.
constexpr float kSwellSeconds = 1.35f;
// Delay added for each step of distance from the nearer rainbow.
constexpr float kWaveSecondsPerCell = 0.1f;
constexpr float kWaveFlightSeconds = 0.945f;

/// What is left of a merged special is an unseen piece of no kind.
void useUp(Gem* gem) {
    // With the state set below, gemIsIdle is false for the piece, so view offers it neither for a
    // match nor for a swap while it waits to be vacated.
    gem->setType(None);
    gem->pendingType = None;
    gem->state = State::Transforming;
}

}  // namespace

void GridLayer::activateComboBomb(Gem* a, Gem* b) {
    // The order matters: the tests for a single rainbow would also take a pair of them, and the
    // test for one stripe would take two. What falls through every test is handled as two bombs.
    if (a->is(Rainbow) && b->is(Rainbow)) return combineRainbows(a, b);
    if (a->is(Rainbow)) return combineRainbowAndSpecial(a, b);
    if (b->is(Rainbow)) return combineRainbowAndSpecial(b, a);
    if (a->isStripe() && b->isStripe()) return combineStripes(a, b);
    if (a->isStripe() || b->isStripe()) return combineBombAndStripe(a, b);
    combineBombs(a, b);
}

void GridLayer::beginCombo(float pauseSeconds) {
    // A longer pause that is already running is not cut short.
    pauseTimer = std::max(pauseTimer, pauseSeconds);
    holdSettling();
    // The combination goes on with its own pointers and cell numbers, so the swap can let go of
    // the pair.
    swapA = swapB = nullptr;
    comboMovePending = true;
}

void GridLayer::combineStripes(Gem* a, Gem* b) {
    // The directions are set afresh, whatever they were. For a pair in one row, `a` clears
    // downwards and `b` sideways, so two stripes of the same direction still make a cross.
    // animateDestructions then finds both by their Matched state.
    const bool sideBySide = shape().row(findGemIndex(a)) == shape().row(findGemIndex(b));
    a->setType(sideBySide ? VerticalStripe : HorizontalStripe);
    b->setType(sideBySide ? HorizontalStripe : VerticalStripe);
    for (Gem* stripe : {a, b}) {
        stripe->pendingType = None;
        stripe->state = State::Matched;
    }
}

/// The piece of cell `b` flies onto that of `a` and both fade. They hold their cells for `seconds`.
void GridLayer::mergePair(int a, int b, float seconds, Callback completion) {
    // The delayed callbacks below hold these references, so both pieces outlive the effect even if
    // the board drops them.
    const RefPtr<Gem> staying = gems[a];
    const RefPtr<Gem> flying = gems[b];
    freezeGem(a);
    freezeGem(b);
    staying->setZOrder(kZEffects);
    staying->run(fadeOut(1.0f / 6));
    // The fade ends at 0.25 + 1/12 = 1/3 s, just as the flight does.
    flying->run(
        together(backIn(moveTo(1.0f / 3, gemPositionForGridIndex(a))), sequence(delay(0.25f), fadeOut(1.0f / 12))));
    // Only the flying piece is used up on landing. The staying one keeps its type until
    // blastAroundPair.
    after(1.0f / 3, [flying] { useUp(flying); });

    addPendingEffect(seconds);
    after(seconds, [=, this, completion = std::move(completion)] {
        unfreezeGem(a);
        unfreezeGem(b);
        staying->vacate();
        flying->vacate();
        runIfSet(completion);
    });
}

void GridLayer::blastAroundPair(int a, int b, int columns, int rows) {
    for (int target : shape().around(a, columns, rows)) {
        // The pair is left out because mergePair empties those two cells itself; only their jelly
        // is cleared here.
        if (target != a && target != b) triggeredByABomb(target);
    }
    clearJelly(a);
    clearJelly(b);
    useUp(gems[a]);
}

void GridLayer::combineBombs(Gem* a, Gem* b) {
    const int cellA = findGemIndex(a);
    const int cellB = findGemIndex(b);
    beginCombo(kBombsPauseSeconds);
    // The cells are held for 0.75 + 0.6 = 1.35 s. The pieces must still be there at 0.75 s, as
    // glowBombEffect reads the colour from the one in cellA.
    mergePair(cellA, cellB, kFirstBlastSeconds + kAftermathSeconds,
              [] { awardAchievement(Achievement::BombCombination); });
    // Stands in for the two real pieces, which fade out during the merge.
    makeAnEffectGem(a->flavor, cellA, SquareBomb, false);

    after(kFirstBlastSeconds, [=, this] {
        blastAroundPair(cellA, cellB, 2, 2);
        glowBombEffect(cellA, 1.8f);
        SoundManager::playEffect("Audio/bomb_explode");
        delegate->glowMatched(2);
    });
}

void GridLayer::combineBombAndStripe(Gem* a, Gem* b) {
    const int cellA = findGemIndex(a);
    const int cellB = findGemIndex(b);
    // Partners in one row blast three columns first and then three rows; partners in one column do
    // the reverse.
    const bool columnsFirst = shape().row(cellA) == shape().row(cellB);
    const auto showGhost = [this, cellA, flavor = a->flavor](bool vertical) {
        makeAnEffectGem(flavor, cellA, vertical ? VerticalStripe : HorizontalStripe, true);
    };
    beginCombo(kBombAndStripePauseSeconds);
    mergePair(cellA, cellB, kSecondBlastSeconds + kAftermathSeconds);
    showGhost(columnsFirst);

    after(kFirstBlastSeconds, [=, this] {
        blastThreeLines(cellA, cellB, columnsFirst);
        delegate->stripeMatched(1);
        delegate->glowMatched(1);
    });
    after(kFirstBlastSeconds + 1.0f / 6, [=] { showGhost(!columnsFirst); });
    // At about 1.58 s. The pair still occupies its cells, since mergePair lets go of them 0.6 s
    // later.
    after(kSecondBlastSeconds, [=, this] { blastThreeLines(cellA, cellB, !columnsFirst); });
}

void GridLayer::blastThreeLines(int a, int b, bool vertical) {
    blastAroundPair(a, b, vertical ? 1 : width, vertical ? height : 1);
    const Vec2 aside = vertical ? Vec2{cellSize, 0} : Vec2{0, cellSize};
    stripeBombEffect(a, vertical, 3);
    // A ring scale of 0 leaves out the ring and the sound, so the three beams share those of the
    // middle one.
    stripeBombEffect(a, vertical, 0, -aside);
    stripeBombEffect(a, vertical, 0, aside);
}

/// Every piece of the special's colour becomes one like it, and they go off one after the other.
void GridLayer::combineRainbowAndSpecial(Gem* rainbow, Gem* special) {
    // Read before any piece changes type, because the callbacks below need the original kind.
    const bool stripes = special->isStripe();
    beginCombo(kRainbowAndSpecialPauseSeconds);
    rainbow->pendingType = None;
    rainbow->startDestruction(true, 0);
    if (!stripes) special->pendingType = None;

    Cells targets = cellsWhere([&](int cell) {
        return gemIsSwappableAndMatchable(cell) && gems[cell]->flavor == special->flavor && !gems[cell]->isBomb();
    });
    if (targets.size() >= 3) rng().shuffle(targets);
    // Put in front after the shuffle, so that the swapped special goes off first.
    targets.insert(targets.begin(), findGemIndex(special));

    // Counted from the moment the pieces change: the first goes off after 0.33 s, the next after
    // 0.53 s, then 0.73 s.
    float fuse = 1.0f / 3;
    for (int target : targets) {
        after(kRainbowSeconds, [stripes, gem = gems[target]] {
            if (!gem->isGone() && !gem->isStripe()) gem->setType(stripes ? randomStripe() : SquareBomb);
        });
        after(kRainbowSeconds + fuse, [this, gem = gems[target]] {
            // The piece may have fallen since, so its cell is looked up anew. One that has left
            // the board or is no longer idle is passed over.
            const int cell = findGemIndex(gem);
            if (cell != kNoCell && gem->state == State::Idle) matchAndClear(gem, cell);
        });
        fuse += kChainSeconds;
    }
    addPendingEffect(fuse);

    rainbowBombEffect(findGemIndex(rainbow), targets);
    SoundManager::playEffect("Audio/rainbow_setoff");
    stripes ? delegate->stripeMatched(1) : delegate->glowMatched(1);
    delegate->rainbowMatched(1);
}

void GridLayer::combineRainbows(Gem* a, Gem* b) {
    const int cellA = findGemIndex(a);
    const int cellB = findGemIndex(b);
    // On a 9 by 9 board this is 17 * 0.1 + 1.35 + 0.945 = 3.995 s.
    const float seconds = (height + width - 1) * kWaveSecondsPerCell + kSwellSeconds + kWaveFlightSeconds;
    beginCombo(seconds);

    for (int cell : {cellA, cellB}) {
        const RefPtr<Gem> rainbow = gems[cell];
        rainbow->setZOrder(kZEffects);
        // Has to happen before the sweep below, which skips pieces that are not idle and so leaves
        // the two rainbows to their own callbacks.
        rainbow->state = State::Transforming;
        rainbow->run(
            eased(scaleTo(kSwellSeconds, 1.4f * rainbow->gridScale), [](float t) { return 1 - std::exp2(-10 * t); }));
        after(1.5f * kSwellSeconds, [this, cell, rainbow] {
            rainbow->startDestruction(true, 0);
            clearJelly(cell);
            delegate->rainbowMatched(1);
        });
    }

    for (int cell = 0; cell < cellCount(); ++cell) {
        freezeGem(cell);
        // Each cell is swept from the nearer rainbow; a tie goes to cellA.
        sweepWithRainbow(cell, shape().distance(cell, cellA) <= shape().distance(cell, cellB) ? cellA : cellB);
    }
    after(seconds, [this] {
        for (int cell = 0; cell < cellCount(); ++cell) unfreezeGem(cell);
    });

    // The host decides how long its animation lasts, so the count is raised here and lowered by
    // the completion instead of by a timer.
    ++pendingEffects;
    delegate->animateEvent(GridLayerDelegate::EventAnimationType::RainbowCombo, whileAlive(this, [this] {
                               --pendingEffects;
                               awardAchievement(Achievement::RainbowCombination);
                           }));
    delegate->checkForLevelCompletion();
}

/// The wave of two rainbows reaches one cell.
void GridLayer::sweepWithRainbow(int cell, int origin) {
    const RefPtr<Gem> gem = gems[cell];
    // The state is tested directly because gemIsIdle would be false for every cell: the caller has
    // just frozen them.
    if (gem->state != State::Idle || gem->isMoving()) return;

    const float launch = kSwellSeconds + kWaveSecondsPerCell * shape().distance(cell, origin);
    if (gem->isMatchableType()) {
        gem->state = State::Transforming;
        // Stars fly to even cells only, which thins out the effect. The callback below hits the
        // odd ones just the same.
        if (cell % 2 == 0) after(launch, [=, this] { rainbowBombEffect(origin, {cell}); });
    }
    after(launch + kWaveFlightSeconds, [=, this] {
        decreaseGridBlocker(cell);
        // Wrapping has to go before setMatched, since animateDestructions turns a matched piece
        // that has a blocker back to idle.
        if (gem->isWrapped()) gem->removeAllBlockers();
        if (gem->isMatchableType()) gem->setMatched();
        clearJelly(cell);
    });
}

/*
 * Turns touches into swaps and animates swaps of every kind, including bug and bubble steps and
 * exchanges with a piece from outside. A press sets swapA and swapB to the same piece, which means
 * selected; a drag then sets swapB to the neighbour, which means a swap has begun. Swaps change
 * the grid at once and let the animation catch up, with the cells frozen from beginSwap to
 * endSwap.
 */
#include "play/board/GridLayer.h"
#include "ui/sound/SoundManager.h"

namespace {

constexpr float kNudgeSeconds = 0.14f;
/// A bug takes this long to face its way, and as long to turn back.
constexpr float kBugTurnSeconds = 0.3f;

/// A drag that is as much up or down as sideways counts as vertical.
Direction directionOf(Vec2 drag) {
    if (std::abs(drag.x) > std::abs(drag.y)) return drag.x > 0 ? Direction::Right : Direction::Left;
    return drag.y > 0 ? Direction::Top : Direction::Bottom;
}

/// A quarter of the way to the other piece and back, squashed as by a wall.
Action* nudge(const Gem* gem, Vec2 home, Vec2 other, float seconds) {
    // Squashed to 0.8 along the way it moves and stretched to 1.25 across it, which keeps the area
    // the same.
    const Vec2 squash = (home.y == other.y ? Vec2{0.8, 1.25} : Vec2{1.25, 0.8}) * gem->gridScale;
    return sequence(sineOut(together(moveTo(seconds, lerp(home, other, 0.25f)), scaleTo(seconds, squash.x, squash.y))),
                    sineIn(together(moveTo(seconds, home), scaleTo(seconds, gem->gridScale))));
}

}  // namespace

void GridLayer::setupEventListener() {
    // A piece that is only selected lets go; a swap that has begun goes on either way.
    const auto letGo = [this](const Touch&) {
        if (swapA == swapB) swapA = swapB = nullptr;
    };
    setTouchListener({.began = [this](const Touch& touch) { return onPress(toLocal(touch.location)); },
                      .moved = [this](const Touch& touch) { onDrag(toLocal(touch.location)); },
                      .ended = letGo,
                      .cancelled = letGo});
}

// While the board is busy a press is accepted but selects nothing. Otherwise boosters get the cell
// first, and a piece is selected only if they decline it.
bool GridLayer::onPress(Vec2 point) {
    if (!isWaitingForMove()) return true;
    if (!gridRect().contains(point)) return false;

    const int cell = nearestCell(point);
    if (!gemValidForTutorialInteraction(cell) || inputLocked) return false;
    if (!offerToBoosters(cell) && gemIsSwappable(cell)) swapA = swapB = gems[cell];
    return true;
}

int GridLayer::nearestCell(Vec2 point) const {
    const auto nearest = std::ranges::min_element(cellCenters, {}, [point](Vec2 at) { return at.distanceTo(point); });
    return static_cast<int>(nearest - cellCenters.begin());
}

void GridLayer::onDrag(Vec2 point) {
    if (!swapA || swapA != swapB || getInteractionPaused() || settleTime == 0 || delegate->getMoves() == 0) return;
    const Vec2 drag = point - swapA->position();
    // The drag must pass half a cell along one axis: with cells of 80, a drag of 40 does nothing
    // yet.
    if (!gridRect().contains(point) || std::max(std::abs(drag.x), std::abs(drag.y)) <= cellSize / 2) return;

    // The held piece may have been frozen or carried off since the press.
    const int held = findGemIndex(swapA);
    if (held == kNoCell || !gemIsSwappable(held)) return;
    const Direction way = directionOf(drag);
    const int target = shape().beside(held, way);
    if (target == kNoCell || !gemIsSwappable(target)) return;

    // Even a blocked swap sets swapB, so that further drag events are ignored until
    // swapGemsBlocked clears both. It leaves iceMayGrow and the tutorial as they were.
    if (blockedByWall(held, way)) {
        swapB = gems[target];
        swapGemsBlocked(swapA, swapB, kNudgeSeconds);
        SoundManager::playEffect("Audio/swipe");
    } else if (gemValidForTutorialInteraction(target)) {
        swapB = gems[target];
        iceMayGrow = true;
        swapGems(swapA, swapB, kSwapSeconds);
        SoundManager::playEffect("Audio/swipe");
        clearTutorial();
    }
}

// Letting go of one piece is enough to call off the swap's special effects, as fireSwappedSpecials
// needs both.
void GridLayer::dropFromSwap(const Gem* gem) {
    if (gem == swapA) swapA.reset();
    if (gem == swapB) swapB.reset();
}

void GridLayer::beginSwap(int cell) {
    freezeGem(cell);
    gems[cell]->swapping = true;
}

// The piece is passed in because the cell may hold another by now, and the flag must come off the
// one that was swapped.
void GridLayer::endSwap(int cell, Gem* gem) {
    unfreezeGem(cell);
    gem->swapping = false;
    gems[cell]->velocity = {};
}

/// Turns a bug towards the cell it walks to, and gives the seconds that this takes.
float GridLayer::faceWalk(Gem* walker, const Gem* other, int from, int to) const {
    if (!walker->is(Gem::Type::Bug) || other->is(Gem::Type::Bubble)) return 0;
    const Direction way = directionOf(gemPositionForGridIndex(to) - gemPositionForGridIndex(from));
    walker->animateBugMoving(way == Direction::Left ? -90.0f : 90.0f * static_cast<int>(way));
    return kBugTurnSeconds;
}

// Both pieces must be in the grid. Each cell is named after the piece that ends up there, so cellA
// is where `b` stood.
void GridLayer::swapGems(Gem* a, Gem* b, float duration, Callback completion) {
    const int cellA = findGemIndex(b);
    const int cellB = findGemIndex(a);
    std::swap(gems[cellA], gems[cellB]);

    // Only a swap given exactly kWalkSeconds lets a bug turn. The wait counts twice below, for
    // turning there and back, which adds 0.6 seconds.
    const float wait =
        duration == kWalkSeconds ? std::max(faceWalk(a, b, cellB, cellA), faceWalk(b, a, cellA, cellB)) : 0;
    for (int cell : {cellA, cellB}) {
        beginSwap(cell);
        gems[cell]->run(sequence(delay(wait), sineOut(moveTo(duration, gemPositionForGridIndex(cell)))));
    }
    after(duration + 2 * wait, [=, this, a = RefPtr(a), b = RefPtr(b), completion = std::move(completion)] {
        endSwap(cellA, a);
        endSwap(cellB, b);
        runIfSet(completion);
    });
}

void GridLayer::swapGemsBlocked(Gem* a, Gem* b, float duration, Callback completion) {
    const int cellA = findGemIndex(a);
    const int cellB = findGemIndex(b);
    beginSwap(cellA);
    beginSwap(cellB);
    a->run(nudge(a, gemPositionForGridIndex(cellA), gemPositionForGridIndex(cellB), duration));
    b->run(nudge(b, gemPositionForGridIndex(cellB), gemPositionForGridIndex(cellA), duration));

    after(2 * duration, [=, this, a = RefPtr(a), b = RefPtr(b), completion = std::move(completion)] {
        endSwap(cellA, a);
        endSwap(cellB, b);
        swapA = swapB = nullptr;
        runIfSet(completion);
    });
}

void GridLayer::swapGemExternal(Gem* leaving, Gem* newcomer, Callback completion) {
    const int cell = findGemIndex(leaving);
    leaving->run(sineOut(moveTo(kSwapSeconds, newcomer->position())));
    newcomer->run(sineOut(moveTo(kSwapSeconds, gemPositionForGridIndex(cell))));
    dropFromSwap(leaving);
    // The newcomer goes into the grid before beginSwap, which flags whatever piece the cell holds.
    // Removing the leaving piece is left to the completion.
    gems[cell] = newcomer;
    beginSwap(cell);

    after(kSwapSeconds, [=, this, newcomer = RefPtr(newcomer), completion = std::move(completion)] {
        endSwap(cell, newcomer);
        runIfSet(completion);
    });
}

#include "play/board/GridLayer.h"

namespace {

using State = Gem::State;

/// In place of a cell: nothing stands between the empty cell and the top of its column.
constexpr int kAboveColumn = -2;

}  // namespace

/// From the bottom up each empty cell pulls the nearest piece above it, so a column collapses in one pass.
void GridLayer::dropGems() {
    for (int cell = 0, count = cellCount(); cell < count; ++cell) {
        Gem* gem = gems[cell];
        if (gem->isMoving() || gem->state == State::Destroying) {
            holdSettling();
            continue;
        }
        if (gemIsFrozen(cell)) continue;

        if (gem->isDroppableType() && gem->state != State::Empty && canLeaveFrom(cell)) {
            const bool swapUndecided = (swapA && swapA != gem) || (swapB && swapB != gem);
            if (!swapUndecided) sendOut(gem);
        }
        bool toFill = gem->state == State::Empty;
        while (toFill) toFill = fillCell(cell);
    }
}

bool GridLayer::canLeaveFrom(int cell) const {
    return isAtBottomMost(cell) && !blockedByWall(cell, Direction::Bottom);
}

/// From now on the piece is a placeholder to gravity, though it still has its way to go.
void GridLayer::sendOut(Gem* gem) {
    gem->queueMoveIndicies({Gem::kExitIndex});
    gem->state = State::Empty;
    dropFromSwap(gem);
    holdSettling();
}

bool GridLayer::fillCell(int cell) {
    int source = findGemAbove(cell);
    if (source == kAboveColumn) {
        // A piece on its way out has to stay in the grid to get there.
        if (!gems[cell]->isMoving()) dropNewGem(cell);
        return false;
    }
    if (source == kNoCell) {
        source = findGemDiagonally(cell);
        fallRoute = {cell};
    }
    if (source == kNoCell || gems[source]->isGone()) return false;

    Gem* gem = gems[source];
    holdSettling();
    gem->queueMoveIndicies(fallRoute);
    if (gem->isDroppableType() && canLeaveFrom(cell)) {
        sendOut(gem);
        return true;
    }
    std::swap(gems[cell], gems[source]);
    return false;
}

/// The cell whose piece falls straight into this one, with `fallRoute` set to its way; kNoCell when that is blocked.
int GridLayer::findGemAbove(int cell) {
    const int top = getHighestValidSpotIndex(shape().at(shape().column(cell), height - 1));
    fallRoute.clear();
    for (int here = cell;; here += width) {
        const int above = here + width;
        if (blockedByWall(here, Direction::Top) || (above <= top && gemIsRealBlocker(above))) return kNoCell;

        const bool fallsPast = above <= top && gemIsImmobile(above);
        if ((fallsPast || !gemIsImmobile(here)) && !gems[here]->is(Gem::Type::Hole)) {
            fallRoute.insert(fallRoute.begin(), here);
        }
        if (above > top) return kAboveColumn;
        if (!fallsPast && gems[above]->state != State::Empty) return above;
    }
}

int GridLayer::findGemDiagonally(int cell) const {
    if (shape().row(cell) == height - 1) return kNoCell;

    const Direction first = rng().below(2) == 1 ? Direction::Left : Direction::Right;
    for (Direction side : {first, opposite(first)}) {
        const int beside = shape().beside(cell, side);
        if (beside == kNoCell || gemIsRealBlocker(beside) || blockedByWall(cell, side)) continue;
        const int source = beside + width;
        if (!gemIsImmobile(source) && !blockedByWall(source, Direction::Bottom)) return source;
    }
    return kNoCell;
}

void GridLayer::dropNewGem(int cell) {
    const int column = shape().column(cell);
    const int top = getHighestValidSpotIndex(shape().at(column, height - 1));
    Gem* gem = getRandomStandardGem(column, shape().row(top) + 1, true);
    if (drawPeanut()) gem->setType(Gem::Type::Peanut);

    // It queues up above the pieces that have yet to enter the column, at their speed.
    for (const Gem* other : gems) {
        if (!other->isMoving() || other->y() <= cellCenters[top].y || gem->y() >= other->y() + cellSize) continue;
        const int next = other->moveIndices.front();
        if (next == Gem::kExitIndex || shape().column(next) != column) continue;
        gem->setY(other->y() + cellSize);
        gem->velocity = {0, other->velocity.y};
    }

    gemClip->addChild(gem);
    gem->queueMoveIndicies(fallRoute);
    holdSettling();
    std::exchange(gems[cell], gem)->setReadyToRemove(true);
    delegate->checkForLevelCompletion();
}

#include "play/board/GridLayer.h"

namespace {

using enum Gem::Type;

/// A bug turns, walks and turns back.
constexpr float kBugWalkSeconds = 1.16f;

/// Where a bug goes for a draw of 1 to 100; none is staying put.
std::optional<Direction> bugDirection(int draw) {
    if (draw <= 10) return Direction::Bottom;
    if (draw <= 30) return Direction::Top;
    if (draw <= 60) return std::nullopt;
    return draw <= 80 ? Direction::Left : Direction::Right;
}

}  // namespace

void GridLayer::moveBubbles(bool keepColours) {
    for (int cell = cellCount() - 1; cell >= 0; --cell) {
        const Gem* gem = gems[cell];
        if (!gem->is(Bubble) || gem->isGone() || gemIsFrozen(cell) || blockedByWall(cell, Direction::Top)) continue;
        raiseBubble(cell, keepColours);
    }
    if (std::ssize(bubbleColumns) < bubbleTarget) bringInBubble(keepColours);
}

void GridLayer::raiseBubble(int cell, bool keepColours) {
    Gem* bubble = gems[cell];
    int above = cell + width;
    while (above < cellCount() && gems[above]->is(Hole)) above += width;

    if (above >= cellCount()) {
        requeueBubbleColumn(bubble);
        const int flavor = keepColours ? bubble->flavor : getRandomStandardFlavor();
        replaceFromOutside(bubble, getStandardGem(flavor, shape().column(cell), height, false));
    } else if (!blockedByWall(above, Direction::Bottom) && gemIsSwappable(above)) {
        addPendingEffect(kWalkSeconds);
        swapGems(bubble, gems[above], kWalkSeconds);
    }
}

/// A bubble displaces a special only when no waiting column has an ordinary piece for it.
void GridLayer::bringInBubble(bool keepColours) {
    for (bool displaceSpecial : {false, true}) {
        for (auto column = bubbleColumnQueue.begin(); column != bubbleColumnQueue.end(); ++column) {
            const int cell = findBubbleEntry(*column, displaceSpecial);
            if (cell == kNoCell) continue;

            Gem* displaced = gems[cell];
            const int flavor = keepColours && !displaced->is(Peanut) ? displaced->flavor : getRandomStandardFlavor();
            Gem* bubble = getStandardGem(flavor, *column, -1, false);
            bubble->setType(Bubble);
            bubbleColumns[bubble] = *column;
            bubbleColumnQueue.erase(column);
            requeueBubbleColumn(displaced);
            return replaceFromOutside(displaced, bubble);
        }
    }
}

int GridLayer::findBubbleEntry(int column, bool displaceSpecial) const {
    for (int cell = column; cell < cellCount(); cell += width) {
        const Gem* gem = gems[cell];
        if (gem->is(Hole)) continue;

        const bool wanted = displaceSpecial ? gem->isBomb() && !gem->is(Honeycomb) : gem->is(Normal, Peanut);
        if (!wanted) return kNoCell;
        if (gemIsSwappableAndMatchable(cell)) return blockedByWall(cell, Direction::Bottom) ? kNoCell : cell;
    }
    return kNoCell;
}

void GridLayer::replaceFromOutside(Gem* leaving, Gem* newcomer) {
    gemClip->addChild(newcomer);
    addPendingEffect(kSwapSeconds);
    swapGemExternal(leaving, newcomer, [leaving = RefPtr(leaving)] { leaving->removeFromParent(); });
}

/// Gives the column that the piece came up in, if it came as a bubble.
std::optional<int> GridLayer::forgetBubble(Gem* gem) {
    const auto entry = bubbleColumns.extract(gem);
    return entry ? std::optional(entry.mapped()) : std::nullopt;
}

void GridLayer::requeueBubbleColumn(Gem* gem) {
    if (const std::optional<int> column = forgetBubble(gem)) bubbleColumnQueue.push_back(*column);
}

/// A bubble that a match chose for its special becomes that special, and a copy of it is collected in its stead.
void GridLayer::checkForConvertedBubbles() {
    for (Gem* gem : gems) {
        if (!gem->is(Bubble) || gem->pendingType == None) continue;

        gem->setType(std::exchange(gem->pendingType, None));
        if (gem->state == Gem::State::Matched) {
            gem->state = Gem::State::Idle;
            dropFromSwap(gem);
        }

        Gem* copy = gem->parent()->add(Gem::create(gem->flavor, gem->alternate, false), gem->position());
        copy->setType(Bubble);
        copy->setGridScale(gem->scale());
        if (delegate->incrementScore(copy)) {
            copy->startDestruction(false, 0);
            copy->setReadyToRemove(true);
        } else {
            copy->removeFromParent();
        }
        requeueBubbleColumn(gem);
    }
}

void GridLayer::moveBugs() {
    const Cells bugs = cellsWhere([this](int cell) {
        const Gem* gem = gems[cell];
        return gem->is(Bug) && !gem->hasBlocker() && !gemIsGrassCovered(cell) && !gem->swapping && !gem->isGone();
    });

    // Each walk freezes its two cells, which keeps the later bugs out of them.
    bool anyWalks = false;
    for (int cell : bugs) {
        const int target = chooseBugStep(cell);
        if (target == kNoCell) continue;
        swapGems(gems[cell], gems[target], kWalkSeconds);
        anyWalks = true;
    }
    if (anyWalks) addPendingEffect(kBugWalkSeconds);
}

/// A bug never walks to where it would drop out by itself, nor up into the top row.
int GridLayer::chooseBugStep(int cell) const {
    const std::optional<Direction> way = bugDirection(1 + rng().below(100));
    const int target = way ? shape().beside(cell, *way) : kNoCell;
    if (target == kNoCell || !gemIsSwappable(target) || gems[target]->is(Bug)) return kNoCell;

    const bool offLimits = way == Direction::Top ? shape().row(target) == height - 1 : isAtBottomMost(target);
    return offLimits ? kNoCell : target;
}

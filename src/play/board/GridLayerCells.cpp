/*
 * Places the board's cells on the screen and answers questions about what they hold.
 * calculateGridLocation has to run before positions and scales are asked for, since it sets the
 * centre and cell size they are worked out from. Cells are numbered row by row from the bottom, so
 * index - width is the cell below. view condenses the state tests into one record per cell, and
 * the last methods draw flavours and build ordinary gems, counting the quest gems made.
 */
#include "play/board/GridLayer.h"

namespace {

using enum Gem::Type;
using State = Gem::State;

/// The share of the available space that the board takes.
constexpr float kBoardShare = 0.9f;

constexpr int kQuestFlavor = 0;
constexpr int kQuestChancePercent = 30;
// Compared with the number of quest gems made, whether or not they have been cleared.
constexpr int kMaxQuestGemsInLevel = 10;

int matchColour(const Gem* gem) {
    if (gem->isJubby() || gem->is(Bubble)) return gem->flavor;
    return gem->is(Peanut) ? CellView::kPeanutColour : CellView::kNoColour;
}

}  // namespace

void GridLayer::calculateGridLocation() {
    const Rect space = delegate->getAvailableGridSpace();
    gridCenter = toLocal(space.center());
    // The tighter direction decides. A space of 900 by 1200 for 9 columns and 10 rows gives 0.9 *
    // min(100, 120) = 90.
    cellSize = kBoardShare * std::min(space.size.width / width, space.size.height / height);
    referencePieceSize = frameSize("gem_01");
    for (int cell = 0; cell < cellCount(); ++cell) {
        // Reads the centre and cell size set above, so this loop comes last. The centres are
        // appended in index order.
        cellCenters.push_back(gemPositionForGridIndex(shape().column(cell), shape().row(cell)));
    }
}

Vec2 GridLayer::gemPositionForGridIndex(int column, int row) const {
    // On a board 9 wide, column 0 lies 4 cells left of the centre and column 4 on it. With 8
    // columns the offsets run from -3.5 to 3.5.
    return gridCenter + Vec2{column + (1 - width) / 2.0f, row + (1 - height) / 2.0f} * cellSize;
}

Rect GridLayer::gridRect() const {
    const Size size = Size{width, height} * cellSize;
    return {gridCenter - size.center(), size};
}

float GridLayer::gemScaleForContentSize(Size size, float margin) const {
    if (size.isEmpty()) size = referencePieceSize;
    // The longer side decides: 60 by 45 in a cell of 90 with a margin of 0.1 gives 0.9 * 90 / 60 =
    // 1.35. The floor of 1 rules out a division by zero.
    return (1 - margin) * cellSize / std::max({size.width, size.height, 1.0f});
}

int GridLayer::findGemIndex(const Gem* gem) const {
    const auto found = std::ranges::find(gems, gem, &RefPtr<Gem>::get);
    return found == gems.end() ? kNoCell : static_cast<int>(found - gems.begin());
}

bool GridLayer::isAtBottomMost(int index) const {
    for (int below = index - width; below >= 0; below -= width) {
        if (!gems[below]->is(Hole)) return false;
    }
    return true;
}

int GridLayer::getHighestValidSpotIndex(int index) const {
    while (index >= 0 && gems[index]->is(Hole)) index -= width;
    // In a column of holes down to the bottom the index turns negative, and the result is 0
    // whichever column it began in.
    return std::max(index, 0);
}

/// Pieces that reach beyond their cell are not clipped.
void GridLayer::addToGrid(Gem* gem) {
    if (gem->is(BuriedItem, Bone, BonePart, Lollipop)) {
        addChild(gem, kZUnclipped);
    } else {
        gemClip->addChild(gem);
    }
}

bool GridLayer::gemIsIdle(int index) const {
    const Gem* gem = gems[index];
    // Motion, ice and grass do not count for these two; they are idle until emptied.
    if (gem->is(Chest, Lollipop)) return gem->state != State::Empty;
    return gem->state == State::Idle && !gem->isMoving() && !gemIsFrozen(index) && !gemIsGrassCovered(index);
}

bool GridLayer::gemIsDestroyable(int index) const {
    const Gem* gem = gems[index];
    // Unlike gemIsIdle, this lets a moving piece through.
    return gem->isDestroyableType() && gem->state == State::Idle && !gemIsFrozen(index) && !gemIsGrassCovered(index);
}

bool GridLayer::gemIsImmobile(int index) const {
    const Gem* gem = gems[index];
    // Tested first, so an emptied cell does not count as immobile whatever its type or cover.
    if (gem->state == State::Empty) return false;
    return gem->hasBlocker() || gemIsGrassCovered(index) || gemIsFrozen(index) || gemIsRealBlocker(index) ||
           gem->is(BigGear, SmallGear, Covered, Hole, Bone, BonePart, Chest);
}

bool GridLayer::gemIsRealBlocker(int index) const {
    const Gem* gem = gems[index];
    return gem->state != State::Empty && (gem->isUnderDirt() || gem->is(BuriedItem, Snow, Honeycomb, Lollipop));
}

bool GridLayer::cantBeBoosteredAt(int index) const {
    const Gem* gem = gems[index];
    if (gem->is(Hole)) return true;
    // Goop, peanut butter or a blocker gives a booster something to hit, even where the piece
    // itself is gone.
    const bool bare = !gemHasGoop(index) && !gemHasPeanutButter(index) && !gem->hasBlocker();
    return bare && (gem->isGone() || gem->is(Cactus, Bug, Honeycomb));
}

bool GridLayer::blockedByWall(int index, Direction side) const {
    return wallSides[index][static_cast<int>(side)];
}

bool GridLayer::gemsFlavorsAndTypesMatch(const Gem* a, const Gem* b) {
    // Two pieces without a colour do not match each other.
    return matchColour(a) != CellView::kNoColour && matchColour(a) == matchColour(b);
}

bool GridLayer::anyGemInMotion() const {
    return std::ranges::any_of(gems, [](const Gem* gem) { return gem->state == State::Destroying || gem->isMoving(); });
}

const BoardView& GridLayer::view() {
    for (int cell = 0, count = cellCount(); cell < count; ++cell) {
        const Gem* gem = gems[cell];
        const bool idle = gemIsIdle(cell);
        // The records are overwritten in place, so a reference from an earlier call shows the new
        // state.
        boardView.cells[cell] = {.colour = matchColour(gem),
                                 .matchable = idle && gem->isMatchableType(),
                                 .swappable = idle && gem->isSwappableType(),
                                 .rainbow = gem->is(Rainbow),
                                 .bomb = gem->isBomb(),
                                 .wallAbove = blockedByWall(cell, Direction::Top),
                                 .wallToRight = blockedByWall(cell, Direction::Right)};
    }
    return boardView;
}

void GridLayer::unfreezeGem(int index) {
    // Takes one off the count instead of clearing it: 2 becomes 1, not 0.
    if (gemIsFrozen(index)) --frozenCellCounts[index];
}

int GridLayer::getRandomStandardFlavor() const {
    return rng().pick(standardFlavors);
}

int GridLayer::incrementStandardFlavor(int flavor) const {
    const auto found = std::ranges::find(standardFlavors, flavor);
    if (found == standardFlavors.end()) return getRandomStandardFlavor();
    // With flavours {0, 2, 5}, 2 leads to 5 and 5 wraps round to 0.
    return found + 1 == standardFlavors.end() ? standardFlavors.front() : found[1];
}

/// In a level with peanuts they are as common as any one colour.
bool GridLayer::drawPeanut() const {
    // With five flavours this is one chance in six, which leaves five sixths to the five colours.
    return peanutOption && rng().below(standardFlavors.size() + 1) == 0;
}

Gem* GridLayer::getStandardGem(int flavor, int column, int row, bool questAllowed) {
    const auto drawBerry = [this] {
        const int berries = GameManager::getInstance()->getQuestBerries();
        return berries >= 0 && rng().below(100) < kQuestChancePercent && questGemsThisLevel < kMaxQuestGemsInLevel &&
               questGemsThisLevel + berries < kBerriesInFullJar;
    };
    // The draw comes last, so other flavours use up no random number here.
    const bool quest = questEnabled && questAllowed && flavor == kQuestFlavor && drawBerry();
    if (quest) ++questGemsThisLevel;

    Gem* gem = Gem::create(flavor, delegate->getAlternateGemSprite(flavor), quest);
    gem->setPosition(gemPositionForGridIndex(column, row));
    gem->setGridScale(gemScaleForContentSize(gem->sprite->size()));
    return gem;
}

Gem* GridLayer::getRandomStandardGem(int column, int row, bool questAllowed) {
    return getStandardGem(getRandomStandardFlavor(), column, row, questAllowed);
}

Gem::Type GridLayer::randomStripe() {
    return rng().below(2) == 0 ? HorizontalStripe : VerticalStripe;
}

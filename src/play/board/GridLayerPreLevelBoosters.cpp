#include "model/storage/SavedState.h"
#include "play/board/GridLayer.h"
#include "play/board/pieces/BoardEffects.h"
#include "ui/LoadingLayer.h"

namespace {

using Booster = BoosterManager::Type;

constexpr float kSecondsBetweenChanges = 0.6f;

struct PreLevelBooster {
    Booster type;
    /// The most that it takes; the advert bonus takes one for each rainbow that is owed.
    int cells;
    const char* scheduleKey;
    Gem::Type special;
};

/// In the order in which they take their cells. Each stripe's direction is drawn.
constexpr PreLevelBooster kPreLevelBoosters[]{
    {Booster::Pumpkin, 2, "transform rainbow gem #", Gem::Type::Rainbow},
    {Booster::UnityAds, 0, "transform advert rainbow gem #", Gem::Type::Rainbow},
    {Booster::Bombs, 3, "transform glow gem #", Gem::Type::SquareBomb},
    {Booster::Stripes, 3, "transform stripe gem #", Gem::Type::HorizontalStripe},
};

/// How many cells a booster asks of this board: none unless it was chosen, or for the advert bonus every rainbow owed.
int cellsWanted(const PreLevelBooster& booster) {
    const BoosterManager* boosters = BoosterManager::getInstance();
    if (booster.type == Booster::UnityAds) return boosters->advertBonusesOwed();
    return boosters->getActive(booster.type) ? booster.cells : 0;
}

}  // namespace

void GridLayer::placePreLevelBoosters() {
    const Cells candidates = preLevelBoosterCells();
    auto next = candidates.begin();

    for (const PreLevelBooster& booster : kPreLevelBoosters) {
        const int wanted = cellsWanted(booster);
        if (wanted == 0 || next == candidates.end()) continue;

        // The advert bonus is a free pumpkin: nothing is taken from the inventory for it. Each of its rainbows is
        // paid from what is owed as it turns, so that a board left or a game killed before then keeps it owed.
        const bool free = booster.type == Booster::UnityAds;
        int placed = 0;
        while (placed < wanted && next != candidates.end()) {
            const int cell = *next++;
            const Gem::Type special = booster.type == Booster::Stripes ? randomStripe() : booster.special;
            ++placed;
            scheduleWhileInCell(booster.scheduleKey + std::to_string(placed), placed * kSecondsBetweenChanges, cell,
                                [=, this] { free ? turnAdvertBonus(cell) : turnIntoSpecial(cell, special); });
        }

        reportBoosterAfter((placed + 2) * kSecondsBetweenChanges, free ? Booster::Pumpkin : booster.type);
        if (!free) spendBooster(booster.type);
    }
}

/// In random order, the pieces that are free to move before those under a layer or grass.
GridLayer::Cells GridLayer::preLevelBoosterCells() const {
    Cells cells = cellsWhere([this](int cell) {
        return gems[cell]->is(Gem::Type::Normal) && shape().row(cell) > 0 && !tutorialCells.contains(cell);
    });
    rng().shuffle(cells);
    std::stable_partition(cells.begin(), cells.end(),
                          [this](int cell) { return !gems[cell]->hasBlocker() && !gemIsGrassCovered(cell); });
    return cells;
}

/// The flush that pays the rainbow owed is the one that sees it on the board. A board whose screen is on its way out
/// plays on under the loading picture, but the player has left it, and the rainbow stays owed for the next board.
void GridLayer::turnAdvertBonus(int cell) {
    if (LoadingLayer::screenIsLeaving) return;
    const saved::Together paidAsItTurns;
    if (!BoosterManager::getInstance()->payAdvertBonus()) return;
    turnIntoSpecial(cell, Gem::Type::Rainbow);
    ++advertBonusesTurned;
}

void GridLayer::turnIntoSpecial(int cell, Gem::Type special) {
    if (gemIsGrassCovered(cell)) decreaseGridBlocker(cell);
    Gem* gem = gems[cell];
    gem->setType(special);

    auto* particles = gem->isStripe()
                          ? addParticles("Particles/DivuvovorStars.plist", gem->position(), kBoosterStars)
                          : addParticles("Particles/DivuvovorSquares.plist", gem->position(), kBoosterSquares);
    fitParticles(particles, particles->config().sourceX.variance, cellSize / 2);
}

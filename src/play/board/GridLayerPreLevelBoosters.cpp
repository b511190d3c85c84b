#include "play/board/GridLayer.h"
#include "play/board/pieces/BoardEffects.h"

namespace {

using Booster = BoosterManager::Type;

constexpr float kSecondsBetweenChanges = 0.6f;

struct PreLevelBooster {
    Booster type;
    int cells;
    const char* scheduleKey;
    Gem::Type special;
};

/// In the order in which they take their cells. Each stripe's direction is drawn.
constexpr PreLevelBooster kPreLevelBoosters[]{
    {Booster::Pumpkin, 2, "transform rainbow gem #", Gem::Type::Rainbow},
    {Booster::UnityAds, 1, "transform advert rainbow gem #", Gem::Type::Rainbow},
    {Booster::Bombs, 3, "transform glow gem #", Gem::Type::SquareBomb},
    {Booster::Stripes, 3, "transform stripe gem #", Gem::Type::HorizontalStripe},
};

}  // namespace

void GridLayer::placePreLevelBoosters() {
    BoosterManager* boosters = BoosterManager::getInstance();
    const Cells candidates = preLevelBoosterCells();
    auto next = candidates.begin();

    for (const PreLevelBooster& booster : kPreLevelBoosters) {
        if (!boosters->getActive(booster.type) || next == candidates.end()) continue;

        int placed = 0;
        while (placed < booster.cells && next != candidates.end()) {
            const int cell = *next++;
            const Gem::Type special = booster.type == Booster::Stripes ? randomStripe() : booster.special;
            ++placed;
            scheduleWhileInCell(booster.scheduleKey + std::to_string(placed), placed * kSecondsBetweenChanges, cell,
                                [=, this] { turnIntoSpecial(cell, special); });
        }

        // The advert bonus is a free pumpkin: nothing is taken from the inventory for it.
        const bool free = booster.type == Booster::UnityAds;
        reportBoosterAfter((placed + 2) * kSecondsBetweenChanges, free ? Booster::Pumpkin : booster.type);
        if (free) {
            boosters->setActive(false, booster.type, false);
        } else {
            spendBooster(booster.type);
        }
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

void GridLayer::turnIntoSpecial(int cell, Gem::Type special) {
    if (gemIsGrassCovered(cell)) decreaseGridBlocker(cell);
    Gem* gem = gems[cell];
    gem->setType(special);

    auto* particles = gem->isStripe()
                          ? addParticles("Particles/DivuvovorStars.plist", gem->position(), kBoosterStars)
                          : addParticles("Particles/DivuvovorSquares.plist", gem->position(), kBoosterSquares);
    fitParticles(particles, particles->config().sourceX.variance, cellSize / 2);
}

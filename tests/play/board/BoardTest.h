/*
 * Lays boards on a rig that SetUp builds, and gives tests short ways to play on them and read
 * them. A call to play swipes and then settles the rig, so a later read sees the outcome of the
 * move.
 */
#pragma once

#include <optional>

#include "support/BoardRig.h"
#include "support/HarnessTest.h"

/// A started engine with a rig to lay boards on.
class BoardTest : public HarnessTest {
protected:
    using enum Direction;
    using Booster = BoosterManager::Type;
    using Event = GridLayerDelegate::EventAnimationType;

    void SetUp() override { rig = &rigStorage_.emplace(*this); }

    GridLayer& grid() { return *rig->grid; }
    int cellAt(int column, int row) { return grid().shape().at(column, row); }

    void play(int column, int row, Direction way) {
        rig->swipe(column, row, way);
        rig->settle();
    }

    // A piece that is gone but still listed in the grid is left out.
    int countGems(Gem::Type type) {
        return static_cast<int>(
            std::ranges::count_if(grid().gems, [type](Gem* gem) { return gem->is(type) && !gem->isGone(); }));
    }

    BoardRig* rig = nullptr;

private:
    std::optional<BoardRig> rigStorage_;
};

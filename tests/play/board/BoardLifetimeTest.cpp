// Who keeps a piece alive once it has left the scene, and what must not leave with it.

#include "play/board/BoardTest.h"

namespace {

// Pieces are watched through weak pointers, which do not keep them alive, so one that is still set
// means that something else holds the piece.
class BoardLifetime : public BoardTest {
protected:
    std::vector<WeakPtr<Gem>> watchGems() {
        std::vector<WeakPtr<Gem>> watched;
        for (Gem* gem : grid().gems) watched.emplace_back(gem);
        return watched;
    }

    /// Plays `check` in the middle of each effect that freezes cells or holds up the board.
    void duringEachEffect(const Callback& check) {
        struct Effect {
            const char* name;
            const char* rows;
            Callback start;
            float seconds;
        };
        const auto swipe = [this] { rig->swipe(0, 0, Right); };
        // Returns a callback with its own copy of the type, since it runs only when the loop below
        // calls start().
        const auto use = [this](Booster type) { return [=, this] { rig->useBooster(type, 0); }; };
        const Effect effects[]{
            {"swap", "1 . 1 1", swipe, 0.1f},
            {"blocked swap", "1W0100 . 1 1 / 2W0100 . 2 2 / r r . .", [this] { rig->swipe(0, 1, Right); }, 0.1f},
            {"rainbow", "r 1 . 1", swipe, 0.5f},
            {"bombs", "o1 o2 . .", swipe, 0.5f},
            {"rainbows", "r r . .", swipe, 0.5f},
            {"track", "2T2 3T2 . . / 1 . 1 1", swipe, 1.2f},
            {"chest", "t6 2 r r", use(Booster::Hammer), 1},
            {"rainbow booster", "1 . 1 1", use(Booster::Rainbow), 0.1f},
        };
        for (const Effect& effect : effects) {
            SCOPED_TRACE(effect.name);
            // Every round needs a fresh board, because `check` may strip or remove the one before.
            rig->laySealed(effect.rows);
            effect.start();
            advance(effect.seconds);
            // Without a frozen cell no effect would be under way, and the check could pass without
            // testing anything.
            ASSERT_THAT(grid().frozenCellCounts, testing::Contains(testing::Gt(0)));
            check();
        }
    }
};

TEST_F(BoardLifetime, TheGridHoldsAPieceThatHasLeftTheScene) {
    rig->laySealed(". y0 . . / 1 . 1 1");
    const WeakPtr<Gem> dugUp = rig->gemAt(1, 1);
    play(0, 0, Right);
    advance(1);
    ASSERT_TRUE(dugUp);
    EXPECT_EQ(dugUp->parent(), nullptr);
}

TEST_F(BoardLifetime, AHintHoldsItsPiecesUntilItIsCleared) {
    // The two bombs hit nothing, so no destruction clears the hint before they are replaced.
    rig->laySealed("o1! o2! _ _ _ r] / _ _ _ _ _ _");
    const WeakPtr<Gem> bomb = rig->gemAt(0, 1);
    waitFor([&] { return !grid().hintGems.empty(); });
    rig->swipe(0, 1, Right);
    waitFor([&] { return grid().findGemIndex(bomb.get()) == kNoCell; });
    step();
    ASSERT_TRUE(bomb);

    // The bomb has left its cell and the test holds it only weakly, so the hint is what has kept
    // it alive until here.
    grid().clearHintGems();
    advance(0.1f);
    EXPECT_FALSE(bomb);
}

TEST_F(BoardLifetime, AHeldPieceThatABubbleDisplacesIsLetGo) {
    rig->laySealed("1hQ . 1 1");
    const WeakPtr<Gem> held = rig->gemAt(0, 0);
    // Stands in for a touch in progress on the cell where the bubble is about to appear. Both
    // pointers must be cleared when the piece goes, or they would refer to one that is no longer
    // on the board.
    grid().swapA = grid().swapB = held.get();
    grid().dialogDelegateStartInteraction(nullptr);
    advance(0.5f);
    EXPECT_FALSE(held);
    EXPECT_EQ(grid().swapA, nullptr);
    EXPECT_TRUE(grid().isWaitingForMove());
}

TEST_F(BoardLifetime, ADelayedStepHoldsAPieceThatWasReplacedMeanwhile) {
    // The first bombs destroy the later ones, whose own turn comes only after their cells have been refilled.
    rig->lay("1 2 1 2 1 2 / 2 1 2 1 2 1 / 1 2 1 2 1 2 / 2 1 2 1 2 1 / 1 2 1 2 1 2 / r o1 2 1 2 1");
    const std::vector<WeakPtr<Gem>> watched = watchGems();
    // Alive, but neither in the scene nor in a cell. At least one such frame proves that the case
    // arises, and none after six seconds proves that the steps let go.
    const auto isOnlyHeldByAStep = [&](const WeakPtr<Gem>& gem) {
        return gem && !gem->parent() && grid().findGemIndex(gem.get()) == kNoCell;
    };
    rig->swipe(0, 0, Right);

    int frames = 0;
    for (int i = 0; i < 6 / kFrameTime; ++i) {
        step();
        frames += std::ranges::any_of(watched, isOnlyHeldByAStep);
    }
    EXPECT_GT(frames, 0);
    EXPECT_TRUE(std::ranges::none_of(watched, isOnlyHeldByAStep));
}

TEST_F(BoardLifetime, NoUnfreezeOrEndOfAnEffectIsLostWithItsPiece) {
    duringEachEffect([this] {
        // With the pieces out of the scene and the grid's update stopped, the counts can return to
        // 0 only if the unfreezing depends on neither.
        for (Gem* gem : grid().gems) gem->removeFromParent();
        grid().unscheduleUpdate();
        advance(5);
        EXPECT_THAT(grid().frozenCellCounts, testing::Each(0));
        EXPECT_EQ(grid().pendingEffects, 0);
    });
}

TEST_F(BoardLifetime, ABoardThatIsLeftInMidEffectIsFreedWithItsPieces) {
    duringEachEffect([this] {
        const std::vector<WeakPtr<Gem>> watched = watchGems();
        const WeakPtr<GridLayer> board = rig->grid.get();
        // The exchange clears the rig's pointer, and the temporary it returns dies with this
        // statement, so neither the rig nor the scene keeps the board.
        std::exchange(rig->grid, nullptr)->removeFromParent();
        advance(5);
        EXPECT_FALSE(board);
        EXPECT_TRUE(std::ranges::none_of(watched, &WeakPtr<Gem>::get));
    });
}

}  // namespace

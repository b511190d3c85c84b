// What takes more than one move, or time, or chance.

#include "play/board/BoardTest.h"
#include "play/board/rules/AvailableMoves.h"

namespace {

using Type = Gem::Type;

std::string plainBoard(int size) {
    std::string row;
    for (int i = 0; i < size; ++i) row += ". ";
    std::string rows = row;
    for (int i = 1; i < size; ++i) rows += "/ " + row;
    return rows;
}

// Stacks five ready matches in rows 0 to 4 and a row of holes in row 5, so a one-row `top` is row
// 6 and is not touched by the moves. spendMove() works upwards from row 0, and a new layout does
// not reset its counter, so a test has at most five moves.
class BoardFlow : public BoardTest {
protected:
    /// Each of the rows below `top` offers one move, made by swiping its first piece to the right.
    void layWithMoves(const std::string& top) {
        rig->laySealed(top + " / _ _ _ _ / 1 . 1 1 / 2 . 2 2 / 3 . 3 3 / 1 . 1 1 / 2 . 2 2");
    }
    void spendMove() { play(0, movesSpent_++, Right); }
    static constexpr int kAboveMoves = 6;

private:
    int movesSpent_ = 0;
};

TEST_F(BoardFlow, FrameNamesFollowColourKindAndArt) {
    EXPECT_EQ(Gem::gemFrameName(5, Type::Normal, true, true), "gem_06altquest");
    EXPECT_EQ(Gem::gemFrameName(0, Type::HorizontalStripe, true, false), "bomb_horz_01alt");
    EXPECT_EQ(Gem::gemFrameName(3, Type::Bubble, true, false), "element_star_04");
    EXPECT_EQ(Gem::gemFrameName(1, Type::Covered, true, false), "gem_02");
    GameManager::getInstance()->currentEvent = 4;
    EXPECT_EQ(Gem::gemFrameName(1, Type::Cactus, true, true), "blocker_candycane");
}

TEST_F(BoardFlow, ANewBoardHasAMoveAndNoLineEvenInThreeColours) {
    // The zero weights leave colours 0, 2 and 4, few enough for a careless fill to form lines. The
    // fill is random, hence the thirty rounds.
    rig->flavors = "1,0,1,0,1,0";
    for (int round = 0; round < 30; ++round) {
        rig->peanuts = round % 2 == 1;
        rig->lay(plainBoard(9));
        EXPECT_EQ(rig->reports(), "");
        EXPECT_FALSE(grid().findAvailableMove(false).empty());
        for (Gem* gem : grid().gems) EXPECT_EQ(gem->flavor % 2, 0);
    }
}

// Each layout fails for its own reason. Two by two cells cannot hold a line of three, a big gear
// takes nine cells but finds four of grass, and with a single colour every filling contains a
// line.
TEST_F(BoardFlow, ALayoutThatCannotBeBuiltEndsTheLevel) {
    rig->lay(". . / . .");
    EXPECT_TRUE(rig->gaveUp) << "no room for a move";

    rig->lay("#G # _ _ / # # _ _ / 1 2 1 1");
    EXPECT_TRUE(rig->gaveUp) << "no room for the gear";

    rig->flavors = "1,0,0,0,0,0";
    rig->lay(plainBoard(4));
    advance(1);
    EXPECT_TRUE(rig->gaveUp) << "a line in every colour";
    EXPECT_EQ(rig->reports(), "");
}

TEST_F(BoardFlow, AnEmptyCellOnPoisonGoopShowsNoPoisonedPiece) {
    layWithMoves("p>1 2 . .");
    const RefPtr<Gem> stripe = rig->gemAt(0, kAboveMoves);
    // Three moves poison a stripe on this goop, so after destroying it the test spends three,
    // which is when an occupied cell would change its frame.
    stripe->startDestruction(true, 0);
    rig->settle();
    for (int move = 0; move < 3; ++move) spendMove();
    EXPECT_EQ(findByFrame("bomb_horz_01_poison"), nullptr);
}

TEST_F(BoardFlow, GrassHidesItsContentsButNoCactusInTheBottomRow) {
    rig->peanuts = true;
    for (int round = 0; round < 20; ++round) {
        rig->lay(". . . . . / . . . . . / #c #e #G # # / #j # # # # / # # # # #");
        // The gear is one BigGear cell and eight Covered ones, nine of the fifteen grass cells,
        // which leaves six for the egg and the cactus. A cactus in the bottom row could leave at
        // once and be missing from the count.
        EXPECT_EQ(countGems(Type::BigGear), 1);
        EXPECT_EQ(countGems(Type::Covered), 8);
        EXPECT_EQ(countGems(Type::Egg), 1);
        EXPECT_EQ(countGems(Type::Cactus), 1);
    }
}

TEST_F(BoardFlow, PreLevelBoostersAllAppearAndAreSpent) {
    BoosterManager* boosters = BoosterManager::getInstance();
    for (Booster type : {Booster::Pumpkin, Booster::Bombs, Booster::Stripes}) {
        boosters->setInventory(2, type);
        boosters->setActive(true, type, false);
    }
    boosters->earnAdvertBonus();
    rig->lay(plainBoard(6));
    advance(0.65f);
    // The specials do not appear all at once: at 0.65 s one bomb of three is there, and by 1.85 s
    // all nine specials are.
    EXPECT_EQ(countGems(Type::SquareBomb), 1);
    advance(1.2f);
    EXPECT_EQ(countGems(Type::Rainbow), 3);
    EXPECT_EQ(countGems(Type::SquareBomb), 3);
    EXPECT_EQ(countGems(Type::VerticalStripe) + countGems(Type::HorizontalStripe), 3);
    EXPECT_EQ(rig->reports(), "booster:3");
    EXPECT_EQ(boosters->getInventory(Booster::Pumpkin), 1);
    EXPECT_EQ(boosters->advertBonusesOwed(), 0);
}

TEST_F(BoardFlow, AMatchRunsToItsTimes) {
    rig->laySealed(". . . . / 1 . 1 ^1");
    grid().swapA = rig->gemAt(0, 0);
    grid().swapB = rig->gemAt(1, 0);
    grid().swapGems(grid().swapA, grid().swapB, 0.28f);

    // Counts frames, not real time, and starts afresh at each call, so the expected times are gaps
    // between events: the stripe goes off 5/12 s after the move is counted, about 0.70 s after the
    // start.
    const auto secondsUntil = [this](const Condition& condition) {
        const long start = director().frameCount();
        waitFor(condition);
        return (director().frameCount() - start) * kFrameTime;
    };
    constexpr float kTolerance = 1.5f * kFrameTime;
    EXPECT_NEAR(secondsUntil([&] { return rig->reported["move"] == 1; }), 0.28f, kTolerance);
    EXPECT_NEAR(secondsUntil([&] { return rig->reported["stripe"] == 1; }), 5.0f / 12, kTolerance);
    EXPECT_NEAR(secondsUntil([&] { return rig->gemAt(1, 0)->state == Gem::State::Empty; }), 0.6f, kTolerance);
    EXPECT_NEAR(secondsUntil([&] { return grid().isWaitingForMove(); }), 0.6f, 3 * kFrameTime);
}

TEST_F(BoardFlow, ATouchIsIgnoredWhileTheBoardIsBusy) {
    rig->laySealed("2 . 2 2 / 1 . 1 1");
    rig->swipe(0, 0, Right);
    // Row 1 holds a ready match too, so a swipe that got through would clear it and show in the
    // picture.
    for (int i = 0; i < 4; ++i) rig->swipe(0, 1, Right);
    rig->settle();
    EXPECT_EQ(rig->picture(), "2 . 2 2 / . x x x");

    // Nor while a combination pauses the board, though its own effect is over sooner.
    rig->laySealed("r o1 . .");
    rig->swipe(0, 0, Right);
    EXPECT_FALSE(advanceUntil([&] { return grid().isWaitingForMove(); }, 2));
}

TEST_F(BoardFlow, ACactusWithNothingAboveItStillReachesItsExit) {
    rig->lay("c . . . V / _ 1 1 2 _ / _ 2 3 1 _");
    rig->settle();
    EXPECT_EQ(rig->reported["cactus"], 1);
    EXPECT_EQ(rig->reported["bug"], 1);
    EXPECT_TRUE(rig->gemAt(0, 2)->isJubby());
}

TEST_F(BoardFlow, IceSpreadsAfterAMoveThatBreaksNone) {
    layWithMoves("*1 2 . .");
    spendMove();
    EXPECT_THAT(rig->picture(), testing::StartsWith("*1 *2 . . /"));

    // This match lies under the iced 3 and breaks its ice, which is enough to keep the other ice
    // from spreading to the 3 beside it.
    rig->laySealed("*2 3 . . / _ _ _ *3 / 1 . 1 1");
    play(0, 0, Right);
    EXPECT_EQ(rig->picture(), "*2 3 . . / _ _ _ 3 / . x x x");
}

TEST_F(BoardFlow, ThreeMovesOnPoisonGoopPoisonAStripeAndItsVictims) {
    layWithMoves("p>1 2 . .");
    const RefPtr<Gem> stripe = rig->gemAt(0, kAboveMoves);
    // Held by a RefPtr because the stripe destroys it along the row, and its poison is asked for
    // afterwards.
    const RefPtr<Gem> victim = rig->gemAt(1, kAboveMoves);
    for (int move = 0; move < 3; ++move) {
        EXPECT_FALSE(stripe->isPoisoned());
        spendMove();
    }
    EXPECT_EQ(frameNameOf(stripe->sprite), "bomb_horz_01_poison");

    rig->useBooster(Booster::Hammer, cellAt(0, kAboveMoves));
    rig->settle();
    EXPECT_TRUE(victim->isPoisoned());
}

TEST_F(BoardFlow, AHoneycombBurstsAfterThreePieces) {
    // Column 0 has three 1s above the m1 cell, held up by the 3 that the hammer removes. The
    // fourth 1, at column 3 of row 5, is out of the hammer's reach, so its empty cell shows that
    // the burst got there.
    rig->laySealed("1 . . . / b2! . . . / 1! . . 1 / b2! . . . / 1! . . . / 3! . . . / m1! . . . / 2 . 2 2");
    rig->useBooster(Booster::Hammer, cellAt(0, 2));
    rig->settle();
    EXPECT_EQ(rig->reported["honeycomb"], 1);
    EXPECT_EQ(rig->gemAt(3, 5)->state, Gem::State::Empty);
}

TEST_F(BoardFlow, AChestIsTheOnlySourceOfItsColourAndOpensAgain) {
    rig->laySealed("2 _ 3 _ 2 _ 3 / _ _ _ _ _ _ _ / t6 _ 3 _ 2 _ 3 / r r _ _ _ _ _");
    EXPECT_THAT(grid().standardFlavors, testing::ElementsAre(0, 1, 2, 3, 4));
    // Layout numbers are one above the colour index, so t6 gives colour 5, which standardFlavors
    // leaves out. An opening makes up to three coins, and the board has seven pieces besides the
    // chest and rainbows, so the counts run 3, 6 and then 7.
    for (int expected : {3, 6, 7}) {
        rig->useBooster(Booster::Hammer, cellAt(0, 1));
        advance(1);
        rig->settle();
        const auto isCoin = [](Gem* gem) { return gem->is(Type::Normal) && gem->flavor == 5 && gem->alternate; };
        EXPECT_EQ(std::ranges::count_if(grid().gems, isCoin), expected);
    }
}

TEST_F(BoardFlow, ABubbleRisesLeavesAndComesBack) {
    rig->lay("4 _ 1 2 1 1 / 5 _ _ _ _ _ / _ _ 2 3 2 2 / 6Q _ _ _ _ _");
    // Lists row 0 first, so a Q further right is a bubble higher up. Row 1 of the column is a
    // hole, which the bubble skips on its way from row 0 to row 2.
    const auto rowsWithBubble = [&] {
        std::string rows;
        for (int row = 0; row < grid().height; ++row) rows += rig->gemAt(0, row)->is(Type::Bubble) ? "Q" : ".";
        return rows;
    };
    for (const char* expected : {"Q...", "..Q.", "...Q", "Q..."}) {
        rig->swipe(firstMove(grid().view()).value());
        rig->settle();
        EXPECT_EQ(rowsWithBubble(), expected);
    }
}

TEST_F(BoardFlow, ABubbleOnAnOpenTrackStaysTheOnlyOne) {
    // The two T2 cells form a track that feeds its end back into its start, so the bubble is
    // carried round. A column that took it for gone would add a second.
    rig->laySealed("1 . 1 1 / 2 . 2 2 / 3 . 3 3 / 1 . 1 1 / 2 . 2 2 / _ _ _ _ / . . QT2 T2");
    for (int row = 2; row <= 4; ++row) {
        play(0, row, Right);
        EXPECT_EQ(countGems(Type::Bubble), 1);
    }

    // It still belongs to its column, which gets a new one when it is popped.
    rig->useBooster(Booster::Hammer, cellAt(2, 0));
    rig->settle();
    EXPECT_EQ(countGems(Type::Bubble), 0);
    play(0, 5, Right);
    EXPECT_EQ(countGems(Type::Bubble), 1);
}

TEST_F(BoardFlow, ABubbleChosenForASpecialIsCollectedAndStays) {
    rig->laySealed(". 1 / 1 . / . 1 / . 1");
    // The swiped piece becomes a bubble but still completes the column of four, and its cell gets
    // the stripe: four pieces are counted while three cells empty.
    rig->gemAt(0, 2)->setType(Type::Bubble);
    rig->isGoal = [](const Gem* gem) { return gem->is(Type::Bubble); };
    play(0, 2, Right);
    EXPECT_EQ(rig->picture(), ". x / . >1 / . x / . x");
    EXPECT_EQ(rig->reports(), "move:1 piece:4");
}

TEST_F(BoardFlow, BugsWanderButNeverOutOfTheBoard) {
    std::set<int> visited;
    for (int round = 0; round < 40; ++round) {
        rig->laySealed(". . . . / . V . . / . . . . / _ _ _ 1 / 1 . 1 1");
        const RefPtr<Gem> bug = rig->gemAt(1, 3);
        play(0, 0, Right);
        visited.insert(grid().findGemIndex(bug));
    }
    // The set is sorted, and cell indices run along a row before going up, hence below, left, its
    // own cell, right. The cell above, in the top row, must not turn up.
    EXPECT_THAT(visited, testing::ElementsAre(cellAt(1, 2), cellAt(0, 3), cellAt(1, 3), cellAt(2, 3)));
}

TEST_F(BoardFlow, ASnowballSparesAPieceThatNoLongerQualifies) {
    rig->laySealed("1 . 1 1 e");
    grid().makeASnowPile(cellAt(4, 0));
    grid().makeASnowPile(cellAt(1, 0));
    EXPECT_EQ(rig->picture(), "1 w 1 1 e");
}

TEST_F(BoardFlow, APieceThatPlaysOnStaysVisibleWhenItsDirtGoes) {
    rig->laySealed(". ey0 . . / 1 . 1 1");
    play(0, 0, Right);
    EXPECT_EQ(rig->picture(), ". e . . / . x x x");
    EXPECT_NE(findByFrame("element_egg"), nullptr);
}

TEST_F(BoardFlow, AHintPulsesAfterTenSecondsUntilAPieceIsDestroyed) {
    rig->laySealed("1 . 1 1");
    advance(9.9f);
    EXPECT_THAT(grid().hintGems, testing::IsEmpty());
    advance(0.5f);
    EXPECT_THAT(grid().hintGems, testing::ElementsAre(rig->gemAt(0, 0), rig->gemAt(2, 0), rig->gemAt(3, 0)));
    EXPECT_GT(rig->gemAt(0, 0)->scale(), 1.1f * rig->gemAt(0, 0)->gridScale);
    play(0, 0, Right);
    EXPECT_THAT(grid().hintGems, testing::IsEmpty());
}

TEST_F(BoardFlow, ABoardWithoutAMoveIsShuffledOnce) {
    rig->lay("1 2 3 4] / 2 3 1 b5 / 3 1 2 e");
    EXPECT_THAT(rig->events, testing::ElementsAre(Event::NoMovesShuffle));
    EXPECT_FALSE(grid().shuffleGrid());
    // Column 3 keeps its places, layout 4 being colour 3, while the nine loose pieces to its left
    // may move. No move is reported afterwards, so the shuffle must not form a line.
    EXPECT_EQ(rig->gemAt(3, 2)->flavor, 3);
    EXPECT_EQ(rig->gemAt(3, 1)->flavor, 4);
    EXPECT_EQ(rig->gemAt(3, 0)->type, Type::Egg);
    rig->settle();
    EXPECT_EQ(rig->reported["move"], 0);
}

TEST_F(BoardFlow, TheLevelEndsOnlyWhenTheLastMoveHasPlayedOut) {
    rig->moves = 1;
    rig->laySealed("2 . 2 2 / o1 o3 . .");
    rig->swipe(0, 0, Right);
    // The picture is taken as soon as levelOver turns true, without settling, so an end that came
    // before the last blast would leave pieces standing.
    waitFor([&] { return rig->levelOver; });
    EXPECT_EQ(rig->picture(), "x x x x / x x x x");
}

TEST_F(BoardFlow, TheBonusSpendsEveryMoveAndLeavesNoSpecial) {
    rig->moves = 3;
    // The top stripe is buried in dirt and cut off by holes, so it may outlast the bonus. The
    // hasBlocker() test in the last check exempts it.
    rig->lay("^y0 _ _ _ _ _ / _ _ _ _ _ _ / " + plainBoard(6));
    grid().bonusRequested = true;
    advance(1.5f);
    EXPECT_EQ(rig->reported["bonus"], 3);
    EXPECT_EQ(countGems(Type::HorizontalStripe), 1);

    waitFor([&] { return rig->levelOver; }, 120);
    EXPECT_EQ(rig->moves, 0);
    EXPECT_GE(rig->reported["stripe"], 3);
    EXPECT_TRUE(std::ranges::none_of(grid().gems, [](Gem* gem) { return gem->isBomb() && !gem->hasBlocker(); }));
}

TEST_F(BoardFlow, ATutorialAllowsOnlyItsSwapAndGoesWithTheBoard) {
    int touchesBeside = 0;
    // Counts touches near the lower edge and returns false, so it claims none. A count of zero
    // means that the tutorial kept the touch from it, and one after the new layout means that the
    // overlay went with the old board.
    runningScene()->add(Node::create(), {}, 1)->setTouchListener({.began = [&](const Touch& touch) {
        touchesBeside += touch.location.y < 10;
        return false;
    }});
    rig->laySealed("2 . 2 2 / 1hs 3hs 1h 1h");
    ASSERT_TRUE(grid().addTutorialLayer());

    tap({5, 5});
    play(0, 1, Right);
    EXPECT_EQ(touchesBeside, 0);
    EXPECT_EQ(rig->reports(), "");
    play(0, 0, Right);
    EXPECT_EQ(rig->reported["move"], 1);
    EXPECT_EQ(grid().tutorialOverlay, nullptr);

    ASSERT_TRUE(grid().addTutorialLayer());
    rig->laySealed("1 . 1 1");
    tap({5, 5});
    EXPECT_EQ(touchesBeside, 1);
}

TEST_F(BoardFlow, TheHammerIsTaughtOnGoopNearTheBottomMiddle) {
    BoosterManager::getInstance()->setBoosterNewlyUnlocked(Booster::Hammer);
    rig->laySealed("1 . 1 1 / j . . . / j j . j / . . . .");
    std::vector<Booster> heard;
    grid().boosterActivatedCallback = [&](Booster type) { return heard.push_back(type), true; };
    ASSERT_TRUE(grid().addTutorialLayer());
    // Row 1 is the lowest with goop, in columns 0, 1 and 3. The middle of four columns is 1.5, so
    // column 1 is 0.5 away and the others 1.5.
    EXPECT_THAT(grid().tutorialCells, testing::ElementsAre(cellAt(1, 1)));

    rig->useBooster(Booster::Hammer, cellAt(0, 1));
    EXPECT_EQ(rig->reports(), "");
    rig->useBooster(Booster::Hammer, cellAt(1, 1));
    rig->settle();
    EXPECT_THAT(heard, testing::ElementsAre(Booster::Hammer));
    EXPECT_FALSE(grid().boosterActivatedCallback);
}

}  // namespace

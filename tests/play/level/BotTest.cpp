/*
 * Checks how the bot picks a move, gets through booster tutorials and reports a board it cannot
 * play. Each test starts a level through the fixture and then asks the bot for a single move, a
 * series of moves or the whole level.
 */
#include "play/level/LevelTest.h"

namespace {

using BotTest = LevelTest;

TEST_F(BotTest, TakesTheMatchThatServesTheGoal) {
    // Red can be lined up at the top left and green at the bottom left, and nothing else.
    LevelData data = sampleLevel({"1,1,3,1", "4,5,4,5", "5,3,5,3", "2,2,4,2"});
    data.goalAmount1 = 10;
    // Rows count from the bottom, so the top line of the four is row 3 and the last is row 0.
    for (const auto& [goal, row] : {std::pair{"ELEMENT_01", 3}, {"ELEMENT_02", 0}}) {
        data.goalType1 = goal;
        play(data);
        advance(0.5f);
        const std::optional<Move> move = bot.chooseMove(*screen);
        ASSERT_TRUE(move);
        EXPECT_EQ(screen->grid->shape().row(move->to), row) << goal;
    }
}

TEST_F(BotTest, FindsItsWayThroughEveryBoosterTutorial) {
    using enum BoosterManager::Type;
    auto* boosters = BoosterManager::getInstance();
    for (const BoosterManager::Type booster : {Shuffle, Hammer, Sword, Cat, Rainbow}) {
        SCOPED_TRACE(BoosterManager::boosterTypeToKey(booster));
        boosters->setBoosterNewlyUnlocked(booster);
        play(redPiecesLevel(kOutOfReach));
        for (int move = 0; move < 4; ++move) ASSERT_TRUE(bot.playMove(*screen));
        // The tutorial takes one booster, and the rest of the four moves must go on without
        // another.
        EXPECT_EQ(screen->boostersUsed, 1);
        EXPECT_FALSE(screen->levelDialog);
        EXPECT_EQ(boosters->getBoosterNewlyUnlocked(), None);
    }
}

TEST_F(BotTest, ReportsABoardThatNeverTakesAMoveAsStuck) {
    play(redPiecesLevel(10));
    // Nothing will lower this count again, so the board keeps waiting for an effect that does not
    // end.
    ++screen->grid->pendingEffects;
    EXPECT_EQ(bot.playLevel().outcome, Bot::Outcome::Stuck);
}

}  // namespace

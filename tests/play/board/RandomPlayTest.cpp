// Random touches on random boards that mix every element: whatever happens, the board must come to a clean rest.

#include "play/board/BoardTest.h"
#include "play/board/rules/AvailableMoves.h"

namespace {

constexpr int kBoards = 60;
constexpr int kTurnsOnEachBoard = 20;
/// Longer than any flight or fade that may outlast the board's own rest.
constexpr float kQuietSeconds = 2;

struct Pace {
    const char* name;
    float shortestFrame;
    float longestFrame;
};

class RandomPlay : public BoardTest, public testing::WithParamInterface<Pace> {
protected:
    bool chance(int percent) { return dice_.below(100) < percent; }
    std::string oneOf(const std::vector<std::string>& items) { return dice_.pick(items); }

    // Clutter is a percentage that the other odds are derived from by whole division. At clutter
    // 20, a cell is a "_" in 5 cases of 100, and one that gets past that has a 10 percent chance
    // of the second group of suffixes.
    std::string randomItem(int clutter) {
        if (chance(clutter / 4)) return "_";
        std::string item = ".";
        if (chance(15)) {
            item = oneOf({"^", ">", "o", "r"});
        } else if (chance(clutter)) {
            item = oneOf({"e", "V", "c", "@", "l", "-", "y0", "y2", "w", "t6", "m", "u3", "P", "L", "x", "^y0"});
        }
        // An item with a y in it, "^y0" included, takes none of these four suffixes, though it may
        // still take one from the next line.
        if (chance(clutter / 2) && item.find('y') == std::string::npos) item += oneOf({"b", "B", "*", "#"});
        if (chance(clutter)) item += oneOf({"j", "p", "U", "Q", "]", "W1000", "W0110"});
        return item;
    }

    /// Elements that span several cells, written over the items with rows counted from the top.
    void addLargeElements(std::vector<std::vector<std::string>>& rows) {
        const auto stamp = [&](int percent, const std::vector<std::vector<std::string>>& block) {
            if (!chance(percent)) return;
            // The added one lets a block touch the far edge. A block four wide on a board five
            // wide can start at column 0 or 1. The smallest board is five by five and no block is
            // wider than four or taller than three, so the range stays above zero.
            const int top = dice_.below(rows.size() - block.size() + 1);
            const int left = dice_.below(rows[0].size() - block[0].size() + 1);
            // Blocks replace whole items, so a later block may overwrite part of an earlier one.
            for (std::size_t y = 0; y < block.size(); ++y) std::ranges::copy(block[y], rows[top + y].begin() + left);
        };
        stamp(25, {{"#g", "#", "#e"}, {"#", "#", "#c"}});
        stamp(15, {{"#G", "#", "#"}, {"#", "#", "#"}, {"#", "#", "#"}});
        stamp(25, {{"y0", "y1n21"}});
        stamp(20, {{"T1", "eT2", "T3"}, {"T6", "T7", "bT8"}});
        stamp(20, {{"T2c1", "QT2", "mT2", "T2c2"}, {"u2T7c1", "VT7", "T7", "T7c2"}});
        stamp(20, {{"T5"}, {"cT5"}, {"T5"}});
    }

    std::string randomBoard() {
        const int clutter = 5 + dice_.below(25);
        // The width is drawn once and the row copied, which keeps the board rectangular, from five
        // to nine cells each way.
        std::vector rows(5 + dice_.below(5), std::vector<std::string>(5 + dice_.below(5)));
        for (auto& row : rows) std::ranges::generate(row, [&] { return randomItem(clutter); });
        addLargeElements(rows);

        std::string text;
        for (const auto& row : rows) {
            if (!text.empty()) text += "/ ";
            for (const std::string& item : row) text += item + " ";
        }
        return text;
    }

    // The odds apply in turn, each to what the branches above left over. Boosters get 15 percent
    // and shuffles 4 percent of the other 85, so about 69 percent of touches are real moves as
    // long as the board offers one.
    void touchAtRandom() {
        const int cell = dice_.below(grid().cellCount());
        const std::vector<Move> moves = allMoves(grid().view());
        if (chance(15)) {
            const std::vector boosters{Booster::Hammer, Booster::Sword, Booster::Cat, Booster::Rainbow};
            rig->useBooster(dice_.pick(boosters), cell);
            // Clears the active state, so that a booster the board did not take is not left on for
            // the next touch.
            BoosterManager::getInstance()->setAllInactive();
        } else if (chance(4)) {
            if (!grid().getInteractionPaused()) grid().shuffleGrid();
        } else if (chance(15) || moves.empty()) {
            rig->swipe(cell, dice_.pick(kAllSides));
        } else {
            rig->swipe(dice_.pick(moves));
        }
    }

    float stepAtPace() {
        const float dt = dice_.between(GetParam().shortestFrame, GetParam().longestFrame);
        step(dt);
        return dt;
    }

    // Steps until the board has rested for two seconds of game time without a break. One busy
    // frame sets the count back to zero, and a board still restless after 600 seconds fails.
    // Zero-length frames add to neither count.
    bool comesToRest() {
        float quiet = 0;
        for (float waited = 0; quiet < kQuietSeconds && waited < 600;) {
            const float dt = stepAtPace();
            waited += dt;
            quiet = rig->isAtRest() ? quiet + dt : 0;
        }
        return quiet >= kQuietSeconds;
    }

    void expectCleanRest() {
        for (int cell = 0; cell < grid().cellCount(); ++cell) {
            Gem* gem = grid().gems[cell];
            // An empty cell has nothing to show, so the checks of place, motion and opacity do not
            // apply to it.
            if (gem->state == Gem::State::Empty) continue;
            EXPECT_EQ(gem->state, Gem::State::Idle) << "cell " << cell;
            EXPECT_EQ(gem->position(), grid().gemPositionForGridIndex(cell)) << "cell " << cell;
            EXPECT_TRUE(gem->isRunning()) << "cell " << cell;
            EXPECT_EQ(gem->opacity(), kOpaque) << "cell " << cell;
        }
        expectNoStrayGems(runningScene());
    }

    // Walks the scene for pieces that the grid no longer knows, such as one left behind by an
    // animation. It does not descend into a piece once it has found one.
    void expectNoStrayGems(Node* node) {
        if (auto* gem = dynamic_cast<Gem*>(node)) {
            EXPECT_NE(grid().findGemIndex(gem), kNoCell) << "a stray piece of type " << static_cast<int>(gem->type);
            return;
        }
        for (Node* child : node->children()) expectNoStrayGems(child);
    }

    // Adds those still on the board to those already reported, so the sum holds when one leaves:
    // three on the board become two plus one reported.
    int droppablesAccountedFor() {
        return countGems(Gem::Type::Cactus) + countGems(Gem::Type::Bug) + rig->reported["cactus"] +
               rig->reported["bug"];
    }

    // The assertions return from this method only, so the caller has to look at HasFailure before
    // it lays another board.
    void playBoard(const std::string& board) {
        rig->lay(board);
        ASSERT_TRUE(comesToRest());
        const int droppables = droppablesAccountedFor();

        // Turns 0 to 19 are ordinary play. Turn 20 leaves five moves and requests the bonus, after
        // which the level has to be over unless the rig gave up.
        for (int turn = 0; turn <= kTurnsOnEachBoard && !rig->gaveUp && !HasFailure(); ++turn) {
            if (turn == kTurnsOnEachBoard) {
                rig->moves = 5;
                grid().bonusRequested = true;
            }
            // An impatient player goes on touching while the board is still at work.
            do {
                touchAtRandom();
                // Waits 0 to 39 frames, so the next touch may come in the same frame or in the
                // middle of a fall.
                for (int frames = dice_.below(40); frames > 0; --frames) stepAtPace();
            } while (chance(50));

            ASSERT_TRUE(comesToRest()) << "turn " << turn << ": " << rig->picture();
            if (rig->gaveUp) return;
            expectCleanRest();
            // A capital T comes only from the blocks stamped on the board, and the sum is not
            // checked on boards that have one.
            if (board.find('T') == std::string::npos) {
                EXPECT_EQ(droppablesAccountedFor(), droppables);
            }
        }
        EXPECT_TRUE(rig->levelOver || rig->gaveUp);
    }

    /// The flag --gtest_random_seed gives other boards.
    Random dice_{static_cast<std::uint64_t>(GTEST_FLAG_GET(random_seed))};
};

TEST_P(RandomPlay, AlwaysComesToACleanRest) {
    using enum Gem::Type;
    GameManager::getInstance()->setQuestBerries(0);
    rig->isGoal = [](const Gem* gem) {
        return gem->is(Egg, Bone, Burger, Bubble) || (gem->is(Normal, Lollipop) && gem->flavor == 0);
    };
    rig->onCheerleaderTurn = [this] {
        const int cell = chance(10) ? grid().decideASnowPile() : kNoCell;
        // The cell is chosen now but filled 0.7 seconds later, so the board may change in between.
        if (cell != kNoCell) grid().run(sequence(delay(0.7f), call([this, cell] { grid().makeASnowPile(cell); })));
    };

    int playedToTheEnd = 0;
    // Stops at the first failure, whose trace holds the board's text, ready to be laid again.
    for (int round = 0; round < kBoards && !HasFailure(); ++round) {
        const std::string board = randomBoard();
        SCOPED_TRACE(board);
        rig->flavors = oneOf({"1,1,1,1,0,0", "1,2,1,2,1,0", "2,1,2,1,2,2"});
        rig->peanuts = chance(25);
        rig->moves = 1000;
        playBoard(board);
        // At least 31 of the 60 boards must get to the end of their level, or the run counts as
        // too weak.
        playedToTheEnd += rig->levelOver;
        recordedAudio().forgetEffects();
    }
    EXPECT_GT(playedToTheEnd, kBoards / 2) << "too many boards ran out of moves to prove much";
}

// The last pace ranges from frames of no length to half a second, which tests steps that do
// nothing and steps that jump far ahead.
INSTANTIATE_TEST_SUITE_P(Board, RandomPlay,
                         testing::Values(Pace{"Steady", 1.0f / 60, 1.0f / 60}, Pace{"Uneven", 0.001f, 0.06f},
                                         Pace{"Stuttering", 0, 0.5f}),
                         [](const auto& test) { return test.param.name; });

}  // namespace

// A level whose goals are met, left before its results show: killed, closed, killed in the background or led away by
// a link while the spare moves turn into points. From the frame the goals are met the win is on the disk, with the
// life that the first move took.

#include "journeys/JourneyTest.h"
#include "model/storage/SavedState.h"
#include "play/board/GridLayer.h"
#include "play/level/ResultsPopup.h"
#include "support/FeatureSetup.h"
#include "support/LevelSetup.h"

namespace {

constexpr int kLevel = 61;
constexpr int kEvent = 1;
constexpr int kEventLevel = 1;
/// So low that the score at the goal earns every star, and with the third the gold heart where one is on offer.
constexpr int kStarScores[] = {10, 20, 30};
// Bounds the loop in playUntilTheGoalsAreMet, so that a board which never meets its goals ends in
// a failed assertion instead of playing on.
constexpr int kMostMoves = 20;

// The order matters: nameOf uses each enumerator's value as an index into kKinds, so a new kind
// needs its name at the same position there.
enum class Kind { MainLevel, EventLevel, GoldHeartLevel, WonOnTheLastMove };
// Kept in the same order as kEndings in nameOf. Killed has no branch in end(): the earlier run
// just stops where it is.
enum class Ending {
    Killed,
    KilledInTheBackground,
    WindowClosed,
    LinkToMap,
    LinkToGemShop,
    LinkToCalendar,
    LinkToCards
};

// Null for the endings that follow no link, which is how end() tells the two groups apart.
const char* linkOf(Ending ending) {
    switch (ending) {
        case Ending::LinkToMap: return GameManager::kLinkMap;
        case Ending::LinkToGemShop: return GameManager::kLinkGemShop;
        case Ending::LinkToCalendar: return GameManager::kLinkDailyReward;
        case Ending::LinkToCards: return GameManager::kLinkCharacterCollection;
        default: return nullptr;
    }
}

/// Six red pieces to collect, or three in a level of one move.
LevelData easyLevel(Kind kind) {
    LevelData data = kind == Kind::WonOnTheLastMove ? redPiecesLevel(3, 1) : redPiecesLevel(6);
    data.firstStarScore = kStarScores[0];
    data.secondStarScore = kStarScores[1];
    data.thirdStarScore = kStarScores[2];
    return data;
}

// Counts the thresholds that the score has reached, the exact value included: 9 gives 0 stars, 25
// gives 2 and 30 gives 3.
int starsOf(int score) {
    return static_cast<int>(std::ranges::count_if(kStarScores, [score](int needed) { return score >= needed; }));
}

// Steps shared by the two suites below: open a level of the given kind, play it to its goal, then
// end the run there or go on to the results.
class WinCutShortTest : public JourneyTest {
protected:
    /// Each test plays an earlier run first.
    void SetUp() override {}

    int levelOf(Kind kind) const { return kind == Kind::EventLevel ? kEventLevel : kLevel; }

    /// Starts the level as a player at level 61 with five lives.
    GameplayLayer* openEasyLevel(Kind kind) {
        becomePlayerAtLevel(kLevel);
        if (kind == Kind::EventLevel) {
            announceEvent(kEvent);
            game->currentEvent = kEvent;
        }
        const int level = levelOf(kind);
        kind == Kind::EventLevel ? replaceLevel(level, easyLevel(kind)) : stageLevel(level, easyLevel(kind));
        if (kind == Kind::GoldHeartLevel) offerGoldHeart(level);
        return openLevelAndSettle(*this, level);
    }

    // Plays one move at a time until the goal counts as met, and gives up when the bot finds no
    // move. The assertion at the end returns from this method only, so a caller that must not go
    // on has to check HasFatalFailure().
    void playUntilTheGoalsAreMet(GameplayLayer& screen) {
        for (int move = 0; !screen.goalReached && move < kMostMoves; ++move) {
            if (!bot.playMove(screen)) break;
            // A move is over when it meets the goal, when the board takes the next move, or when
            // the level ends. The last condition stops the wait on a level that ends without
            // meeting its goals.
            waitFor([&] { return screen.goalReached || screen.grid->isWaitingForMove() || screen.gameOverShown; });
        }
        ASSERT_TRUE(screen.goalReached);
    }

    /// The way that the screen ends before its results.
    void end(Ending ending) {
        if (const char* link = linkOf(ending)) {
            // Held weakly, so that it turns null once the level's layer is destroyed. The wait
            // below needs that as well as the end of loading before the link counts as followed.
            const WeakPtr<GameplayLayer> left = findNode<GameplayLayer>();
            game->deepLinkTo(link);
            waitFor([&] { return !left && !LoadingLayer::isBusy; });
            advance(2);
        } else if (ending == Ending::KilledInTheBackground) {
            enterBackground();
            skipTime(60);
        } else if (ending == Ending::WindowClosed) {
            closeWindow();
        }
    }
};

class AWinCutShort : public WinCutShortTest, public testing::WithParamInterface<std::tuple<Kind, Ending>> {};

// The first run notes its score at the goal and is cut short; the second starts afresh and
// compares what it loads with that note, which reaches it through the temporary folder.
TEST_P(AWinCutShort, IsWonWithItsStarsAndLifeAtTheNextStart) {
    const auto [kind, ending] = GetParam();
    const TemporaryFolder notes;
    playEarlierRun([&] {
        launchGame();
        GameplayLayer* screen = openEasyLevel(kind);
        playUntilTheGoalsAreMet(*screen);
        if (HasFatalFailure()) return;
        // Noted before the bonus starts, so it is a lower bound: points saved later may only raise
        // the score that the next start finds.
        notes.write("score", std::to_string(screen->score));
        // With no moves to spare there is no bonus phase to wait for, so this kind is cut short
        // straight after the goal, while the board still settles.
        if (kind == Kind::WonOnTheLastMove) {
            ASSERT_EQ(screen->movesLeftAtGoal, 0);
        } else {
            waitFor([&] { return screen->grid->bonusRunning; });
        }
        ASSERT_FALSE(screen->gameOverShown) << "the results came too soon to cut the level short";
        end(ending);
    });

    launchGame();
    const int scoreAtTheGoal = std::stoi(notes.read("score"));
    EXPECT_EQ(game->getLives(), 5);
    if (kind == Kind::EventLevel) {
        EXPECT_FALSE(game->getEventFailed(kEvent));
        // Chosen again because this is a new run; openEasyLevel chose it in the earlier one. It
        // comes before the score and stars of the event's level are read below.
        game->currentEvent = kEvent;
    } else {
        EXPECT_EQ(game->getLatestLevel(), kLevel + 1);
    }
    const int level = levelOf(kind);
    EXPECT_GE(game->getScore(level), scoreAtTheGoal);
    // Worked out from the saved score, not from the one at the goal, so that score and stars have
    // to agree even if the bonus raised both.
    EXPECT_EQ(game->getStars(level), starsOf(game->getScore(level)));
    EXPECT_EQ(game->getGoldHeartInventory(), kind == Kind::GoldHeartLevel ? 1 : 0);
}

std::string nameOf(const testing::TestParamInfo<std::tuple<Kind, Ending>>& info) {
    // Both arrays are indexed by enumerator value. Kind::EventLevel with Ending::LinkToMap, for
    // example, becomes "EventLevel_LinkToMap".
    constexpr const char* kKinds[] = {"MainLevel", "EventLevel", "GoldHeartLevel", "WonOnTheLastMove"};
    constexpr const char* kEndings[] = {"Killed",        "KilledInTheBackground", "WindowClosed", "LinkToMap",
                                        "LinkToGemShop", "LinkToCalendar",        "LinkToCards"};
    const auto [kind, ending] = info.param;
    return std::string(kKinds[static_cast<int>(kind)]) + "_" + kEndings[static_cast<int>(ending)];
}

// Three kinds by seven endings, 21 cases. WonOnTheLastMove is left to the next instantiation, with
// two endings.
INSTANTIATE_TEST_SUITE_P(EveryWayOut, AWinCutShort,
                         testing::Combine(testing::Values(Kind::MainLevel, Kind::EventLevel, Kind::GoldHeartLevel),
                                          testing::Values(Ending::Killed, Ending::KilledInTheBackground,
                                                          Ending::WindowClosed, Ending::LinkToMap,
                                                          Ending::LinkToGemShop, Ending::LinkToCalendar,
                                                          Ending::LinkToCards)),
                         nameOf);
INSTANTIATE_TEST_SUITE_P(WhileTheBoardSettles, AWinCutShort,
                         testing::Combine(testing::Values(Kind::WonOnTheLastMove),
                                          testing::Values(Ending::Killed, Ending::LinkToMap)),
                         nameOf);

// Covers the whole stretch from opening the level to its results within a single run, looking at
// the saved state after each flush instead of restarting.
class FromTheGoalOn : public WinCutShortTest, public testing::WithParamInterface<Kind> {
protected:
    void SetUp() override { launchGame(); }

    /// What a restart would find of the win, read straight from the store.
    bool winIsOnDisk(Kind kind) const {
        const int level = levelOf(kind);
        // Neither half is enough alone: the lives are also five before the first move takes one,
        // and it is the score above zero that tells a won level from an unplayed one.
        const bool won = saved::number(GameManager::kDefaultsKeyLives) == 5 && game->getScore(level) > 0;
        if (kind == Kind::EventLevel) return won && game->getEventNeedsToBeFailed() == 0;
        // The other kinds must hold no heart, so one given without an offer fails the check too.
        const bool heart = game->getGoldHeartInventory() == (kind == Kind::GoldHeartLevel ? 1 : 0);
        return won && heart && game->getLatestLevel() == kLevel + 1;
    }
};

TEST_P(FromTheGoalOn, EveryStateThatAKillCouldLeaveHoldsTheWin) {
    const Kind kind = GetParam();
    GameplayLayer* screen = openEasyLevel(kind);
    // Set up before play starts, so that flushes are counted from the first one. The weak pointer
    // lets the condition be asked even after the level's layer has gone.
    countFlushesUntil([watched = WeakPtr(screen)] { return watched && watched->goalReached; });
    const std::vector<bool> seen = seenAfterEachFlush<bool>(
        [&] {
            playUntilTheGoalsAreMet(*screen);
            // Carries on from the goal to the results, so that the flushes of the bonus and of the
            // ending are checked as well.
            EXPECT_EQ(bot.playLevel().outcome, Bot::Outcome::Won);
        },
        [&] { return winIsOnDisk(kind); });

    // The count serves as an offset into the states below, and a negative one would point before
    // the first of them.
    ASSERT_GE(flushesUntilReached, 0);
    // Shows that the check can fail: a condition that held from the start would prove nothing
    // about the goal.
    EXPECT_FALSE(seen.front());
    // Drops the states from before the goal. With a count of 5, states 0 to 4 are skipped and each
    // one from index 5 on must hold the win.
    EXPECT_THAT(std::vector(seen.begin() + flushesUntilReached, seen.end()), testing::Each(true))
        << "of " << seen.size() << " states, the goal was met after the flush numbered " << flushesUntilReached;
    EXPECT_TRUE(findByName(kLevelWonPopupName));
}

INSTANTIATE_TEST_SUITE_P(EachKind, FromTheGoalOn,
                         testing::Values(Kind::MainLevel, Kind::EventLevel, Kind::GoldHeartLevel,
                                         Kind::WonOnTheLastMove));

}  // namespace

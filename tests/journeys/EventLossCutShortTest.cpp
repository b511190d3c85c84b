// An event level that has never been won, out of moves and then cut short: killed while more moves are offered, or
// while bought ones are played. The next start fails the event, as a kill during play does. Once the level is decided,
// given up or quit, the event is failed there and then, and nothing fails it again after the player tries it anew.

#include "journeys/JourneyTest.h"
#include "screens/events/EventLayer.h"
#include "support/FeatureSetup.h"
#include "support/LevelSetup.h"

namespace {

constexpr int kEvent = 1;
constexpr int kEventLevel = 1;
constexpr int kOutOfReach = 900;

enum class Moment { DuringPlay, DuringTheOffer, OnBoughtMoves };

class AnEventLossCutShort : public JourneyTest, public testing::WithParamInterface<Moment> {
protected:
    void SetUp() override {}
};

TEST_P(AnEventLossCutShort, FailsTheEventAtTheNextStart) {
    const Moment moment = GetParam();
    playEarlierRun([&] {
        launchGame();
        becomePlayerAtLevel(61);
        game->setWallet(50, false);
        announceEvent(kEvent);
        game->currentEvent = kEvent;
        replaceLevel(kEventLevel, redPiecesLevel(kOutOfReach, 1));
        GameplayLayer* screen = openLevelAndSettle(*this, kEventLevel);
        ASSERT_TRUE(bot.playMove(*screen));
        if (moment == Moment::DuringPlay) return;

        waitForText("Out of Moves!");
        advance(1.5f);
        if (moment == Moment::DuringTheOffer) return;

        tapText("CONTINUE");
        ASSERT_EQ(screen->moves, GameplayLayer::kExtraMoves);
        ASSERT_TRUE(bot.playMove(*screen));
        ASSERT_FALSE(screen->gameOverShown);
    });

    launchGame();
    EXPECT_TRUE(game->getEventFailed(kEvent));
    EXPECT_EQ(game->getEventNeedsToBeFailed(), 0);
}

std::string nameOf(const testing::TestParamInfo<Moment>& info) {
    constexpr const char* kNames[] = {"DuringPlay", "DuringTheOffer", "OnBoughtMoves"};
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EachMoment, AnEventLossCutShort,
                         testing::Values(Moment::DuringPlay, Moment::DuringTheOffer, Moment::OnBoughtMoves), nameOf);

/// The ways to decide an event level that was never won, other than winning it.
enum class Decision { GiveUp, QuitFromTheMenu, QuitByTheBackKey };

class ADecidedEventLevel : public JourneyTest, public testing::WithParamInterface<Decision> {
protected:
    void SetUp() override {}

    void decide(Decision decision, GameplayLayer& screen) {
        if (decision == Decision::GiveUp) {
            ASSERT_TRUE(bot.playMove(screen));
            waitForText("Out of Moves!");
            advance(1.5f);
            choose("GIVE UP");
            return;
        }
        waitFor([&] { return screen.grid->isWaitingForMove(); });
        if (decision == Decision::QuitFromTheMenu) {
            tapFrame("hud_menubutton");
            advance(1);
            tapFrame("settings_icon_home");
        } else {
            pressBackKey();
        }
        choose("QUIT");
    }
};

/// The level fails the event and takes away the mark that the level was under way, in one flush, so that once the
/// event is tried again nothing fails it a second time.
TEST_P(ADecidedEventLevel, FailsTheEventOnceAndNotAgainAfterTryingItAgain) {
    const Decision decision = GetParam();
    playEarlierRun([&] {
        launchGame();
        becomePlayerAtLevel(61);
        announceEvent(kEvent);
        game->currentEvent = kEvent;
        replaceLevel(kEventLevel, redPiecesLevel(kOutOfReach, 2));
        GameplayLayer* screen = openLevelAndSettle(*this, kEventLevel);
        ASSERT_TRUE(bot.playMove(*screen));
        ASSERT_EQ(game->getEventNeedsToBeFailed(), kEvent);

        // Each state that a kill could leave fails the event at the next start.
        const std::vector<bool> seen = seenAfterEachFlush<bool>(
            [&] {
                decide(decision, *screen);
                waitForEventMap(*this);
            },
            [&] { return game->getEventFailed(kEvent) || game->getEventNeedsToBeFailed() == kEvent; });
        EXPECT_THAT(seen, testing::Each(true));
        EXPECT_TRUE(game->getEventFailed(kEvent));

        choose("TRY AGAIN");
        waitForEventMap(*this);
        advance(2);
        ASSERT_FALSE(game->getEventFailed(kEvent));
    });

    launchGame();
    EXPECT_FALSE(game->getEventFailed(kEvent));
}

std::string nameOfDecision(const testing::TestParamInfo<Decision>& info) {
    constexpr const char* kNames[] = {"GiveUp", "QuitFromTheMenu", "QuitByTheBackKey"};
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EachDecision, ADecidedEventLevel,
                         testing::Values(Decision::GiveUp, Decision::QuitFromTheMenu, Decision::QuitByTheBackKey),
                         nameOfDecision);

}  // namespace

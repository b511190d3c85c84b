// An event level that has never been won, out of moves and then cut short: killed while more moves are offered, or
// while bought ones are played. The next start fails the event, as a kill during play does.

#include "journeys/JourneyTest.h"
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

}  // namespace

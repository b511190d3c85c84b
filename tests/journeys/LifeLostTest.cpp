// A level that is left unwon shows a heart drop off the lives meter for the life that its first move took. A first
// move made while lives are unlimited takes none, so there is none to show, even once they have ended.

#include "journeys/JourneyTest.h"
#include "play/board/GridLayer.h"
#include "support/LevelSetup.h"

namespace {

constexpr int kLevel = 61;
constexpr int kOutOfReach = 900;
constexpr int kLives = 3;

class LifeLostTest : public JourneyTest {
public:
    void quit() {
        stageLevel(kLevel, redPiecesLevel(kOutOfReach));
        playTheFirstMove();
        pressBackKey();
        choose("QUIT");
        waitForMap(*this);
    }
    void giveUp() {
        stageLevel(kLevel, redPiecesLevel(kOutOfReach, 1));
        playTheFirstMove();
        choose("GIVE UP");
        waitForPopup("Level Failed!");
    }

protected:
    void SetUp() override {
        JourneyTest::SetUp();
        becomePlayerAtLevel(kLevel);
        game->setLives(kLives);
    }

    void playTheFirstMove() {
        GameplayLayer* screen = openLevelAndSettle(*this, kLevel);
        ASSERT_TRUE(bot.playMove(*screen));
        endUnlimitedLives();
        waitFor([&] { return screen->grid->isWaitingForMove() || popupShows("Out of Moves!"); });
    }
    /// A server's window of unlimited lives, from a minute ago for the next ten minutes.
    void beginUnlimitedLives() {
        game->unlimitedLivesSchedule = {{"2024-06-12", "11:59:00", "2024-06-12", "12:10:00"}};
        game->unlimitedLivesScheduleValid = true;
        ASSERT_GT(game->getSecondsUntilUnlimitedLivesEnds(), 0);
    }
    void endUnlimitedLives() {
        if (game->unlimitedLivesScheduleValid) manualClock().set(game->getUnlimitedLivesTime().end + 1);
    }

    /// Whether a lives meter, on the screen or over it, shows a life more than the player has, to count it down.
    bool showsALifeLost() {
        for (float waited = 0; waited < 4; waited += kWatchStep) {
            advance(kWatchStep);
            for (const Meter* meter : findNodes<Meter>()) {
                const bool counting = meter->type() == Meter::Type::Lives && !meter->isUnlimited();
                if (counting && meter->value() > game->getLivesFromDefaults()) return true;
            }
        }
        return false;
    }

    static constexpr float kWatchStep = 0.1f;
};

struct WayOut {
    const char* name;
    void (LifeLostTest::*leave)();
};

const WayOut kWaysOut[] = {{"Quit", &LifeLostTest::quit}, {"GiveUp", &LifeLostTest::giveUp}};

class ALevelLeftUnwon : public LifeLostTest, public testing::WithParamInterface<std::tuple<WayOut, bool>> {};

TEST_P(ALevelLeftUnwon, ShowsALifeLostOnlyWhereItTookOne) {
    const auto& [way, unlimited] = GetParam();
    if (unlimited) beginUnlimitedLives();
    (this->*way.leave)();
    if (HasFatalFailure()) return;
    EXPECT_EQ(showsALifeLost(), !unlimited);
    EXPECT_EQ(game->getLives(), unlimited ? kLives : kLives - 1);
}

INSTANTIATE_TEST_SUITE_P(EveryWayOut, ALevelLeftUnwon, testing::Combine(testing::ValuesIn(kWaysOut), testing::Bool()),
                         [](const auto& info) {
                             const bool unlimited = std::get<bool>(info.param);
                             return std::get<WayOut>(info.param).name + std::string(unlimited ? "_Unlimited" : "");
                         });

}  // namespace

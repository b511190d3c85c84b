// A level whose goals have been met runs on to its results, as it does once its spare moves turn into points. No way
// out of it asks to quit at the cost of the life that the win has given back, and a question asked just before the
// goal quits nothing when it is answered after it.

#include "journeys/JourneyTest.h"
#include "play/board/GridLayer.h"
#include "play/level/ResultsPopup.h"
#include "support/LevelSetup.h"

namespace {

constexpr int kLevel = 61;
constexpr int kMostMoves = 20;

class WonLevelTest : public JourneyTest {
public:
    void pressBackAfterTheGoal() {
        waitForTheGoal();
        pressBackKey();
    }
    void goHomeFromTheMenuAfterTheGoal() {
        waitForTheGoal();
        openMenu();
        tapFrame("settings_icon_home");
    }
    void answerQuitAfterTheGoal() {
        pressBackKey();
        waitForPopup("Quit Level");
        waitForTheGoal();
        choose("QUIT");
    }

protected:
    void SetUp() override {
        JourneyTest::SetUp();
        becomePlayerAtLevel(kLevel);
        stageLevel(kLevel, redPiecesLevel(6));
        screen = openLevelAndSettle(*this, kLevel);
    }

    /// Plays up to the match that meets the goals. Its pieces are still on their way to the counter, and the goals
    /// count as met when they arrive.
    void playTheWinningMove() {
        for (int move = 0; !screen->goals.allMet() && move < kMostMoves; ++move) {
            ASSERT_TRUE(bot.playMove(*screen.get()));
            waitFor([&] { return screen->goals.allMet() || screen->grid->isWaitingForMove(); });
        }
        ASSERT_TRUE(screen->goals.allMet());
        ASSERT_FALSE(screen->goalReached) << "the goals were met before the player could ask to leave";
    }
    void waitForTheGoal() {
        waitFor([&] { return screen->goalReached; });
        ASSERT_FALSE(screen->grid->getInteractionPaused()) << "the bonus phase began before the player could ask";
    }
    /// The board takes the touches that come while it moves, and its button to the menu is one of them.
    void openMenu() {
        waitFor([&] { return screen->grid->isWaitingForMove() || screen->grid->getInteractionPaused(); });
        ASSERT_FALSE(screen->grid->getInteractionPaused()) << "the bonus phase began before the player could ask";
        tapFrame("hud_menubutton");
        advance(1);
    }

    WeakPtr<GameplayLayer> screen;
};

struct WayOut {
    const char* name;
    void (WonLevelTest::*tryToLeave)();
};

const WayOut kWaysOut[] = {
    {"BackKey", &WonLevelTest::pressBackAfterTheGoal},
    {"MenuHome", &WonLevelTest::goHomeFromTheMenuAfterTheGoal},
    {"QuitAskedBeforeTheGoal", &WonLevelTest::answerQuitAfterTheGoal},
};

class AWonLevel : public WonLevelTest, public testing::WithParamInterface<WayOut> {};

TEST_P(AWonLevel, RunsOnToItsResultsWithTheLifeGivenBack) {
    playTheWinningMove();
    if (HasFatalFailure()) return;
    (this->*GetParam().tryToLeave)();
    if (HasFatalFailure()) return;
    advance(1);
    EXPECT_FALSE(popupShows("Quit Level"));
    ASSERT_TRUE(screen && !LoadingLayer::isBusy) << "the level was left";

    waitFor([] { return findByName(kLevelWonPopupName) != nullptr; }, 60);
    EXPECT_EQ(game->getLives(), 5);
    EXPECT_EQ(game->getLatestLevel(), kLevel + 1);
}

INSTANTIATE_TEST_SUITE_P(EveryWayOut, AWonLevel, testing::ValuesIn(kWaysOut),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

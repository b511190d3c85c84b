// A level that is left unwon shows a heart drop off the lives meter for the life that its first move took. A first
// move made while lives are unlimited takes none, so there is none to show, even once they have ended.

#include "journeys/JourneyTest.h"
#include "model/storage/SimpleXOR.h"
#include "model/storage/SimpleXORUserDefaults.h"
#include "play/board/GridLayer.h"
#include "play/level/hud/HUDLayer.h"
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

// A first move, or a board booster tapped first, takes a life only where the player has one. Unlimited lives that end
// before it, or a clock set back past their window's start, may leave a player with none, and then it takes none:
// nothing stored goes below 0, and no popup, meter or win counts a life that was not taken.

enum class Lapse { None, WindowEnded, ClockSetBack };
enum class FirstAction { Move, Hammer };
enum class Ending { Quit, GiveUp, Win };

struct FirstMoveCase {
    const char* name;
    int lives;
    Lapse lapse;
    FirstAction action;
    Ending ending;
};

const FirstMoveCase kFirstMoves[] = {
    {"WindowEndedThenLost", 0, Lapse::WindowEnded, FirstAction::Move, Ending::GiveUp},
    {"WindowEndedThenWon", 0, Lapse::WindowEnded, FirstAction::Move, Ending::Win},
    {"WindowEndedThenQuit", 0, Lapse::WindowEnded, FirstAction::Move, Ending::Quit},
    {"ClockSetBackPastTheWindowsStart", 0, Lapse::ClockSetBack, FirstAction::Move, Ending::Quit},
    {"WindowEndedThenAHammer", 0, Lapse::WindowEnded, FirstAction::Hammer, Ending::Quit},
    {"LivesLeftThenLost", kLives, Lapse::None, FirstAction::Move, Ending::GiveUp},
    {"LivesLeftThenWon", kLives, Lapse::None, FirstAction::Move, Ending::Win},
    {"LivesLeftThenAHammer", kLives, Lapse::None, FirstAction::Hammer, Ending::Quit},
};

class AFirstMove : public LifeLostTest, public testing::WithParamInterface<FirstMoveCase> {
protected:
    void SetUp() override {
        LifeLostTest::SetUp();
        game->setLives(GetParam().lives);
        if (GetParam().lapse != Lapse::None) beginUnlimitedLives();
    }

    GameplayLayer* openTheLevel() {
        const Ending ending = GetParam().ending;
        stageLevel(kLevel, ending == Ending::Win      ? redPiecesLevel(kWithinReach)
                           : ending == Ending::GiveUp ? redPiecesLevel(kOutOfReach, 1)
                                                      : redPiecesLevel(kOutOfReach));
        return openLevelAndSettle(*this, kLevel);
    }
    /// The window ends while the level waits for its first move, or the clock goes back to before it began.
    void lapse() {
        const GameManager::TimeWindow window = game->getUnlimitedLivesTime();
        if (GetParam().lapse == Lapse::WindowEnded) manualClock().set(window.end + 1);
        if (GetParam().lapse == Lapse::ClockSetBack) manualClock().set(window.start - kSecondsPerMinute);
        ASSERT_LE(game->getSecondsUntilUnlimitedLivesEnds(), 0);
    }
    void playTheFirstAction(GameplayLayer& screen) {
        if (GetParam().action == FirstAction::Move) {
            ASSERT_TRUE(bot.playMove(screen));
        } else {
            constexpr auto kHammer = BoosterManager::Type::Hammer;
            BoosterManager::getInstance()->setInventory(1, kHammer);
            tap(findByName(BoosterManager::boosterTypeToKey(kHammer), screen.hud));
            advance(0.5f);
            tap(screen.grid->toWorld(screen.grid->gemPositionForGridIndex(kHammeredCell)));
            ASSERT_EQ(BoosterManager::getInstance()->getInventory(kHammer), 0) << "the hammer was not used";
        }
        waitFor([&] { return screen.grid->isWaitingForMove() || screen.goalReached || popupShows("Out of Moves!"); });
    }

    /// Leaves the level as the row says, and gives whether a life was shown lost on the way to the map.
    bool leave(GameplayLayer& screen, bool& quitShowsAHeart) {
        switch (GetParam().ending) {
            case Ending::Quit:
                pressBackKey();
                waitForPopup("Quit Level");
                quitShowsAHeart = findByFrame("loselife_ui_heart") != nullptr;
                choose("QUIT");
                waitForMap(*this);
                return showsALifeLost();
            case Ending::GiveUp: {
                choose("GIVE UP");
                waitForPopup("Level Failed!");
                const bool shown = showsALifeLost();
                chooseFrame("UI_button_close");
                waitForMap(*this);
                return showsALifeLost() || shown;
            }
            case Ending::Win:
                EXPECT_EQ(bot.playLevel().outcome, Bot::Outcome::Won);
                EXPECT_TRUE(screen.goalReached);
                choose("NEXT");
                waitForMap(*this);
                return showsALifeLost();
        }
        return false;
    }

    /// The lives that the disk holds: what the next start reads.
    int livesOnDisk() {
        const auto& disk = memoryStore().committed();
        const auto entry = disk.find(SimpleXORUserDefaults::storedName(GameManager::kDefaultsKeyLives));
        if (entry == disk.end()) return kNothingOnDisk;
        SimpleXOR::SimpleXORError error{};
        return SimpleXOR::getInstance()->decodeInt(entry->second, error, true);
    }
    static std::vector<int> livesMeterValues() {
        std::vector<int> values;
        for (const Meter* meter : findNodes<Meter>()) {
            if (meter->type() == Meter::Type::Lives && !meter->isUnlimited()) values.push_back(meter->value());
        }
        return values;
    }

    static constexpr int kWithinReach = 6;
    static constexpr int kHammeredCell = 40;
    static constexpr int kNothingOnDisk = -100;
    static constexpr float kSecondsForAHeartToDrop = 4;
};

TEST_P(AFirstMove, TakesALifeOnlyWhereThereIsOne) {
    const FirstMoveCase& row = GetParam();
    const bool takes = row.lives > 0;
    const int livesLeft = takes ? row.lives - 1 : 0;

    GameplayLayer* screen = openTheLevel();
    if (row.lapse != Lapse::None) lapse();
    playTheFirstAction(*screen);
    if (HasFatalFailure()) return;
    EXPECT_EQ(screen->grid->lifeTaken, takes);
    EXPECT_EQ(game->getLives(), livesLeft);
    EXPECT_EQ(livesOnDisk(), livesLeft);
    EXPECT_THAT(livesMeterValues(), testing::Each(livesLeft));

    bool quitShowsAHeart = false;
    const bool lifeShownLost = leave(*screen, quitShowsAHeart);
    if (HasFatalFailure()) return;
    EXPECT_EQ(lifeShownLost, takes && row.ending != Ending::Win);
    if (row.ending == Ending::Quit) {
        EXPECT_EQ(quitShowsAHeart, takes);
    }

    const int livesAfter = row.ending == Ending::Win ? row.lives : livesLeft;
    advance(kSecondsForAHeartToDrop);
    EXPECT_EQ(game->getLives(), livesAfter);
    EXPECT_EQ(livesOnDisk(), livesAfter);
    EXPECT_EQ(livesMeterValues(), std::vector{livesAfter}) << "the map's lives meter";
}

INSTANTIATE_TEST_SUITE_P(EveryRoad, AFirstMove, testing::ValuesIn(kFirstMoves),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

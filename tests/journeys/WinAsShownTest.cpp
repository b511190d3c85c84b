// A won level, ended by a kill after the screen has shown more than the goal itself: the rest of the winning move,
// or the stars that the spare moves light. The next start finds the level won with at least what was shown. Going to
// the background first keeps everything that the screen showed until then.

#include "journeys/JourneyTest.h"
#include "play/board/GridLayer.h"
#include "play/level/ResultsPopup.h"
#include "play/level/hud/HUDLayer.h"
#include "play/level/hud/ScoreProgressBar.h"
#include "screens/events/GameEvent.h"
#include "screens/friends/RankingUpLayer.h"
#include "support/FeatureSetup.h"
#include "support/LevelSetup.h"

namespace {

constexpr int kLevel = 61;
constexpr int kEvent = 1;
constexpr int kEventLevel = 1;

enum class Kind {
    WonByItsFirstMove,
    EventWonByItsFirstMove,
    GoesOnMatchingAfterTheGoal,
    TwoStarsInTheBonus,
    /// With the gold heart on offer.
    ThreeStarsInTheBonus
};
enum class Moment { DuringTheGoalsWord, DuringTheBonus };

/// A level whose one swap lines up three red pieces over its only goop, which is counted before the match is.
struct FirstSwap {
    std::vector<std::string> rows;
    Move swap;
};

/// Only red lines up.
const FirstSwap kOneMatch{{"1j,1,3,1", "4,5,4,5", "5,3,5,3", "2,3,4,3"}, {.from = 14, .to = 15}};
/// The pieces that fall into the red line's place line up with the two yellow ones beside it.
const FirstSwap kMatchAndFall{{"2,4,5,2,4", "4,1,2,5,3", "1j,3,1,2,2", "3,5,4,3,5"}, {.from = 6, .to = 11}};

LevelData levelOf(Kind kind) {
    if (kind == Kind::TwoStarsInTheBonus || kind == Kind::ThreeStarsInTheBonus) {
        const bool three = kind == Kind::ThreeStarsInTheBonus;
        LevelData data = redPiecesLevel(6);
        data.firstStarScore = 300;
        data.secondStarScore = three ? 400 : 600;
        data.thirdStarScore = three ? 500 : 100'000;
        return data;
    }
    LevelData data = sampleLevel(kind == Kind::GoesOnMatchingAfterTheGoal ? kMatchAndFall.rows : kOneMatch.rows);
    // Six colours, so that the refill seldom goes on matching and the move comes to rest under the goal's word.
    data.flavors = "1,1,1,1,1,1";
    data.goalType1 = "GOOP_NORMAL";
    data.goalAmount1 = 1;
    data.firstStarScore = 50;
    data.secondStarScore = 100'000;
    data.thirdStarScore = 200'000;
    return data;
}

int starsLitByTheBonus(Kind kind) {
    switch (kind) {
        case Kind::TwoStarsInTheBonus: return 2;
        case Kind::ThreeStarsInTheBonus: return 3;
        default: return 1;
    }
}

/// What the head-up display shows.
struct Shown {
    int score = 0;
    int stars = 0;
};

Shown shownOn(const GameplayLayer& screen) {
    return {std::stoi(screen.hud->scoreLabel->text()), screen.hud->scoreBar->litStars()};
}

class WinAsShownTest : public JourneyTest {
protected:
    void SetUp() override {}

    static bool inEvent(Kind kind) { return kind == Kind::EventWonByItsFirstMove; }
    static int levelNumberOf(Kind kind) { return inEvent(kind) ? kEventLevel : kLevel; }

    GameplayLayer* openLevelOf(Kind kind) {
        becomePlayerAtLevel(kLevel);
        if (inEvent(kind)) {
            announceEvent(kEvent);
            game->currentEvent = kEvent;
        }
        const int level = levelNumberOf(kind);
        inEvent(kind) ? replaceLevel(level, levelOf(kind)) : stageLevel(level, levelOf(kind));
        if (kind == Kind::ThreeStarsInTheBonus) offerGoldHeart(level);
        return openLevelAndSettle(*this, level);
    }

    /// Up to the end of the frame in which the goals are met.
    void meetTheGoals(Kind kind, GameplayLayer& screen) {
        if (kind == Kind::TwoStarsInTheBonus || kind == Kind::ThreeStarsInTheBonus) {
            ASSERT_EQ(bot.playLevel(Bot::Until::Decision).outcome, Bot::Outcome::Won);
        } else {
            bot.swipe(screen, kind == Kind::GoesOnMatchingAfterTheGoal ? kMatchAndFall.swap : kOneMatch.swap);
        }
        waitFor([&] { return screen.goalReached; });
    }

    /// Up to the end of the frame in which the blow on the goop meets the goal.
    void hammerTheGoop(GameplayLayer& screen) {
        constexpr int kGoopCell = 12;
        constexpr auto kHammer = BoosterManager::Type::Hammer;
        BoosterManager::getInstance()->setInventory(1, kHammer);
        tap(findByName(BoosterManager::boosterTypeToKey(kHammer), screen.hud));
        advance(0.5f);
        tap(screen.grid->toWorld(screen.grid->gemPositionForGridIndex(kGoopCell)));
        waitFor([&] { return screen.goalReached; });
    }

    static bool restsUnderTheGoalsWord(const GameplayLayer& screen) {
        const GridLayer& grid = *screen.grid;
        return grid.settleTime > 0 && !grid.bonusRequested && !grid.bonusRunning;
    }
};

class AWinKilledAfterTheGoal : public WinAsShownTest, public testing::WithParamInterface<std::tuple<Kind, Moment>> {};

TEST_P(AWinKilledAfterTheGoal, IsWonAtTheNextStartWithThePointsAndStarsThatItShowed) {
    const auto [kind, moment] = GetParam();
    const TemporaryFolder notes;
    playEarlierRun([&] {
        launchGame();
        GameplayLayer* screen = openLevelOf(kind);
        meetTheGoals(kind, *screen);
        if (HasFatalFailure()) return;
        const int scoreAtTheGoal = screen->score;

        waitFor([&] { return restsUnderTheGoalsWord(*screen); });
        ASSERT_TRUE(screen->wordNode) << "the move came to rest only after the goal's word";
        if (kind == Kind::GoesOnMatchingAfterTheGoal) {
            ASSERT_GT(screen->score, scoreAtTheGoal);
        }
        if (moment == Moment::DuringTheBonus) {
            ASSERT_LT(screen->hud->scoreBar->litStars(), starsLitByTheBonus(kind));
            waitFor([&] { return screen->hud->scoreBar->litStars() >= starsLitByTheBonus(kind); });
            ASSERT_TRUE(screen->grid->bonusRunning);
        }
        ASSERT_FALSE(screen->gameOverShown);
        const Shown shown = shownOn(*screen);
        notes.write("score", std::to_string(shown.score));
        notes.write("stars", std::to_string(shown.stars));
    });

    launchGame();
    const Shown shown{std::stoi(notes.read("score")), std::stoi(notes.read("stars"))};
    EXPECT_EQ(game->getLives(), 5);
    if (inEvent(kind)) {
        EXPECT_FALSE(game->getEventFailed(kEvent));
        game->currentEvent = kEvent;
        const GameEvent event(GameEvent::typeOf(kEvent));
        EXPECT_EQ(event.progress(game->getScores(false)).levels.at(kEventLevel - 1), GameEvent::LevelState::Done);
    } else {
        EXPECT_EQ(game->getLatestLevel(), kLevel + 1);
    }
    const int level = levelNumberOf(kind);
    EXPECT_GT(game->getScore(level), 0);
    EXPECT_GE(game->getScore(level), shown.score);
    EXPECT_GE(game->getStars(level), shown.stars);
}

std::string nameOf(const testing::TestParamInfo<std::tuple<Kind, Moment>>& info) {
    constexpr const char* kKinds[] = {"WonByItsFirstMove", "EventWonByItsFirstMove", "GoesOnMatchingAfterTheGoal",
                                      "TwoStarsInTheBonus"};
    constexpr const char* kMoments[] = {"DuringTheGoalsWord", "DuringTheBonus"};
    const auto [kind, moment] = info.param;
    return std::string(kKinds[static_cast<int>(kind)]) + "_" + kMoments[static_cast<int>(moment)];
}

INSTANTIATE_TEST_SUITE_P(EachKind, AWinKilledAfterTheGoal,
                         testing::Combine(testing::Values(Kind::WonByItsFirstMove, Kind::EventWonByItsFirstMove,
                                                          Kind::GoesOnMatchingAfterTheGoal, Kind::TwoStarsInTheBonus),
                                          testing::Values(Moment::DuringTheGoalsWord, Moment::DuringTheBonus)),
                         nameOf);

/// Notes the score of each moment that the disk should keep up with: the goal and the frame after it, the first rest
/// after it, each star that lights afterwards and the results.
class TheSavedWin : public WinAsShownTest, public testing::WithParamInterface<Kind> {
protected:
    void SetUp() override { launchGame(); }

    void step(float dt) override {
        WinAsShownTest::step(dt);
        if (!watched || !watched->goalReached) return;
        const Shown shown = shownOn(*watched.get());
        const auto note = [&] {
            if (moments.empty() || moments.back() != shown.score) moments.push_back(shown.score);
        };
        if (++framesSinceTheGoal <= 1) note();
        if (!rested && watched->grid->settleTime > 0) {
            rested = true;
            note();
        }
        if (shown.stars > stars) note();
        stars = shown.stars;
        if (watched->gameOverShown) note();
    }

    WeakPtr<GameplayLayer> watched;
    std::vector<int> moments;
    int framesSinceTheGoal = -1;
    bool rested = false;
    int stars = 0;
};

TEST_P(TheSavedWin, IsRaisedAtTheGoalAtRestAtEachStarAndAtTheResults) {
    const Kind kind = GetParam();
    GameplayLayer* screen = openLevelOf(kind);
    watched = screen;
    const int level = levelNumberOf(kind);
    std::vector<int> seen = seenAfterEachFlush<int>(
        [&] {
            meetTheGoals(kind, *screen);
            ASSERT_EQ(bot.playLevel().outcome, Bot::Outcome::Won);
        },
        [&] { return game->getScore(level); });

    // Each flush before the goal finds the level unplayed.
    std::erase(seen, -1);
    const auto repeats = std::ranges::unique(seen);
    seen.erase(repeats.begin(), repeats.end());
    EXPECT_EQ(seen, moments);
    EXPECT_GE(std::ssize(moments), 2 + starsLitByTheBonus(kind));
    EXPECT_TRUE(findByName(kLevelWonPopupName));
}

INSTANTIATE_TEST_SUITE_P(EachKind, TheSavedWin,
                         testing::Values(Kind::WonByItsFirstMove, Kind::EventWonByItsFirstMove,
                                         Kind::GoesOnMatchingAfterTheGoal, Kind::TwoStarsInTheBonus));

/// The hammer's blow lands after the board's turn in its frame, so the piece that it breaks scores in the next one.
class AWinBeforeAnyPoint : public WinAsShownTest {
protected:
    void SetUp() override { launchGame(); }
};

TEST_F(AWinBeforeAnyPoint, CountsOnTheEventFromTheFrameThatMeetsTheGoal) {
    GameplayLayer* screen = openLevelOf(Kind::EventWonByItsFirstMove);
    countFlushesUntil([watched = WeakPtr(screen)] { return watched && watched->goalReached; });
    const std::vector<int> seen = seenAfterEachFlush<int>(
        [&] {
            hammerTheGoop(*screen);
            ASSERT_EQ(screen->score, 0);
            ASSERT_EQ(bot.playLevel().outcome, Bot::Outcome::Won);
        },
        [&] { return game->getScore(kEventLevel); });

    ASSERT_GE(flushesUntilReached, 0);
    EXPECT_THAT(std::vector(seen.begin() + flushesUntilReached, seen.end()), testing::Each(testing::Gt(0)))
        << "of " << seen.size() << " states, the goal was met after the flush numbered " << flushesUntilReached;
}

/// What meets the goal, with pieces that the board's next turn scores: the hammer's blow, which lands after the turn
/// of its frame, and a stripe, which counts as it fires and sets off its row for that turn.
enum class Blow { HammerOnTheGoop, StripeForItsGoal };

class ABlowThatMeetsTheGoal : public WinAsShownTest, public testing::WithParamInterface<Blow> {
protected:
    static LevelData levelWith(Blow blow) {
        if (blow == Blow::HammerOnTheGoop) return levelOf(Kind::WonByItsFirstMove);
        LevelData data = levelOf(Kind::WonByItsFirstMove);
        data.layout = sampleLevel({"1>,1,3,1", "4,5,4,5", "5,3,5,3", "2,3,4,3"}).layout;
        data.goalType1 = "ELEMENT_STRIPE";
        return data;
    }
};

/// Killed in the frame after the goal, once those pieces have been scored and before the board comes to rest.
TEST_P(ABlowThatMeetsTheGoal, KeepsThePointsOfThePiecesItBreaks) {
    const Blow blow = GetParam();
    const TemporaryFolder notes;
    playEarlierRun([&] {
        launchGame();
        becomePlayerAtLevel(kLevel);
        stageLevel(kLevel, levelWith(blow));
        GameplayLayer* screen = openLevelAndSettle(*this, kLevel);
        if (blow == Blow::HammerOnTheGoop) {
            hammerTheGoop(*screen);
        } else {
            bot.swipe(*screen, kOneMatch.swap);
            waitFor([&] { return screen->goalReached; });
        }
        const int scoreAtTheGoal = screen->score;
        step(kFrameTime);
        ASSERT_GT(screen->score, scoreAtTheGoal);
        ASSERT_LE(screen->grid->settleTime, 0);
        notes.write("score", std::to_string(screen->score));
    });

    launchGame();
    EXPECT_EQ(game->getLatestLevel(), kLevel + 1);
    EXPECT_GE(game->getScore(kLevel), std::stoi(notes.read("score")));
}

INSTANTIATE_TEST_SUITE_P(EachBlow, ABlowThatMeetsTheGoal,
                         testing::Values(Blow::HammerOnTheGoop, Blow::StripeForItsGoal), [](const auto& info) {
                             return info.param == Blow::HammerOnTheGoop ? "HammerOnTheGoop" : "StripeForItsGoal";
                         });

/// How a level is left a second after its bonus has lit the last star, with more points scored since.
enum class Leaving { KilledWithoutWarning, WindowClosed, KilledInTheBackground };

class BonusPastTheLastStarTest : public WinAsShownTest {
protected:
    static constexpr Kind kKind = Kind::ThreeStarsInTheBonus;

    /// Up to a second after the last star, with the bonus still running. Gives the score at that star.
    int playPastTheLastStar(GameplayLayer& screen) {
        meetTheGoals(kKind, screen);
        waitFor([&] { return shownOn(screen).stars == starsLitByTheBonus(kKind); });
        const int atTheLastStar = screen.score;
        advance(1);
        EXPECT_TRUE(screen.grid->bonusRunning);
        EXPECT_FALSE(screen.gameOverShown) << "the results came too soon to leave the bonus";
        EXPECT_GT(shownOn(screen).score, atTheLastStar) << "the bonus scored nothing since the last star";
        return atTheLastStar;
    }
};

class AWinLeftInTheBonus : public BonusPastTheLastStarTest, public testing::WithParamInterface<Leaving> {};

TEST_P(AWinLeftInTheBonus, KeepsAtTheNextStartWhatTheScreenShowedWhenTheGameWentToTheBackground) {
    const Leaving leaving = GetParam();
    const TemporaryFolder notes;
    playEarlierRun([&] {
        launchGame();
        GameplayLayer* screen = openLevelOf(kKind);
        const int atTheLastStar = playPastTheLastStar(*screen);
        if (HasFailure()) return;
        const Shown shown = shownOn(*screen);
        notes.write("last star", std::to_string(atTheLastStar));
        notes.write("score", std::to_string(shown.score));
        notes.write("stars", std::to_string(shown.stars));
        if (leaving == Leaving::WindowClosed) {
            closeWindow();
        } else if (leaving == Leaving::KilledInTheBackground) {
            enterBackground();
            skipTime(60);
        }
    });

    launchGame();
    const int expected = std::stoi(notes.read(leaving == Leaving::KilledWithoutWarning ? "last star" : "score"));
    EXPECT_EQ(game->getLatestLevel(), kLevel + 1);
    EXPECT_EQ(game->getLives(), 5);
    EXPECT_EQ(game->getScore(kLevel), expected);
    EXPECT_EQ(game->getStars(kLevel), std::stoi(notes.read("stars")));
    EXPECT_EQ(game->getGoldHeartInventory(), 1);
}

std::string nameOfLeaving(const testing::TestParamInfo<Leaving>& info) {
    constexpr const char* kNames[] = {"KilledWithoutWarning", "WindowClosed", "KilledInTheBackground"};
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EachWay, AWinLeftInTheBonus,
                         testing::Values(Leaving::KilledWithoutWarning, Leaving::WindowClosed,
                                         Leaving::KilledInTheBackground),
                         nameOfLeaving);

/// The same level played to its results, once straight through and once with a trip to the background in the bonus.
/// The trip draws a number for its reminders, so the rest of the bonus may score otherwise, by the same rules.
class ABonusInterrupted : public BonusPastTheLastStarTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override { launchGame(); }
};

TEST_P(ABonusInterrupted, IsOnTheDiskByTheBackgroundsFlushAndTheLevelGoesOnToItsResults) {
    const bool toTheBackground = GetParam();
    // So that the completion that leaves at the goal is reported too.
    scriptedJava().answer("checkFacebookEnabled", true);
    GameplayLayer* screen = openLevelOf(kKind);
    const int atTheLastStar = playPastTheLastStar(*screen);
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(game->getScore(kLevel), atTheLastStar);
    // Passed by the final score, but not by the best one before the level, whatever the background saved since.
    const int shown = shownOn(*screen).score;
    auto rival = std::make_unique<GameManager::FacebookFriend>();
    rival->scores.assign(kLevel, shown - 1);
    game->facebookFriends.push_back(std::move(rival));

    if (toTheBackground) {
        const int flushesBefore = memoryStore().commitCount();
        const std::vector<int> seen =
            seenAfterEachFlush<int>([&] { enterBackground(); }, [&] { return game->getScore(kLevel); });
        // From its first flush on, the disk holds the score on screen, and nothing is left unflushed.
        ASSERT_GT(memoryStore().commitCount(), flushesBefore);
        EXPECT_EQ(seen.front(), atTheLastStar);
        EXPECT_THAT(std::vector(seen.begin() + 1, seen.end()), testing::Each(shown));
        EXPECT_EQ(memoryStore().committed(), store().entries());
        skipTime(60);
        enterForeground();
    }

    waitFor([&] { return screen->gameOverShown; });
    waitForNode<RankingUpLayer>();
    PopupManager::getInstance()->dismissPopup();
    waitFor([] { return findByName(kLevelWonPopupName) != nullptr; });
    advance(4);
    const int finalScore = screen->score;
    EXPECT_GT(finalScore, shown);
    EXPECT_EQ(game->getScore(kLevel), finalScore);
    EXPECT_EQ(game->getStars(kLevel), 3);
    EXPECT_EQ(game->getGoldHeartInventory(), 1);
    EXPECT_EQ(game->newGoldHeartLevel, kLevel);
    EXPECT_EQ(game->getLatestLevel(), kLevel + 1);
    EXPECT_EQ(memoryStore().committed(), store().entries());
    Node* results = findByName(kLevelWonPopupName);
    EXPECT_TRUE(showsText(std::to_string(finalScore), results));
    EXPECT_TRUE(showsText("You got a golden heart!", results));
    EXPECT_EQ(std::ranges::count_if(shownNodes(results),
                                    [](const Node* node) { return frameNameOf(node).starts_with("uipolish_star"); }),
              3);
    EXPECT_THAT(scriptedJava().callsTo("logLevelCompleted"), testing::SizeIs(1));
    const std::vector<JavaCall> completions = scriptedJava().callsTo("logLevelCompletedNew");
    ASSERT_THAT(completions, testing::SizeIs(1));
    EXPECT_EQ(completions.front().arguments.at(1), JavaValue(finalScore));
}

INSTANTIATE_TEST_SUITE_P(BothWays, ABonusInterrupted, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return info.param ? "ByTheBackground" : "NotAtAll";
});

}  // namespace

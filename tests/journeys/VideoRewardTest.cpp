// The video's "Thanks!" waits for the player, whatever links and buttons open in the meantime. Its answer goes on into
// the level that the video was watched for only where the video was offered, right over that level's details; anywhere
// else it starts nothing and takes nothing away. Either way the free booster goes to the next level that the player
// starts, and that level is one of its own map.

#include "journeys/JourneyTest.h"
#include "model/Constants.h"
#include "model/storage/SavedState.h"
#include "platform/UnityAdsWrapper.h"
#include "screens/events/EventLayer.h"
#include "support/FeatureSetup.h"
#include "support/LevelSetup.h"

namespace {

constexpr int kLevel = 61;
constexpr int kNextLevel = 62;
/// The pumpkin that is locked in the level's details leads to it.
constexpr int kEvent = GameManager::kPumpkingEvent;
constexpr int kEventLevel = 1;
constexpr int kGems = 100;
constexpr int kBombs = 3;
constexpr int kOutOfReach = 900;
constexpr int kNoLevel = 0;

/// Where the player is after answering "Thanks!".
struct Outcome {
    /// The level that runs, or `kNoLevel`.
    int level = kNoLevel;
    /// The map that it, or the map screen, belongs to.
    int event = 0;
    /// Whether the answer itself started that level, with the free booster on its board.
    bool startedByTheAnswer = false;
    /// Spent by a level that the player started with them.
    int bombsSpent = 0;
};

/// How the player leaves a level that runs when "Thanks!" has been answered.
enum class Leaving { ByTheBackKey, ByAReplay };

class VideoRewardTest : public JourneyTest {
public:
    /// A link to the map comes while "Thanks!" is up, and the map's entrance opens the next level's details over it.
    void linkToTheNextLevelsDetails() {
        game->deepLinkTo(GameManager::kLinkMap);
        passNewsInFrontOfThanks([] { return popupShows(titleOf(kNextLevel)); });
    }

    void pumpkinToTheEvent() {
        linkToTheNextLevelsDetails();
        tapFrame("UI_icon_booster_pumpkin");
        choose("PLAY NOW");
        waitForEventMap(*this);
        passNewsInFrontOfThanks([this] { return popups->currentPopup() == thanks.get(); });
    }
    void bombsForTheNextLevel() {
        linkToTheNextLevelsDetails();
        tapFrame("UI_icon_booster_bomb");
        choose("PLAY");
        const GameplayLayer* screen = waitForLevel();
        waitFor([this] { return popups->currentPopup() == thanks.get(); });
        // The level's back key waits for its board.
        waitFor([screen] { return screen->grid->isWaitingForMove(); });
    }
    /// The link comes while the video plays, and the map shows a VIP member's weekly gems before it reports back.
    void weeklyGemsDuringTheVideo() {
        // A VIP member whose weekly gems are due.
        saved::set(GameManager::kDefaultsKeyVIPExpirationDate, localDateText(currentTime() + 2 * kSecondsPerDay));
        saved::commit(GameManager::kDefaultsKeyVIPLastWeeklyAvailableDate,
                      localDateText(currentTime() - 8 * kSecondsPerDay));
        game->deepLinkTo(GameManager::kLinkMap);
        passNewsInFrontOfThanks([] { return popupShows("Here are your weekly gems"); });
        keptForThePlayer.emplace_back(popups->currentPopup());
        javaSide.finishVideo();
        waitForPopup("Thanks!");
        thanks = popups->currentPopup();
    }
    /// An event level's details open over "Thanks!", as a tap on its marker would open them, and a link leaves them.
    void linkFromAnEventLevelsDetails() {
        pumpkinToTheEvent();
        findNode<EventLayer>()->loadLevel(kEventLevel);
        waitForPopup(titleOf(kEventLevel));
        game->deepLinkTo(GameManager::kLinkMap);
        waitForMap(*this);
        passNewsInFrontOfThanks([this] { return popups->currentPopup() == thanks.get(); });
    }
    void noLink() {}

protected:
    void SetUp() override {
        JourneyTest::SetUp();
        becomePlayerAtLevel(kLevel);
        game->setWallet(kGems, false);
        boosters()->setInventory(kBombs, Booster::Bombs);
        announceEvent(kEvent);
        stageLevel(kLevel, redPiecesLevel(6));
        stageLevel(kNextLevel, redPiecesLevel(6));
        game->currentEvent = kEvent;
        replaceLevel(kEventLevel, redPiecesLevel(kOutOfReach));
        game->setViewedDialog(kEventLevel, GameManager::DialogLocation::PreLevel);
        game->currentEvent = 0;
    }

    static BoosterManager* boosters() { return BoosterManager::getInstance(); }

    /// Wins level 61 for the first time, replays it from the results and accepts the video from its details.
    void acceptTheVideoForAReplay() {
        openLevelAndSettle(*this, kLevel);
        ASSERT_EQ(bot.playLevel().outcome, Bot::Outcome::Won);
        tapReplay();
        choose("FREE");
        choose("Watch Ad");
        if (javaSide.videoWaits) return;
        waitForPopup("Thanks!");
        thanks = popups->currentPopup();
    }

    /// On the results of a won level.
    void tapReplay() {
        waitFor([] { return findByName("replay", PopupManager::getInstance()->currentPopup()) != nullptr; });
        advance(1);
        tap(findByName("replay", popups->currentPopup()));
    }

    /// Answers with the back key what the screen opens in front of "Thanks!", until `arrived` holds.
    void passNewsInFrontOfThanks(const Condition& arrived) {
        for (int second = 0; second < 120 && !arrived(); ++second) {
            advance(1);
            if (arrived()) return;
            const Node* shown = popups->currentPopup();
            if (popupShows("CONTINUE")) {
                choose("CONTINUE");
            } else if ((shown && shown != thanks.get()) || (!shown && findNode<DialogLayer>())) {
                pressBackKey();
            }
        }
        waitFor(arrived, 0);
    }

    static Node* mainLayer() { return runningScene()->childByTag(kMainLayerTag); }

    /// The best scores of the main map and of each event, as they are stored.
    static std::vector<std::vector<int>> scoresOfEveryMap() {
        std::vector<std::vector<int>> scores{saved::numbers(GameManager::kDefaultsKeyScore)};
        for (int event = 1; event <= GameManager::kEventCount; ++event) {
            scores.push_back(saved::numbers(saved::eventKey(GameManager::kDefaultsKeyEventScore, event)));
        }
        return scores;
    }

    /// Starts the next level as a player would: after winning a level that runs, by playing it again from its
    /// results; or else from the map, which the back key leads to from a level where no move has been played.
    GameplayLayer* startTheNextLevel(Leaving leaving = Leaving::ByTheBackKey) {
        const WeakPtr<GameplayLayer> running = findNode<GameplayLayer>();
        if (running && leaving == Leaving::ByAReplay) {
            EXPECT_EQ(bot.playLevel().outcome, Bot::Outcome::Won);
            tapReplay();
            choose("PLAY");
        } else {
            if (running) pressBackKey();
            waitFor([&] { return !LoadingLayer::isBusy && !running; });
            startFromTheMap();
        }
        waitFor([&] { return !running; });
        return waitForLevelAndBoosters();
    }
    void startFromTheMap() {
        if (EventLayer* map = findNode<EventLayer>()) {
            passNewsInFrontOfThanks([this] { return !popups->currentPopup() && !findNode<DialogLayer>(); });
            tap(map->markers.at(kEventLevel - 1));
            choose("PLAY");
        } else {
            backThroughAllNews();
            openLevelFromMap(kNextLevel);
        }
    }

    WeakPtr<Node> thanks;
    /// What the screen opened while "Thanks!" waited, and that its answer must leave to the player.
    std::vector<WeakPtr<Node>> keptForThePlayer;
};

/// The way in which "Thanks!" is answered.
enum class Answer { OK, Close, BackKey };

struct Case {
    const char* name;
    void (VideoRewardTest::*meanwhile)();
    Outcome outcome;
    Answer answer = Answer::OK;
    Leaving leaving = Leaving::ByTheBackKey;
    /// The link comes before the video reports back.
    bool linkDuringTheVideo = false;
};

const Case kCases[] = {
    {.name = "PumpkinToTheEvent", .meanwhile = &VideoRewardTest::pumpkinToTheEvent, .outcome = {.event = kEvent}},
    {.name = "BombsForTheNextLevel",
     .meanwhile = &VideoRewardTest::bombsForTheNextLevel,
     .outcome = {.level = kNextLevel, .bombsSpent = 1},
     .leaving = Leaving::ByAReplay},
    {.name = "BombsForTheNextLevelThenClose",
     .meanwhile = &VideoRewardTest::bombsForTheNextLevel,
     .outcome = {.level = kNextLevel, .bombsSpent = 1},
     .answer = Answer::Close},
    {.name = "BombsForTheNextLevelThenBackKey",
     .meanwhile = &VideoRewardTest::bombsForTheNextLevel,
     .outcome = {.level = kNextLevel, .bombsSpent = 1},
     .answer = Answer::BackKey},
    {.name = "WeeklyGemsDuringTheVideo",
     .meanwhile = &VideoRewardTest::weeklyGemsDuringTheVideo,
     .linkDuringTheVideo = true},
    {.name = "LinkFromAnEventLevelsDetails", .meanwhile = &VideoRewardTest::linkFromAnEventLevelsDetails},
    {.name = "NoLink", .meanwhile = &VideoRewardTest::noLink, .outcome = {.level = kLevel, .startedByTheAnswer = true}},
};

class AnsweringThanks : public VideoRewardTest, public testing::WithParamInterface<Case> {};

TEST_P(AnsweringThanks, StartsTheLevelOnlyOverItsDetailsAndKeepsTheBoosterForTheNextLevel) {
    const Case& row = GetParam();
    javaSide.videoWaits = row.linkDuringTheVideo;
    acceptTheVideoForAReplay();
    if (HasFatalFailure()) return;
    const std::vector<std::vector<int>> scores = scoresOfEveryMap();
    const Belongings owned = belongings();
    (this->*row.meanwhile)();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(thanks && popups->currentPopup() == thanks.get());
    const WeakPtr<Node> screen = mainLayer();
    const WeakPtr<GameplayLayer> running = findNode<GameplayLayer>();

    switch (row.answer) {
        case Answer::OK: choose("OK"); break;
        case Answer::Close: tapFrame("UI_button_close"); break;
        case Answer::BackKey: pressBackKey(); break;
    }
    advance(4);

    const GameplayLayer* level = findNode<GameplayLayer>();
    EXPECT_FALSE(LoadingLayer::isBusy);
    EXPECT_EQ(level ? level->level : kNoLevel, row.outcome.level);
    EXPECT_EQ(game->currentEvent, row.outcome.event);
    EXPECT_FALSE(thanks && thanks->isRunning());
    if (!row.outcome.startedByTheAnswer) {
        EXPECT_TRUE(screen && mainLayer() == screen.get()) << "the screen that the player was on stays";
    }
    for (const WeakPtr<Node>& kept : keptForThePlayer) {
        EXPECT_TRUE(kept && kept->isRunning()) << "a popup that the player has not answered";
    }
    EXPECT_EQ(scoresOfEveryMap(), scores);
    Belongings expected = owned;
    expected.boosters[Booster::Bombs] -= row.outcome.bombsSpent;
    EXPECT_EQ(belongings(), expected);
    EXPECT_NEAR(static_cast<double>(game->getUnityAdsWatchedTime()), static_cast<double>(wallClock().now()), 10);
    EXPECT_EQ(UnityAdsWrapper::unityAdsSelectedLevel, UnityAdsWrapper::kNoLevel);
    if (HasFailure()) return;

    // The free booster is on the board of the level that the answer started, or else on that of the next level that
    // the player starts, and is then spent.
    if (running) {
        EXPECT_EQ(rainbowsOn(*running.get()), 0) << "a level that was already running";
    }
    const GameplayLayer* rewarded = row.outcome.startedByTheAnswer ? level : startTheNextLevel(row.leaving);
    EXPECT_EQ(game->currentEvent, row.outcome.event);
    EXPECT_EQ(rainbowsOn(*rewarded), 1) << "the booster that the video was watched for";
    EXPECT_EQ(boosters()->advertBonusesOwed(), 0);
    EXPECT_EQ(rainbowsOn(*startTheNextLevel()), 0) << "one video, and a free booster on a second level";
}

INSTANTIATE_TEST_SUITE_P(VideoRewardTest, AnsweringThanks, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

/// The link has the last word: "Thanks!" was answered over the level's details, but its screen is on its way out.
TEST_F(VideoRewardTest, ALinkThatComesAsThanksLeavesStillLeadsToTheMap) {
    acceptTheVideoForAReplay();
    if (HasFatalFailure()) return;
    choose("OK");
    advance(0.2f);
    game->deepLinkTo(GameManager::kLinkMap);
    advance(0.5f);
    waitFor([] { return !LoadingLayer::isBusy; });
    advance(2);

    EXPECT_TRUE(findNode<MenuLayer>());
    EXPECT_FALSE(findNode<GameplayLayer>()) << "a level that starts over the map that the link opened";
    EXPECT_NEAR(static_cast<double>(game->getUnityAdsWatchedTime()), static_cast<double>(wallClock().now()), 10);
    EXPECT_EQ(rainbowsOn(*startTheNextLevel()), 1);
}

}  // namespace

namespace {

/// "Thanks!" is on its way out when the player taps, in the level's details, a booster that they have none of. The
/// shop that opens is theirs to answer: the answer of "Thanks!" takes it away no more than a link's popup, and starts
/// nothing over it.
TEST_F(VideoRewardTest, AShopOpenedAsThanksLeavesStaysForThePlayer) {
    acceptTheVideoForAReplay();
    if (HasFatalFailure()) return;
    const WeakPtr<Node> screen = mainLayer();
    tap(findLabel("OK", popups->currentPopup()));
    // The details take taps again once their dimming has gone, before "Thanks!" is out of sight.
    advance(0.3f);
    tapFrame("UI_icon_booster_stripe");
    advance(3);

    EXPECT_TRUE(popupShows(BoosterManager::boosterDescription(Booster::Stripes))) << "the shop";
    EXPECT_FALSE(LoadingLayer::isBusy);
    EXPECT_TRUE(screen && mainLayer() == screen.get()) << "a level that starts over the shop";
    EXPECT_NEAR(static_cast<double>(game->getUnityAdsWatchedTime()), static_cast<double>(wallClock().now()), 10);
    EXPECT_EQ(UnityAdsWrapper::unityAdsSelectedLevel, UnityAdsWrapper::kNoLevel);

    // The shop leads back to the details, and the level that the player starts from them has the free booster.
    tapFrame("UI_button_close");
    choose("PLAY");
    EXPECT_EQ(rainbowsOn(*waitForLevelAndBoosters()), 1);
}

}  // namespace

namespace {

/// The rainbows that videos earned are owed on disk until a board turns its pieces into them, whatever comes between.
class OwedRainbows : public VideoRewardTest {
public:
    /// "Thanks!" is answered over level 62, which the player started from the map while it waited. A second video for
    /// a replay of 62 comes before the first rainbow has found a board.
    const GameplayLayer* aSecondVideoBeforeTheFirstRainbowIsPlaced() {
        launchAsThePlayer();
        answerOverTheNextLevel();
        EXPECT_EQ(bot.playLevel().outcome, Bot::Outcome::Won);
        skipTime(kSecondsForTheVideoToRest);
        tapReplay();
        choose("FREE");
        choose("Watch Ad");
        return answerAndWaitForTheLevel();
    }
    /// FREE is tapped again in the details while the first "Thanks!" slides out, and the second video is answered.
    const GameplayLayer* freeTappedAgainAsThanksLeaves() {
        watchASecondVideoAsThanksLeaves();
        return answerAndWaitForTheLevel();
    }
    /// Two rainbows are owed, and a link leaves the level that the second "Thanks!" starts after its first rainbow has
    /// turned and before its second has.
    const GameplayLayer* aLinkBetweenTheTwoRainbows() {
        watchASecondVideoAsThanksLeaves();
        const WeakPtr<GameplayLayer> left = answerForTheReplay();
        waitFor([&] { return left->grid->advertBonusesTurned == 1; });
        EXPECT_EQ(turnedUntilItHasGone(left), 1) << "the second rainbow's turn comes after the board has gone";
        EXPECT_EQ(boosters()->advertBonusesOwed(), 1);
        return startTheNextLevel();
    }
    /// A link to the map comes while the level that "Thanks!" starts is still waiting for its rainbow's turn. That
    /// level plays on under the loading picture until it has gone, but the rainbow is for a board that the player
    /// plays: it waits for the next level.
    const GameplayLayer* aLinkBeforeTheRainbowTurns() {
        launchAsThePlayer();
        acceptTheVideoForAReplay();
        const WeakPtr<GameplayLayer> left = answerForTheReplay();
        advance(kSecondsBeforeTheLink);
        EXPECT_EQ(left->grid->advertBonusesTurned, 0) << "the link comes before the rainbow's turn";
        EXPECT_EQ(turnedUntilItHasGone(left), 0) << "a rainbow turned on a board that the player was leaving";
        EXPECT_EQ(boosters()->advertBonusesOwed(), 1);
        return startTheNextLevel();
    }
    /// The game dies with a rainbow owed, and is started again: the first level that the player starts gets it.
    const GameplayLayer* killedWithOneOwed() {
        playEarlierRun([this] {
            launchAsThePlayer();
            answerOverTheNextLevel();
        });
        return startAgainAtTheMap();
    }
    /// The game dies after the level's board has been built with its rainbow chosen, before the piece turns.
    const GameplayLayer* killedBeforeTheRainbowTurns() {
        playEarlierRun([this] {
            launchAsThePlayer();
            acceptTheVideoForAReplay();
            const GameplayLayer* level = answerForTheReplay();
            step(kFrameTime);
            ASSERT_EQ(rainbowsOn(*level), 0) << "the board is in place, and its piece has not turned yet";
        });
        return startAgainAtTheMap();
    }
    /// The level that "Thanks!" starts has no piece that may turn, so the rainbow waits for the level after.
    const GameplayLayer* aBoardWithoutAFreeCell() {
        launchAsThePlayer();
        acceptTheVideoForAReplay();
        // Nothing but the bottom row, where no booster goes, holds plain pieces.
        stageLevel(kLevel, sampleLevel({"e,e,e,e,e,e,e,e,e", ".,.,.,.,.,.,.,.,."}));
        const GameplayLayer* level = answerAndWaitForTheLevel();
        EXPECT_EQ(level->level, kLevel);
        EXPECT_EQ(rainbowsOn(*level), 0);
        EXPECT_EQ(boosters()->advertBonusesOwed(), 1);
        return startTheNextLevel();
    }
    /// The control: "Thanks!" over the details that offered the video.
    const GameplayLayer* thePlainRoad() {
        launchAsThePlayer();
        acceptTheVideoForAReplay();
        return answerAndWaitForTheLevel();
    }

protected:
    static constexpr double kSecondsForTheVideoToRest = 301;
    /// After the level's board is built; less than the loading picture takes to cover the level that is left.
    static constexpr float kSecondsBeforeTheLink = 0.3f;

    /// Each row launches the game itself, as one that may die first must.
    void SetUp() override {}
    void launchAsThePlayer() { VideoRewardTest::SetUp(); }

    /// A rainbow owed, and none on the level that was running as "Thanks!" was answered.
    void answerOverTheNextLevel() {
        acceptTheVideoForAReplay();
        linkToTheNextLevelsDetails();
        choose("PLAY");
        const GameplayLayer* running = waitForLevel();
        waitFor([this] { return popups->currentPopup() == thanks.get(); });
        waitFor([running] { return running->grid->isWaitingForMove(); });
        choose("OK");
        advance(kSecondsForPreLevelBoosters);
        EXPECT_EQ(running->level, kNextLevel);
        EXPECT_EQ(rainbowsOn(*running), 0) << "a level that was already running";
        EXPECT_EQ(boosters()->advertBonusesOwed(), 1);
    }

    /// The first "Thanks!" is answered over the details of a replay, and FREE is tapped again as it slides out.
    void watchASecondVideoAsThanksLeaves() {
        launchAsThePlayer();
        acceptTheVideoForAReplay();
        tap(findLabel("OK", popups->currentPopup()));
        advance(0.3f);
        tapText("FREE");
        choose("Watch Ad");
    }
    /// OK on "Thanks!" over the details of a replay, and the replay as soon as it is on show, before its boosters.
    GameplayLayer* answerForTheReplay() {
        const WeakPtr<GameplayLayer> replayed = findNode<GameplayLayer>();
        choose("OK");
        waitFor([&] { return !replayed && findNode<GameplayLayer>(); });
        return findNode<GameplayLayer>();
    }
    /// A link to the map leaves the level, which plays on under the loading picture: the rainbows that its board
    /// turned until it had gone.
    int turnedUntilItHasGone(const WeakPtr<GameplayLayer>& left) {
        game->deepLinkTo(GameManager::kLinkMap);
        int turned = 0;
        waitFor([&] {
            if (left) turned = left->grid->advertBonusesTurned;
            return !left;
        });
        return turned;
    }

    /// OK on "Thanks!" over the details of a replay, which starts the level anew.
    const GameplayLayer* answerAndWaitForTheLevel() {
        const WeakPtr<GameplayLayer> replayed = findNode<GameplayLayer>();
        choose("OK");
        waitFor([&] { return !replayed; });
        return waitForLevelAndBoosters();
    }

    const GameplayLayer* startAgainAtTheMap() {
        launchAsThePlayer();
        tap(findByName("play"));
        backThroughAllNews();
        openLevelFromMap(kLevel);
        return waitForLevelAndBoosters();
    }
};

struct OwedCase {
    const char* name;
    const GameplayLayer* (OwedRainbows::*play)();
    int level;
    /// On its board, the one that the rainbows owed were for.
    int rainbows;
};

const OwedCase kOwedCases[] = {
    {"ASecondVideoBeforeTheFirstRainbowIsPlaced", &OwedRainbows::aSecondVideoBeforeTheFirstRainbowIsPlaced, kNextLevel,
     2},
    {"FreeTappedAgainAsThanksLeaves", &OwedRainbows::freeTappedAgainAsThanksLeaves, kLevel, 2},
    {"ALinkBetweenTheTwoRainbows", &OwedRainbows::aLinkBetweenTheTwoRainbows, kNextLevel, 1},
    {"ALinkBeforeTheRainbowTurns", &OwedRainbows::aLinkBeforeTheRainbowTurns, kNextLevel, 1},
    {"KilledWithOneOwed", &OwedRainbows::killedWithOneOwed, kLevel, 1},
    {"KilledBeforeTheRainbowTurns", &OwedRainbows::killedBeforeTheRainbowTurns, kLevel, 1},
    {"ABoardWithoutAFreeCell", &OwedRainbows::aBoardWithoutAFreeCell, kNextLevel, 1},
    {"ThePlainRoad", &OwedRainbows::thePlainRoad, kLevel, 1},
};

class EveryAnsweredThanks : public OwedRainbows, public testing::WithParamInterface<OwedCase> {};

TEST_P(EveryAnsweredThanks, PutsOneRainbowOnTheNextBoardThatHasRoomForIt) {
    const OwedCase& row = GetParam();
    const GameplayLayer* level = (this->*row.play)();
    if (HasFatalFailure()) return;
    EXPECT_EQ(level->level, row.level);
    EXPECT_EQ(rainbowsOn(*level), row.rainbows);
    EXPECT_EQ(level->grid->advertBonusesTurned, row.rainbows);
    EXPECT_EQ(boosters()->advertBonusesOwed(), 0) << "a rainbow that has turned is no longer owed";
}

INSTANTIATE_TEST_SUITE_P(VideoRewardTest, EveryAnsweredThanks, testing::ValuesIn(kOwedCases),
                         [](const auto& info) { return std::string(info.param.name); });

/// A kill at any moment leaves on disk, for each video answered, its rainbow either owed or on the board in play.
TEST_F(OwedRainbows, EveryStateOnDiskOwesWhatNoBoardHasTurned) {
    launchAsThePlayer();
    acceptTheVideoForAReplay();
    const long restingSince = game->getUnityAdsWatchedTime();
    const std::vector<std::string> seen = seenAfterEachFlush<std::string>(
        [this] { answerAndWaitForTheLevel(); },
        [&] {
            const GameplayLayer* level = findNode<GameplayLayer>();
            const int answered = game->getUnityAdsWatchedTime() != restingSince ? 1 : 0;
            const int turned = level ? level->grid->advertBonusesTurned : 0;
            return std::to_string(answered) + " answered, " + std::to_string(boosters()->advertBonusesOwed()) +
                   " owed, " + std::to_string(turned) + " turned";
        });
    for (const std::string& state : seen) {
        EXPECT_THAT(state, testing::AnyOf("0 answered, 0 owed, 0 turned", "1 answered, 1 owed, 0 turned",
                                          "1 answered, 0 owed, 1 turned"));
    }
    EXPECT_EQ(seen.back(), "1 answered, 0 owed, 1 turned");
}

}  // namespace

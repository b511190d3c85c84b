// The monkey's checks, each shown a game that has been broken on purpose.

#include <gmock/gmock.h>

#include <csignal>

#include "model/storage/SavedState.h"
#include "monkey/Seed.h"
#include "monkey/Sights.h"
#include "platform/UnityAdsWrapper.h"
#include "play/board/GridLayer.h"
#include "play/level/GameplayLayer.h"
#include "popups/CommonPopups.h"
#include "screens/collection/CharacterCollectionLayer.h"
#include "screens/map/MenuLayer.h"
#include "support/ChildProcess.h"
#include "ui/CommonUIElements.h"
#include "ui/LoadingLayer.h"
#include "ui/PopupManager.h"

namespace {

using testing::HasSubstr;

GameManager* game() {
    return GameManager::getInstance();
}

bool isOnBareMap() {
    return currentScreen<MenuLayer>() && !LoadingLayer::isBusy && !currentPopup();
}

int timesSeen(const Journal& journal, const std::string& sight) {
    return journal.sightings.at(std::ranges::find(sights(), sight, &Sight::name) - sights().begin());
}

constexpr int kSeed = 3;
constexpr int kSteps = 200;
/// Its game dies without warning within three times as many steps.
constexpr int kSeedThatRestarts = 6;

const Journal& play(const Callback& meddle = {}, int steps = kSteps, int seed = kSeed) {
    Journal& journal = sharedWithChildren<Journal>(1).front();
    playSeed(seed, steps, journal, meddle);
    return journal;
}

struct Sabotage {
    const char* name;
    const char* fault;
    Callback act;
};

const Sabotage kSabotages[] = {
    {"Crash", "crash", [] { std::raise(SIGKILL); }},
    {"Exception", "crash", [] { throw std::out_of_range("sabotage"); }},
    {"MissingFrame", "missing asset: frame nothing", [] { Sprite::fromFrame("nothing"); }},
    {"Debt", "negative count: gems", [] { saved::commit(DefaultsKeys::kDefaultsKeyWallet, -1); }},
    {"NegativeLives", "negative count: lives", [] { saved::commit(DefaultsKeys::kDefaultsKeyLives, -1); }},
    {"NegativeBoosters", "negative count: boosters",
     [] { saved::commit(BoosterManager::kDefaultsKeyBoostersInventory, "hammer:-1"); }},
    {"NegativeLabel", "on screen", [] { runningScene()->addChild(CommonUIElements::bodyLabel("0:-5", 20)); }},
    {"ForgottenLevels", "lost progress", [] { saved::commit(DefaultsKeys::kDefaultsKeyScore, ""); }},
    {"ScoresBeyondTheEvent", "the save holds scores of 61 levels for event 2, which has 5",
     [] { saved::commit(saved::eventKey(DefaultsKeys::kDefaultsKeyEventScore, 2), std::vector<int>(61, 500)); }},
    {"StarsBeyondTheMap", "levels for the main map",
     [] { saved::commit(DefaultsKeys::kDefaultsKeyStars, std::vector<int>(game()->getTotalLevels() + 1, 3)); }},
    {"LevelOfTheMainMapOnAnEvent", "a level is in play on a map that does not have it: level 61 of event 2",
     [] {
         game()->currentEvent = 2;
         game()->startLevel(61);
     }},
    {"LevelWithoutNumber", "a level without a number",
     [] { runningScene()->addChild(CommonUIElements::bodyLabel("Level ", 20)); }},
    {"WrongMap", "another map", [] { GameManager::getInstance()->currentEvent = 1; }},
    {"LockedLevel", "cannot have reached",
     [] { GameManager::getInstance()->startLevel(GameManager::getInstance()->getLatestLevel() + 1); }},
    {"UnlistedPopup", "not among the sights", [] { PopupManager::getInstance()->showPopup(Node::create()); }},
    {"EndlessShroud", "no way back", [] { PopupManager::getInstance()->addBusyShroud("never removed"); }},
    {"UnseenWall", "no way back", [] { runningScene()->add(Node::create(), {}, 1)->swallowTouches(); }},
    {"DeadBackKey", "no way back", [] { CharacterCollectionLayer::isBusy = true; }},
    {"ScreenThatHoldsItself", "leak: the map",
     [] {
         currentScreen()->setExitCallback([held = RefPtr(currentScreen())] {});
         GameManager::getInstance()->gotoSplashScene();
     }},
    {"NodeLeftBehind", "leak: a node", [] { runningScene()->addChild(ColorLayer::create(kBlack)); }},
    {"RainbowOwedForNoVideo", "advert rainbows: 0 videos answered, but 0 rainbows turned on boards and 1 owed",
     [] { saved::commit(BoosterManager::kDefaultsKeyAdvertBonusesOwed, 1); }},
};

class MonkeyFinds : public testing::TestWithParam<Sabotage> {};

TEST_P(MonkeyFinds, TheFaultAndKeepsItsLastSteps) {
    const Journal& journal = play([done = false]() mutable {
        if (currentScreen<MenuLayer>() && !LoadingLayer::isBusy && !std::exchange(done, true)) GetParam().act();
    });
    EXPECT_THAT(journal.fault(), HasSubstr(GetParam().fault)) << journal.lastLines();
    EXPECT_THAT(journal.lastLines(), HasSubstr(std::to_string(journal.steps - 1) + ": "));
}

INSTANTIATE_TEST_SUITE_P(Sabotaged, MonkeyFinds, testing::ValuesIn(kSabotages),
                         [](const auto& sabotage) { return sabotage.param.name; });

TEST(Monkey, FindsABoardThatTakesNoMoveThoughItCanBeLeft) {
    const Journal& journal = play(
        [] {
            if (const auto* level = currentScreen<GameplayLayer>()) level->grid->removeTouchListener();
            if (isOnBareMap()) game()->startLevel(1);
        },
        10 * kSteps);
    EXPECT_THAT(journal.fault(), testing::ContainsRegex("no way back.* level"));
}

/// Faults that only a level in play can show: the monkey is sent into level 1, and the fault comes once it has begun.
const Sabotage kSabotagesOfALevel[] = {
    {"ModelOnAnotherMap", "the model is on another map than the level", [] { game()->currentEvent = 2; }},
    {"LevelStartedOverIt", "level 1 gave way to level 1 while it was being played", [] { game()->startLevel(1); }},
};

class MonkeyFindsInALevel : public testing::TestWithParam<Sabotage> {};

TEST_P(MonkeyFindsInALevel, TheFault) {
    const Journal& journal = play([started = false, done = false]() mutable {
        if (isOnBareMap() && !std::exchange(started, true)) game()->startLevel(1);
        if (currentScreen<GameplayLayer>() && !LoadingLayer::isBusy && started && !std::exchange(done, true)) {
            GetParam().act();
        }
    });
    EXPECT_THAT(journal.fault(), HasSubstr(GetParam().fault)) << journal.lastLines();
}

INSTANTIATE_TEST_SUITE_P(Sabotaged, MonkeyFindsInALevel, testing::ValuesIn(kSabotagesOfALevel),
                         [](const auto& sabotage) { return sabotage.param.name; });

/// Only a link takes a video's reward from the level screen, where the video is offered, to the map. A player who
/// wanders off now and then would carry a reward there rarely.
TEST(Monkey, OftenFollowsALinkWhileAVideosRewardWaits) {
    const Journal& journal = play(
        [] {
            if (isOnBareMap()) game()->startLevel(1);
            if (currentScreen<GameplayLayer>() && !LoadingLayer::isBusy && !currentPopup()) {
                CommonPopups::showUnityAdsWatchedSuccessfully();
            }
        },
        2 * kSteps);
    EXPECT_EQ(journal.fault(), "");
    const int onTheLevel = timesSeen(journal, "video reward");
    EXPECT_GT(onTheLevel, 10);
    EXPECT_GT(5 * timesSeen(journal, "video reward on the map"), onTheLevel);
}

/// Each level that the monkey plays offers two videos, one after the other, as its details would. Their "Thanks!"
/// start nothing, so their rainbows wait for a later board, and the monkey goes on through links, leaving levels and
/// deaths of the game.
TEST(Monkey, FindsEveryAnsweredVideosRainbowOnABoardOrOwedAcrossItsRestarts) {
    constexpr int kVideosOnALevel = 2;
    const Journal& journal = play(
        [offeredOn = WeakPtr<Node>(), offers = 0]() mutable {
            auto* level = currentScreen<GameplayLayer>();
            if (!level || LoadingLayer::isBusy || currentPopup()) return;
            if (offeredOn.get() != level) offers = 0;
            if (offers++ == kVideosOnALevel) return;
            offeredOn = level;
            UnityAdsWrapper::unityAdsSelectedLevel = level->level;
            PopupManager::getInstance()->addBusyShroud(PopupManager::kUnityAdsShroudName);
            UnityAdsWrapper::show(GameManager::kUnityAdsVideoStr);
        },
        3 * kSteps, kSeedThatRestarts);
    EXPECT_EQ(journal.fault(), "") << journal.lastLines();
    EXPECT_GT(journal.launches, 1);
    EXPECT_GT(journal.videosAnswered, 2);
    EXPECT_GT(journal.advertRainbowsTurned, 0);
}

/// What one answered "Thanks!" leaves on the disk: the time that it came, and in the same flush the rainbow it owes.
void answerVideo(bool owesARainbow) {
    const saved::Together answer;
    if (owesARainbow) BoosterManager::getInstance()->earnAdvertBonus();
    game()->setUnityAdsWatchedTime(wallClock().now());
}

struct TwoAnswers {
    const char* name;
    bool secondOwesARainbow;
    const char* fault;
};

/// A second video follows the first within seconds when FREE is tapped again as the first "Thanks!" leaves. Both can
/// then be answered between two of the monkey's looks at the disk, as in one search for the way back, and within one
/// second, so that both store the same time.
const TwoAnswers kTwoAnswers[] = {
    {"EachOwingItsRainbow", true, ""},
    {"TheSecondOwingNone", false,
     "advert rainbows: 2 videos answered, but 0 rainbows turned on boards and 1 owed on disk"},
};

class MonkeyCounts : public testing::TestWithParam<TwoAnswers> {};

TEST_P(MonkeyCounts, TwoVideosAnsweredInOneSecondAndOneStep) {
    const Journal& journal = play([done = false]() mutable {
        if (!isOnBareMap() || std::exchange(done, true)) return;
        answerVideo(true);
        answerVideo(GetParam().secondOwesARainbow);
    });
    EXPECT_EQ(journal.fault(), GetParam().fault) << journal.lastLines();
    EXPECT_GE(journal.videosAnswered, 2);
}

INSTANTIATE_TEST_SUITE_P(AtOnce, MonkeyCounts, testing::ValuesIn(kTwoAnswers),
                         [](const auto& answers) { return answers.param.name; });

TEST(Monkey, ASeedRepeatsExactly) {
    const Journal& first = play();
    const Journal& second = play();
    EXPECT_EQ(first.fault(), "");
    EXPECT_EQ(first.steps, kSteps);
    EXPECT_EQ(first.frames, second.frames);
    EXPECT_EQ(first.lastLines(), second.lastLines());
}

}  // namespace

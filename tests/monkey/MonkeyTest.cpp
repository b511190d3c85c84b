// The monkey's checks, each shown a game that has been broken on purpose.

#include <gmock/gmock.h>

#include <csignal>

#include "model/storage/SavedState.h"
#include "monkey/Seed.h"
#include "monkey/Sights.h"
#include "play/board/GridLayer.h"
#include "play/level/GameplayLayer.h"
#include "screens/collection/CharacterCollectionLayer.h"
#include "screens/map/MenuLayer.h"
#include "support/ChildProcess.h"
#include "ui/CommonUIElements.h"
#include "ui/LoadingLayer.h"
#include "ui/PopupManager.h"

namespace {

using testing::HasSubstr;

constexpr int kSeed = 3;
constexpr int kSteps = 200;

const Journal& play(const Callback& meddle = {}, int steps = kSteps) {
    Journal& journal = sharedWithChildren<Journal>(1).front();
    playSeed(kSeed, steps, journal, meddle);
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
            if (currentScreen<MenuLayer>() && !LoadingLayer::isBusy && !currentPopup())
                GameManager::getInstance()->startLevel(1);
        },
        10 * kSteps);
    EXPECT_THAT(journal.fault(), testing::ContainsRegex("no way back.* level"));
}

TEST(Monkey, ASeedRepeatsExactly) {
    const Journal& first = play();
    const Journal& second = play();
    EXPECT_EQ(first.fault(), "");
    EXPECT_EQ(first.steps, kSteps);
    EXPECT_EQ(first.frames, second.frames);
    EXPECT_EQ(first.lastLines(), second.lastLines());
}

}  // namespace

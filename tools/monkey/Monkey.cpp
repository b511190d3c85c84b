#include "monkey/Monkey.h"

#include <sys/time.h>

#include <array>
#include <cmath>

#include "engine/input/Input.h"
#include "monkey/Sights.h"
#include "monkey/WayBack.h"
#include "play/board/GridLayer.h"
#include "play/level/GameplayLayer.h"
#include "screens/SplashLayer.h"
#include "support/ChildProcess.h"
#include "support/NodeSearch.h"
#include "ui/LoadingLayer.h"
#include "ui/PopupManager.h"

namespace {

constexpr int kStepsBetweenWaysBack = 400;
/// The slowest of networks still answers, or gives up, in the end.
constexpr int kStepsOfASlowAnswer = 40;
/// How often, at each step, a link calls the player away while a video plays, and while its reward waits. The reward
/// is then answered on another screen, if at all.
constexpr int kLinksDuringAVideo = 10;
constexpr int kLinksPastAReward = 30;
constexpr std::array kPlacesOfLinks = {GameManager::kLinkMap, GameManager::kLinkGemShop, GameManager::kLinkDailyReward,
                                       GameManager::kLinkCharacterCollection};
/// How many in a hundred of the links that the world sends at random name no place.
constexpr int kNonsenseLinks = 20;

/// A process that is caught in a loop is ended by a signal, and counts as crashed.
void limitProcessorTime() {
    constexpr itimerval kLimit{.it_value = {.tv_sec = 60}};
    setitimer(ITIMER_PROF, &kLimit, nullptr);
}

Rect wholeScreen() {
    return {{}, visibleSize()};
}

GameplayLayer* levelInPlay() {
    return dynamic_cast<GameplayLayer*>(foremost());
}

int chanceOfALinkNow() {
    if (popupShows("Thanks!")) return kLinksPastAReward;
    const Node* shroud = PopupManager::getInstance()->busyShroud();
    return shroud && shroud->name() == PopupManager::kUnityAdsShroudName ? kLinksDuringAVideo : 0;
}

}  // namespace

const Monkey::Deed Monkey::kDeeds[] = {
    {&Monkey::tapTarget, 100, 6},  {&Monkey::tapTwice, 8, 1},          {&Monkey::tapTwoTargets, 6, 1},
    {&Monkey::tapAnyButton, 5, 1}, {&Monkey::tapBlindly, 14, 16},      {&Monkey::holdTarget, 5, 1},
    {&Monkey::dragBlindly, 6, 12}, {&Monkey::playMove, 0, 70},         {&Monkey::pressBackKey, 8, 1},
    {&Monkey::idle, 2, 1},         {&Monkey::followLink, 0.6f, 0.15f}, {&Monkey::leaveAndReturn, 1.5f, 1},
    {&Monkey::disturbWorld, 4, 2},
};

Monkey::Monkey(Harness& harness, World& world, Dice dice, Journal& journal)
    : harness_(harness), world_(world), dice_(dice), journal_(journal) {
    checks_.afterFrame();
}

void Monkey::step() {
    limitProcessorTime();
    ++journal_.steps;
    if (dice_.chance(50)) waitForCalm();
    if (dice_.chance(chanceOfALinkNow())) {
        followLinkTo(dice_.pick(kPlacesOfLinks));
    } else {
        const auto weigh = levelInPlay() ? &Deed::weightOnBoard : &Deed::weight;
        (this->*dice_.weighted(kDeeds, std::mem_fn(weigh)).perform)();
    }
    hand_.wait(dice_.oneOf({0.0f, 0.001f, 0.05f, 0.2f, 0.4f}));

    checks_.afterStep();
    world_.tidy();
    if (journal_.steps % kStepsOfASlowAnswer == 0) world_.catchUp();
    if (journal_.steps % kStepsBetweenWaysBack == 0) checkWayBack();
}

void Monkey::checkWayBack() {
    if (harness_.headlessDevice().hasQuit()) return;
    ++journal_.waysBack;
    hand_.note("look for the way back, in a copy");
    const Dice dice = dice_.split();
    const bool found = runInChildProcess([&] {
        // What the copy sees is not the monkey's doing, and would crowd its last steps out of the journal.
        const Journal untouched = journal_;
        limitProcessorTime();
        input().cancelTouch();
        world_.catchUp();
        try {
            WayBack(harness_, hand_, dice, checks_).find();
            checks_.afterStep();
            journal_ = untouched;
        } catch (const Fault& fault) {
            journal_ = untouched;
            journal_.blame(fault.what());
        }
        return journal_.fault().empty();
    });
    if (!found) throw Fault("crash on the way back to the map");
}

/// Without this, nearly every deed would fall into the middle of an animation.
void Monkey::waitForCalm() {
    hand_.waitUntil([] { return !LoadingLayer::isBusy && (!currentPopup() || currentPopup()->actionCount() == 0); }, 1);
}

// The player.

std::optional<Target> Monkey::chooseTarget() {
    const std::vector<Target> choices = targets();
    if (choices.empty()) return std::nullopt;
    const auto tapsOn = [this](const Target& target) -> int& { return timesTapped_[checks_.place() + target.name]; };
    const Target chosen = dice_.weighted(choices, [&](const Target& target) {
        return std::pow(target.appeal, eagerness_) / std::sqrt(1.0f + tapsOn(target));
    });
    ++tapsOn(chosen);
    return chosen;
}

void Monkey::tapTarget() {
    const std::optional<Target> target = chooseTarget();
    target ? hand_.tap(target->world, target->name) : tapBlindly();
}

void Monkey::tapTwice() {
    const Target target = chooseTarget().value_or(Target{visibleSize().center(), "the middle"});
    hand_.tap(target.world, target.name);
    hand_.wait(dice_.oneOf({0.0f, 0.001f, 0.15f}));
    hand_.tap(target.world, target.name + " again");
}

/// The second is chosen before the first has had its effect.
void Monkey::tapTwoTargets() {
    const std::optional<Target> second = chooseTarget();
    tapTarget();
    hand_.wait(dice_.oneOf({0.0f, 0.001f, 0.15f}));
    if (second) hand_.tap(second->world, second->name);
}

void Monkey::tapAnyButton() {
    const std::vector<Target> buttons = allButtons();
    if (buttons.empty()) return tapBlindly();
    const Target button = dice_.pick(buttons);
    hand_.tap(button.world, button.name + ", perhaps covered,");
}

void Monkey::tapBlindly() {
    hand_.tap(dice_.pointIn(wholeScreen()), "blindly");
}

/// The finger is lifted only after something else has happened.
void Monkey::holdTarget() {
    const Target target = chooseTarget().value_or(Target{visibleSize().center(), "the middle"});
    hand_.press(target.world, "and hold " + target.name);
    (this->*dice_.oneOf({&Monkey::pressBackKey, &Monkey::pressBackKey, &Monkey::idle, &Monkey::disturbWorld}))();
    hand_.wait(dice_.between(0, 1));
    hand_.note("let go");
    input().touchUp(target.world);
}

void Monkey::dragBlindly() {
    const Vec2 from = dice_.pointIn(wholeScreen());
    hand_.drag(from, lerp(from, dice_.pointIn(wholeScreen()), dice_.oneOf({0.2f, 1.0f})));
}

void Monkey::playMove() {
    const RefPtr<GameplayLayer> level = levelInPlay();
    hand_.note("play a move");
    if (bot_.followBoosterTutorial(*level)) return;
    if (const std::optional<Move> move = bot_.chooseMove(*level)) return bot_.swipe(*level, *move);
    hand_.wait(0.2f);
}

void Monkey::pressBackKey() {
    // On the splash screen it ends the game, and a launch takes as long as hundreds of steps.
    currentScreen<SplashLayer>() && dice_.chance(90) ? tapBlindly() : hand_.pressBackKey();
}

void Monkey::idle() {
    hand_.note("idle");
    hand_.wait(dice_.oneOf({1.0f, 2.0f, 8.0f}));
}

// The world.

void Monkey::followLink() {
    followLinkTo(dice_.chance(kNonsenseLinks) ? "nonsense" : dice_.pick(kPlacesOfLinks));
}

void Monkey::followLinkTo(const std::string& link) {
    // A link replaces the screen, and would hide that the player was stuck on it.
    if (!input().isTouching()) checkWayBack();
    hand_.note("follow the link " + link);
    GameManager::getInstance()->deepLinkTo(link);
}

void Monkey::leaveAndReturn() {
    hand_.note("go to the background");
    harness_.enterBackground();
    hand_.wait(dice_.between(0, 1));
    if (dice_.chance(50)) disturbWorld();
    hand_.note("come to the foreground");
    harness_.enterForeground();
}

void Monkey::disturbWorld() {
    const auto change = dice_.oneOf({&World::jumpClock, &World::jumpClock, &World::changeNetwork, &World::changeNetwork,
                                     &World::changeStore, &World::changeStore, &World::sendFriendRequest});
    hand_.note((world_.*(dice_.chance(4) ? &World::deliverOldPurchase : change))());
}

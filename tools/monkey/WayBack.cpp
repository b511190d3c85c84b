#include "monkey/WayBack.h"

#include "monkey/Sights.h"
#include "monkey/Targets.h"
#include "play/board/GridLayer.h"
#include "play/level/GameplayLayer.h"
#include "popups/dialog/DialogLayer.h"
#include "screens/SplashLayer.h"
#include "screens/map/MapLayer.h"
#include "screens/map/MenuLayer.h"
#include "ui/LoadingLayer.h"
#include "ui/PopupManager.h"

namespace {

/// With their pauses, these come to some five minutes of trying.
constexpr int kAttempts = 400;
constexpr float kPause = 0.7f;
/// Long enough for whatever is leaving the screen to have left.
constexpr float kRestSeconds = 2;
/// A player who wants to leave closes what is in front before anything else it offers, such as a shop's prices.
constexpr const char* kWaysOut[] = {"splash_button_play", "QUIT", "GIVE UP", "NEXT", "COLLECT", "SKIP", "OK",
                                    "UI_button_close"};
constexpr char kMenuButton[] = "settings_icon_gear";

bool isOnBareMap() {
    const auto* map = currentScreen<MenuLayer>();
    return map && map->isEntranceOver() && !LoadingLayer::isBusy && !currentPopup() &&
           !PopupManager::getInstance()->busyShroud() && !findNode<DialogLayer>();
}

/// The usual suspects.
std::string obstacle() {
    if (const Node* shroud = PopupManager::getInstance()->busyShroud()) return ", under the shroud " + shroud->name();
    if (LoadingLayer::isBusy) return ", which is still loading";
    const auto* map = currentScreen<MenuLayer>();
    return map && !map->isEntranceOver() ? ", whose entrance never ends" : "";
}

}  // namespace

void WayBack::find() {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (isOnBareMap()) {
            if (mapWorks()) return;
        } else {
            tryToLeave();
        }
        hand_.wait(kPause);
    }
    throw Fault("no way back to a usable map from the " + checks_.place() + obstacle());
}

void WayBack::tryToLeave() {
    if (LoadingLayer::isBusy || (dice_.chance(80) && tapWayOut())) return;
    auto* level = dynamic_cast<GameplayLayer*>(foremost());
    // A tutorial, too, lets nobody go who has not made its move.
    if (level && (owesAMove(*level) || dice_.chance(30))) return play(*level);
    // On the splash screen the back key would end the game.
    dice_.chance(60) && !currentScreen<SplashLayer>() ? hand_.pressBackKey() : tapAnything();
}

bool WayBack::owesAMove(const GameplayLayer& level) {
    if (!movesAtFirst_) movesAtFirst_ = level.moves;
    return level.moves == *movesAtFirst_;
}

void WayBack::play(GameplayLayer& level) {
    if (bot_.followBoosterTutorial(level)) return;
    if (const std::optional<Move> move = bot_.chooseMove(level)) return bot_.swipe(level, *move);
    // After a booster, the swap that a tutorial shows may no longer be a match, and the bot would not try it.
    if (const GridLayer& grid = *level.grid; grid.tutorialOverlay && grid.tutorialHandCells.size() > 1) {
        const auto first = grid.tutorialHandCells.begin();
        return bot_.swipe(level, {*first, *std::next(first)});
    }
    hand_.tap(dice_.pointIn({visibleSize().at(0, 0.3f), {visibleSize().width, visibleSize().height / 2}}), "the board");
}

bool WayBack::tapWayOut() {
    for (const Target& target : targets()) {
        if (std::ranges::count(kWaysOut, target.name) == 0) continue;
        hand_.tap(target.world, target.name);
        return true;
    }
    return false;
}

void WayBack::tapAnything() {
    const std::vector<Target> choices = targets();
    if (choices.empty() || dice_.chance(25)) return hand_.tap(dice_.pointIn({{}, visibleSize()}), "anywhere");
    const Target target = dice_.pick(choices);
    hand_.tap(target.world, target.name);
}

/// Something may still turn up, such as a late purchase; then the search goes on.
bool WayBack::mapWorks() {
    const auto isDisturbed = [] { return !isOnBareMap(); };
    if (hand_.waitUntil(isDisturbed, kRestSeconds)) return false;
    const bool scrolls = mapScrolls();
    if (!scrolls || hand_.waitUntil(isDisturbed, kRestSeconds)) return false;
    checks_.onRestingMap();

    const std::vector<Target> icons = levelIcons();
    const Node* menuButton = findByFrame(kMenuButton);
    const Target target = icons.empty() || dice_.chance(20)
                              ? Target{menuButton->toWorld(menuButton->center()), kMenuButton}
                              : dice_.pick(icons);
    hand_.tap(target.world, target.name);
    if (!hand_.waitUntil(currentPopup, kPause)) return false;
    hand_.wait(kPause);
    hand_.pressBackKey();
    return !currentPopup();
}

bool WayBack::mapScrolls() {
    const RefPtr<MapLayer> map = currentScreen<MenuLayer>()->mapLayer;
    const float before = map->y();
    hand_.drag(visibleSize().center(), visibleSize().at(0.5f, dice_.oneOf({0.45f, 0.55f})));
    return map->y() != before;
}

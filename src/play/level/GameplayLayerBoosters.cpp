/*
 * Decides when a booster may be switched on, bought or spent during a level. A shuffle is spent as
 * soon as it is tapped, while the other types are marked active in the booster manager. Spending
 * goes through one method, which keeps the inventory, the level's count and the statistics in
 * step.
 */
#include "model/Settings.h"
#include "platform/social/GameCenterHelper.h"
#include "platform/stats/StatsManager.h"
#include "play/board/GridLayer.h"
#include "play/level/GameplayLayer.h"
#include "play/level/hud/HUDLayer.h"
#include "popups/CommonPopups.h"
#include "popups/dialog/DialogLayer.h"

namespace {

using Booster = BoosterManager::Type;

constexpr int kShufflesForAchievement = 5;

}  // namespace

void GameplayLayer::spendBooster(Booster type) {
    BoosterManager::getInstance()->decrementInventory(type);
    incrementBoostersUsed();
    StatsManager::getInstance()->logItemUse(BoosterManager::boosterTypeToName(type));
    GameManager::getInstance()->logGameCenterSink(type);
}

/// The other boosters chosen before the level are placed and spent by the board.
void GameplayLayer::spendExtraMovesBooster() {
    auto* boosters = BoosterManager::getInstance();
    if (!boosters->getActive(Booster::Geletime)) return;
    // With the choice cleared first, a second call finds nothing to spend.
    boosters->setActive(false, Booster::Geletime, false);
    spendBooster(Booster::Geletime);

    scheduleOnce("Pre-game extra moves booster", 1.75f, [this] { addExtraMoves(); });
    // This comes two seconds after the moves are added. The dialog may have closed by then, hence
    // the weak pointer.
    scheduleOnce("Pre-game extra moves booster dialog", 3.75f, [this] {
        if (boosterToTeach() == Booster::Geletime && boosterTutorialDialog) {
            boosterTutorialDialog->dialogDelegateHasCompletedInteraction();
        }
    });
}

bool GameplayLayer::refusesBoosters() const {
    return gameOverShown || goalReached || grid->getInteractionPaused();
}

// Returns whether the booster took the new state. During a lesson no booster but the taught one
// can be switched on, while switching off is not held back.
bool GameplayLayer::toggleBooster(Booster type, bool on) {
    if (refusesBoosters()) return false;
    if (on && tutorialBooster != Booster::None) {
        if (type != tutorialBooster) return false;
        continueBoosterTutorial();
    }
    if (on && type == Booster::Shuffle) {
        // It is spent at once, so its button does not stay on.
        useShuffleBooster();
        return false;
    }
    BoosterManager::getInstance()->setActive(on, type, true);
    return true;
}

void GameplayLayer::useShuffleBooster() {
    // A shuffle that the board turns down costs nothing.
    if (!grid->shuffleGrid()) return;
    animateEvent(EventAnimationType::ShuffleBooster, {});
    spendBooster(Booster::Shuffle);
    // This also drops other boosters that were switched on.
    BoosterManager::getInstance()->setAllInactive();

    auto* game = GameManager::getInstance();
    const int uses = game->getAchievementShuffleUsedTime() + 1;
    game->setAchievementShuffleUsedTime(uses);
    if (uses >= kShufflesForAchievement) GameCenterHelper::unlock(Achievement::ShuffleUses);
}

void GameplayLayer::buyBooster(Booster type) {
    if (refusesBoosters()) return;
    CommonPopups::showSupplies(CommonPopups::SuppliesPopupType::Booster,
                               CommonPopups::SuppliesPopupLocation::DuringGame, type, 0, [type](bool bought) {
                                   // A shuffle has no lasting on state, so a bought one waits for
                                   // its own tap. The answer uses nothing of this screen.
                                   if (bought && type != Booster::Shuffle)
                                       BoosterManager::getInstance()->setActive(true, type, true);
                               });
}

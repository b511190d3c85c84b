/*
 * Brings the game to the splash screen or the map and shapes the player's state for it. The
 * functions that take a harness run frames until a screen is there, while the others only change
 * the `GameManager` singleton or saved values and run none. State that the map is to show should
 * therefore be set before `openMap` switches to it. `openMap` and `waitForEntrance` both build on
 * `waitForMap`, which returns as soon as the switch is done.
 */
#include "support/MapSetup.h"

#include "model/Constants.h"
#include "model/GameManager.h"
#include "model/storage/SavedState.h"
#include "model/utilities/Calendar.h"
#include "platform/DeviceQueries.h"
#include "screens/SplashLayer.h"
#include "screens/map/MapLayer.h"
#include "screens/map/MenuLayer.h"
#include "support/Harness.h"
#include "support/LevelSetup.h"
#include "ui/LoadingLayer.h"
#include "ui/PopupMotion.h"

void launchToSplash(Harness& harness) {
    harness.launch();
    harness.waitForNode<SplashLayer>();
    // The splash node exists before the screen takes touches, so 30 more frames pass.
    harness.advance(0.5f);
}

void becomePlayerAtLevel(int level) {
    constexpr int kSkipsThatEndTheStory = 6;
    GameManager* game = GameManager::getInstance();
    // Wins only the levels before this one, so the player stands at `level` with it still to be
    // played.
    winLevelsBefore(level);
    game->setLastLevel(level, false);
    game->setSkippedDialogs(kSkipsThatEndTheStory);
    game->setShowDailyRewards(false);
    game->checkCharacterUpgrade();
    game->freshInstall = false;
    game->unlimitedLivesAdDone = game->starterPackShown = true;
}

void joinBerryQuestTest() {
    saved::set(GameManager::kDefaultsKeyABTestSerial, 4);
    saved::commit(GameManager::kDefaultsKeyABTestGroup, 1);
}

MenuLayer* waitForMap(Harness& harness) {
    // Both parts matter: a menu may be found while the switch is still running, and the loader is
    // also idle before any map has come.
    harness.waitFor([] { return !LoadingLayer::isBusy && findNode<MenuLayer>(); });
    return findNode<MenuLayer>();
}

MenuLayer* openMap(Harness& harness) {
    GameManager::getInstance()->gotoMap(false, false, false, "");
    return waitForMap(harness);
}

void waitForEntrance(Harness& harness) {
    const MenuLayer* map = waitForMap(harness);
    harness.waitFor([map] { return map->isEntranceOver(); });
    // A popup may still be flying in when the entrance is over. The extra tenth of a second, 6
    // frames, lets it land.
    harness.advance(kPopupFlightSeconds + 0.1f);
}

void tapLevel(Harness& harness, int level) {
    const MapLayer* map = findNode<MapLayer>();
    // Adds the middle of the icon's size to its location to hit the centre, then converts from the
    // map's coordinates to the world's. A map must be on screen, for the search result is used
    // unchecked.
    harness.tap(map->toWorld(map->getIconLocationForLevel(level) + map->getIconSizeForLevel(level).center()));
}

void sellShirts(Harness& harness) {
    harness.scriptedJava().answer("getPlatformName", std::string(kPlatformAmazon));
}

void runEveryEvent() {
    GameManager* game = GameManager::getInstance();
    for (int event = 1; event <= GameManager::kEventCount; ++event) {
        // Event 3 runs from a day ago to three days ahead, so the events end one after another.
        // The entries are added to whatever the schedule already holds.
        game->eventSchedule.push_back({std::to_string(event), localDateText(currentTime() - kSecondsPerDay),
                                       localDateText(currentTime() + event * kSecondsPerDay), "1"});
    }
    game->eventScheduleValid = true;
}

void earnEveryMapButton() {
    GameManager* game = GameManager::getInstance();
    // Two days ahead, so the membership is still running but near its end.
    saved::commit(GameManager::kDefaultsKeyVIPExpirationDate, localDateText(currentTime() + 2 * kSecondsPerDay));
    game->setQuestBerries(kBerryQuestBerries);
    game->setGoldHeartInventory(kGoldHeartsForChests);
    runEveryEvent();
}

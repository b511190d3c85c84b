// The splash screen and the map.

#include "model/Settings.h"
#include "screens/map/MapLayer.h"
#include "screens/map/MenuLayer.h"
#include "support/FakeJavaSide.h"
#include "support/LevelSetup.h"
#include "support/MapSetup.h"
#include "tour/Tour.h"
#include "ui/PopupManager.h"

namespace {

// Stars vary with won % 3 as the index into a level's three score goals: level 1 gets the second
// goal, level 2 the third, level 3 the first, and so on. Levels from the given one on get no
// score, so with level 1 none is set.
GameManager& launchWithMixedStars(Tour& tour, int level) {
    launchToSplash(tour);
    GameManager& game = *GameManager::getInstance();
    for (int won = 1; won < level; ++won) game.setScore(game.getScoreGoal(won)[won % 3], won);
    becomePlayerAtLevel(level);
    return game;
}

}  // namespace

TOUR_VIEW(splash) {
    launchToSplash(tour);
    tour.advance(1.5f);
}

TOUR_VIEW(splash_social) {
    // Has to exist before the launch, since the splash screen asks for the network as it is built,
    // and to live until the view ends.
    FakeJavaSide javaSide(tour);
    javaSide.enableSocialNetwork();
    launchToSplash(tour);
    tour.advance(1.5f);
    tour.shoot("connect");
    tour.tapText("CONNECT");
    tour.waitForText("LOGOUT");
    tour.advance(3);
    // The popup that is open after logging in would cover the changed button.
    PopupManager::getInstance()->dismissPopup();
    tour.advance(1);
    tour.shoot("logout");
}

TOUR_VIEW(map) {
    GameManager& game = launchWithMixedStars(tour, 5);
    openMap(tour);
    tour.shoot("start");
    game.setQuestBerries(40);
    // The VIP offer is wanted for the "trials" shot only and is cleared again before the later
    // levels.
    settings().offerVIP = "1";
    becomePlayerAtLevel(12);
    openMap(tour);
    tour.shoot("trials");
    settings().offerVIP.clear();
    // The last level is asked from the game, so the shot's name follows the number of levels.
    for (const int level : {98, game.getTotalLevels()}) {
        becomePlayerAtLevel(level);
        openMap(tour);
        tour.shoot("level_" + std::to_string(level));
    }
}

TOUR_VIEW(map_with_everything) {
    FakeJavaSide javaSide(tour);
    javaSide.enableSocialNetwork();
    javaSide.loggedIn = true;
    sellShirts(tour);
    GameManager& game = launchWithMixedStars(tour, 56);
    for (const char* id : {"1", "2", "3"}) {
        // The round brackets matter: they make 57 scores of 100 each, enough for a player at level
        // 56. Braces would make two scores, 57 and 100.
        game.facebookFriends.push_back(std::make_unique<GameManager::FacebookFriend>(
            GameManager::FacebookFriend{.id = id, .scores = std::vector(57, 100)}));
    }
    earnEveryMapButton();
    game.setLivesUnlimited();
    openMap(tour);
    tour.advance(3);
}

TOUR_VIEW(map_unlock) {
    GameManager& game = launchWithMixedStars(tour, 1);
    // Looks for the first level with a chest. The list counts from 0, so level 1 is at index 0. If
    // no level had a chest, at() would throw at the end of the list.
    int chestLevel = 1;
    while (!game.getTreasureChestLevels().at(chestLevel - 1)) ++chestLevel;
    becomePlayerAtLevel(chestLevel);
    // The last level is put one before the chest's, so the map opens with the step to the chest
    // still to be made. The shots follow at 0.6, 2.1 and 3.3 seconds.
    game.setLastLevel(chestLevel - 1, true);
    openMap(tour);
    tour.advance(0.6f);
    tour.shoot("moving");
    tour.advance(1.5f);
    tour.shoot("chest");
    tour.advance(1.2f);
    tour.shoot("gift");
}

TOUR_VIEW(map_gold_heart) {
    GameManager& game = launchWithMixedStars(tour, 21);
    // Called for its effect on the game, as the dialog it returns is dropped. The level, 20, is
    // the one given the new heart below, just before the player's 21.
    game.getGoldenHeartTutorialDialog(GameManager::GoldenHeartTutorialLocation::Map, 20);
    game.setGoldHeartInventory(1);
    game.newGoldHeartLevel = 20;
    openMap(tour);
    tour.advance(0.4f);
}

TOUR_VIEW(map_navigation) {
    launchWithMixedStars(tour, 50);
    openMap(tour);
    tour.tapFrame("UI_mapbutton_map");
    tour.advance(1);
    tour.shoot();
    // Dragging down, from 0.6 to 0.2 of the height, pulls the upper part of the map into view.
    tour.drag(visibleSize().at(0.5f, 0.6f), visibleSize().at(0.5f, 0.2f));
    tour.advance(2);
    tour.shoot("top");
    tour.tapFrame("map_navigation_icon_03");
    tour.advance(0.7f);
    tour.shoot("jump");
}

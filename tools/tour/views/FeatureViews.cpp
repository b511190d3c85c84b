// The events' maps, the chest game, the character collection, the inbox and the ranking.

#include "model/utilities/Calendar.h"
#include "platform/social/FacebookRequestManager.h"
#include "screens/collection/CharacterCollectionLayer.h"
#include "screens/collection/CharacterInformationLayer.h"
#include "screens/events/EventLayer.h"
#include "screens/friends/MessageInboxLayer.h"
#include "screens/friends/RankingUpLayer.h"
#include "screens/minigame/DoorMinigameLayer.h"
#include "support/FeatureSetup.h"
#include "support/MapSetup.h"
#include "tour/Tour.h"
#include "ui/PopupManager.h"

namespace {

// The player's level is set only after the launch has reached the splash screen.
GameManager* launchAtLevel(Tour& tour, int level) {
    launchToSplash(tour);
    becomePlayerAtLevel(level);
    return GameManager::getInstance();
}

void shootAfter(Tour& tour, float seconds, const std::string& detail) {
    tour.advance(seconds);
    tour.shoot(detail);
}

void showAndShoot(Tour& tour, Node* popup, const std::string& detail, float seconds = 1) {
    PopupManager::getInstance()->showPopup(popup);
    shootAfter(tour, seconds, detail);
}

void shootCharacter(Tour& tour, const std::string& detail, int index, int level, int gained, bool plural = false) {
    auto* popup = CharacterInformationLayer::create(index, level, gained, nullptr, plural);
    // The animation runs from the level before the gain: level 3 with 2 gained goes from 1 to 3,
    // and level 1 with 1 gained goes from 0 to 1. It is set going before the popup is shown.
    if (gained > 0) popup->animateUpgrade(level - gained, level);
    showAndShoot(tour, popup, detail, 1.4f);
}

}  // namespace

TOUR_VIEW(event_map) {
    GameManager* game = launchAtLevel(tour, 2);
    for (int event = 1; event <= GameManager::kEventCount; ++event) {
        announceEvent(event);
        // Events count from 1 and their dialogs from 0. The dialogs are emptied before the map
        // opens.
        game->eventDialogs[event - 1].clear();
        winEventLevels(event, {1});
        openEventMap(tour, event);
        shootAfter(tour, 1, std::to_string(event));

        // Level 1 is won already. Odd events add 2 and 4 and leave a gap at 3, even ones add 2 to
        // 5. The map is then opened again to show the new wins.
        event % 2 == 1 ? winEventLevels(event, {2, 4}) : winEventLevels(event, {2, 3, 4, 5});
        openEventMap(tour, event);
        shootAfter(tour, event == GameManager::kPumpkingEvent ? 0.5f : 1.9f, std::to_string(event) + "_prize");
        tour.advance(2);
        // Cleared before the dismissal, so that closing the popup does not set off what was
        // waiting for it. The next event then starts without this one's popup.
        PopupManager::getInstance()->closeCallback = {};
        PopupManager::getInstance()->dismissPopup();
    }
}

TOUR_VIEW(chest_game) {
    GameManager* game = launchAtLevel(tour, 2);
    game->setWallet(200, false);
    game->startDoorMinigame();
    const auto* screen = tour.waitForNode<DoorMinigameLayer>();
    shootAfter(tour, 2, "prizes");
    // The menu is enabled once the chests can be tapped, so each tap waits for it and not for a
    // fixed time.
    const auto waitForChests = [&] { tour.waitFor([screen] { return screen->chestMenu->isEnabled(); }); };
    waitForChests();
    tour.shoot("closed");
    tour.tap(screen->chests.front());
    shootAfter(tour, 5.5f, "picked");
    // The number of turns is not fixed here: the first chest is picked again for as long as a
    // retry is offered, and the picture after the loop shows the turn that offers none.
    while (showsText("RETRY")) {
        tour.tapText("RETRY");
        waitForChests();
        tour.tap(screen->chests.front());
        tour.advance(5.5f);
    }
    tour.shoot("last_turn");
}

TOUR_VIEW(collection) {
    GameManager* game = launchAtLevel(tour, 63);
    // Set before the layer is created, so that the layer finds a character waiting to be unlocked.
    game->setCharacterNeedsUnlockAnimation(0);
    showAndShoot(tour, CharacterCollectionLayer::create(), "unlocking", 1.7f);
    shootAfter(tour, 2, "idle");
    showAndShoot(tour, CharacterCollectionLayer::getActivatingGuidePopUp(), "guide");

    activateCharacters({0, 1});
    game->setCharacterRewardLastAwardedTime(1, 1);
    game->setPumpkingCardUnlockedTime(currentTime());
    // Comes after the active characters, the award time and the card's unlock time have been set,
    // and before the new layer is made from the result.
    game->checkCharacterUpgrade();
    auto* collection = CharacterCollectionLayer::create();
    showAndShoot(tour, collection, "active");
    // Characters 0 and 1 are active already, so a third one brings up the choice of which to
    // replace. It is cancelled before the list is dragged.
    collection->activateCharacter(2);
    shootAfter(tour, 1.5f, "replacing");
    collection->cancelActivating();
    tour.advance(1);
    for (const char* part : {"event_card", "extra_cards"}) {
        // The second drag goes on from where the first one left the list, so the order of the two
        // names matters.
        tour.drag(visibleSize().at(0.5f, 0.2f), visibleSize().at(0.5f, 0.2f) + Vec2{0, 480}, 1.5f);
        shootAfter(tour, 1, part);
    }
}

TOUR_VIEW(character) {
    GameManager* game = launchAtLevel(tour, 2);
    game->setPumpkingCardUnlockedTime(currentTime());
    for (int index = 0; index < game->getCharacterCount(); ++index) {
        // The remainder spreads the levels 0 to 3 over the characters: index 3 is shown at level
        // 3, index 4 at level 0 again.
        shootCharacter(tour, std::to_string(index), index, index % 4, 0);
    }
    shootCharacter(tour, "upgrade", 2, 3, 2);
    shootCharacter(tour, "unlock", 1, 1, 1);
    shootCharacter(tour, "unlock_several", 2, 1, 1, true);
    shootCharacter(tour, "unlock_event", GameManager::kPumpkingCard, 3, 3);
}

TOUR_VIEW(inbox) {
    GameManager* game = launchAtLevel(tour, 2);
    for (const char* name : {"Maple Quill", "Otto", "Wilhelmina-Josephine Featherstonehaugh", "Pia", "Sam", "Noor"}) {
        // A reference, so the requests land in the manager's own list. Its size before each
        // addition picks the kind, which makes the two kinds alternate.
        auto& requests = FacebookRequestManager::getInstance()->requests;
        requests.push_back(
            {.requestId = name, .data = requests.size() % 2 ? "askforlife" : "life", .senderName = name});
    }
    showAndShoot(tour, MessageInboxLayer::create(), "full");
    // The same requests are shown once more, now to a player with only 2 lives.
    game->setLives(2);
    showAndShoot(tour, MessageInboxLayer::create(), "room");
}

TOUR_VIEW(ranking) {
    GameManager* game = launchAtLevel(tour, 2);
    game->facebookName = "Robin Sparrow";
    int score = 9000;
    for (const char* name : {"Maple Quill", "Otto Bramble", "Pia Thistle", "Sam Pebble", "Noor Willow"}) {
        // The score drops before it is stored, so the friends get 7900, 6800, 5700, 4600 and 3500.
        game->facebookFriends.push_back(std::make_unique<GameManager::FacebookFriend>(
            GameManager::FacebookFriend{.id = name, .name = name, .scores = {score -= 1100}}));
    }
    // 1200 lies below all five friends and 9500 above them, so the player climbs from the bottom
    // to the top.
    showAndShoot(tour, RankingUpLayer::create(1, 1200, 9500), "before", 0.9f);
    shootAfter(tour, 4, "after");

    // Keeps the first three, with 7900, 6800 and 5700. A score of 6000 then passes just the last
    // of them.
    game->facebookFriends.resize(3);
    showAndShoot(tour, RankingUpLayer::create(1, 1200, 6000), "short", 0.9f);
}

// Every call that the model makes into the screens and popups.

#include "model/Constants.h"
#include "model/GameManager.h"
#include "platform/stats/StatsManager.h"
#include "play/level/GameplayLayer.h"
#include "popups/CommonPopups.h"
#include "popups/GemsShopPopup.h"
#include "screens/SplashLayer.h"
#include "screens/collection/CharacterCollectionLayer.h"
#include "screens/events/EventLayer.h"
#include "screens/map/MapLayer.h"
#include "screens/map/MenuLayer.h"
#include "screens/map/widgets/CharacterCollectionButton.h"
#include "screens/minigame/DoorMinigameLayer.h"
#include "ui/LoadingLayer.h"
#include "ui/LogoLayer.h"
#include "ui/PopupManager.h"

namespace {

constexpr float kTransitionSeconds = 1.0f;

void switchTo(LoadingLayer::Factory factory) {
    LoadingLayer::loadLayer(std::move(factory), kTransitionSeconds, runningScene());
}

/// Switches may overlap, so each screen is built on the map that was meant for it: an event's, or the main map for 0.
void switchTo(int event, LoadingLayer::Factory factory) {
    switchTo([event, factory = std::move(factory)] {
        GameManager::getInstance()->currentEvent = event;
        return factory();
    });
}

/// The logo's scene is about to be replaced, and would take a switch that is under way with it.
bool canSwitchScreens() {
    const Scene* scene = runningScene();
    return scene && !dynamic_cast<const LogoLayer*>(scene->childByTag(kMainLayerTag));
}

/// The main map asks about its own first story, so it does so once the model is on it.
void switchToMap(int event, bool showInterstitial, bool showIntro, bool lifeLost, const std::string& open) {
    BoosterManager::getInstance()->setAllInactive();
    if (GameManager::isEvent(event)) {
        switchTo(event, [event] { return EventLayer::create(event); });
        return;
    }
    switchTo(0, [=] {
        const GameManager* game = GameManager::getInstance();
        const bool intro = (showIntro || game->getLatestLevel() == 1) &&
                           !game->getViewedDialog(1, GameManager::DialogLocation::PreLevel);
        return MenuLayer::create(showInterstitial, intro, lifeLost, open);
    });
}

void openOnLiveMap(const std::string& link) {
    if (link == GameManager::kLinkCharacterCollection) {
        // A second collection would offer the prizes of the first once more.
        if (CharacterCollectionLayer::isOpen()) return;
        PopupManager::getInstance()->showPopup(CharacterCollectionLayer::create(), {.stackOnTop = true});
    } else if (link == GameManager::kLinkDailyReward) {
        CommonPopups::showDailyRewardsCalendar({}, true);
    } else if (link == GameManager::kLinkGemShop) {
        GemsShopPopup::showGemsShop(true, {});
    }
}

}  // namespace

void GameManager::startLevel(int level) {
    StatsManager* stats = StatsManager::getInstance();
    if (isEvent(currentEvent)) {
        stats->logEventLevelAttempt(level);
    } else {
        stats->logLevelAttempt(level);
        stats->logLevelAttemptByUser(level);
    }
    if (level <= kLastConversionLevel) stats->logConversion(levelStartedStep(level));
    setLastLevel(level, false);
    switchTo(currentEvent, [level] { return GameplayLayer::create(level); });
}

void GameManager::gotoMap(bool showInterstitial, bool showIntro, bool lifeLost, const std::string& open) {
    switchToMap(currentEvent, showInterstitial, showIntro, lifeLost, open);
}

void GameManager::gotoMapOf(int event, const std::string& open) {
    switchToMap(event, false, false, false, open);
}

void GameManager::gotoSplashScene() {
    switchTo([] { return SplashLayer::create(); });
}

void GameManager::startDoorMinigame() {
    switchTo([] { return DoorMinigameLayer::create(); });
}

void GameManager::deepLinkTo(const std::string& link) {
    if (link != kLinkCharacterCollection && link != kLinkDailyReward && link != kLinkGemShop && link != kLinkMap)
        return;
    if (menuLayer) {
        openOnLiveMap(link);
    } else if (canSwitchScreens()) {
        // The event is not left any sooner: its level plays on during the fade, and must not score on the main map.
        switchTo(0, [open = link == kLinkMap ? "" : link] { return MenuLayer::create(false, false, false, open); });
    } else {
        pendingDeepLink = link;
    }
}

void GameManager::forgetMenuLayer(const MenuLayer* layer) {
    if (menuLayer == layer) menuLayer = nullptr;
}

void GameManager::refreshCollectionButton() {
    if (menuLayer && menuLayer->collectionButton) menuLayer->collectionButton->updateCollectionStatus();
}

void GameManager::showFriendsOnMap() {
    if (menuLayer && menuLayer->mapLayer) menuLayer->mapLayer->addFriendsIcons();
}

void GameManager::showVIPWelcome() {
    CommonPopups::showVIPRewardDelivery({});
}

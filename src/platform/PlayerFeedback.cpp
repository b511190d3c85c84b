#include "platform/PlayerFeedback.h"

#include "model/GameManager.h"
#include "platform/PurchaseManager.h"
#include "popups/CommonPopups.h"
#include "screens/SettingsMenuGameCenter.h"
#include "ui/PopupManager.h"
#include "ui/sound/SoundManager.h"

namespace feedback {
namespace {

PopupManager& popups() {
    return *PopupManager::getInstance();
}

void animateWallet() {
    GameManager* game = GameManager::getInstance();
    game->animateWallet(game->getWallet());
}

void rebuildLiveMap() {
    GameManager* game = GameManager::getInstance();
    if (game->menuLayer) game->gotoMap(false, false, false, "");
}

SettingsMenuGameCenter* shownGameServicesRow() {
    Node* node = popups().currentPopup();
    for (const char* name : {"left", "boxTwo", "smgc"}) {
        if (node) node = node->childByName(name);
    }
    return dynamic_cast<SettingsMenuGameCenter*>(node);
}

}  // namespace

void purchaseStarted() {
    popups().addBusyShroud(PopupManager::kPurchaseShroudName);
}

void purchaseFailed() {
    CommonPopups::showIAPFailed(purchaseEnded);
}

void purchaseEnded() {
    popups().removeBusyShroud(PopupManager::kPurchaseShroudName);
}

void gemsDelivered() {
    popups().dismissPopup(PurchaseManager::kGemShopPopupName);
    CommonPopups::showIAPSucceeded([] {
        purchaseEnded();
        animateWallet();
    });
}

void starterPackDelivered() {
    popups().dismissPopup(kStarterPackPopupName);
    popups().removeBusyShroud(PopupManager::kPurchaseShroudName, [] { CommonPopups::showIAPSucceeded(animateWallet); });
}

void closeVIPOffer() {
    popups().dismissPopup(kVIPOfferPopupName);
}

void videoStarted() {
    SoundManager::getInstance()->pauseBackgroundMusic();
}

void videoEnded() {
    SoundManager::getInstance()->resumeBackgroundMusic();
}

void offerVideoReward(Callback claim) {
    if (!popups().removeBusyShroud(PopupManager::kUnityAdsShroudName)) return;
    // The answer takes away the popup that the video was offered from. Whatever came up since, on this screen or
    // the next, waits for the player's own answer.
    const WeakPtr<Node> offeredFrom = popups().currentPopup();
    CommonPopups::showUnityAdsWatchedSuccessfully([offeredFrom, claim = std::move(claim)] {
        if (offeredFrom && popups().currentPopup() == offeredFrom.get()) popups().dismissPopup(true);
        claim();
    });
}

void syncFailed() {
    popups().removeBusyShroud(PopupManager::kConnectShroudName, CommonPopups::showSyncFailed);
}

void syncEnded() {
    popups().removeBusyShroud(PopupManager::kConnectShroudName);
}

void syncLoadedProgress() {
    popups().removeBusyShroud(PopupManager::kConnectShroudName,
                              [] { CommonPopups::showNewDataLoadedFromServer(rebuildLiveMap); });
}

void gameServicesChanged(bool signedIn) {
    if (SettingsMenuGameCenter* row = shownGameServicesRow()) {
        signedIn ? row->enableGameCenter() : row->disableGameCenter();
    }
}

}  // namespace feedback

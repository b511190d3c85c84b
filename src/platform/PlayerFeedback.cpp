#include "platform/PlayerFeedback.h"

#include "model/GameManager.h"
#include "platform/PurchaseManager.h"
#include "popups/CommonPopups.h"
#include "screens/SettingsMenuGameCenter.h"
#include "ui/LoadingLayer.h"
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

/// The popup that offered the video came back when "Thanks!" left, and nothing has been shown over it since, and no
/// link or button is taking the player elsewhere. Anywhere else the level would start over what the player has opened
/// since, or as a level of another map. That popup belongs to its screen, which sends it off as it goes, so it is
/// never current on another screen or map.
bool isStillOffered(const WeakPtr<Node>& offeredFrom) {
    return offeredFrom && popups().currentPopup() == offeredFrom.get() && !LoadingLayer::isBusy;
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

void offerVideoReward(WeakPtr<Node> offeredFrom, std::function<void(bool)> claim) {
    if (!popups().removeBusyShroud(PopupManager::kUnityAdsShroudName)) return;
    CommonPopups::showUnityAdsWatchedSuccessfully([offeredFrom = std::move(offeredFrom), claim = std::move(claim)] {
        const bool stillOffered = isStillOffered(offeredFrom);
        if (stillOffered) popups().dismissPopup(true);
        claim(stillOffered);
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

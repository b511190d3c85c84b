#include "platform/PlayerFeedback.h"

#include "engine/scene/Node.h"
#include "model/GameManager.h"
#include "platform/PurchaseManager.h"
#include "popups/CommonPopups.h"
#include "screens/SettingsMenuGameCenter.h"
#include "ui/PopupManager.h"
#include "ui/SoundManager.h"

namespace feedback {
namespace {

constexpr auto kPurchaseShroud = "Purchase";
constexpr auto kConnectShroud = "Connect";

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
    engine::Node* node = popups().currentPopup();
    for (const char* name : {"left", "boxTwo", "smgc"}) {
        if (node) node = node->childByName(name);
    }
    return dynamic_cast<SettingsMenuGameCenter*>(node);
}

}  // namespace

void purchaseStarted() {
    popups().addBusyShroud(kPurchaseShroud);
}

void purchaseFailed() {
    CommonPopups::showIAPFailed(purchaseEnded);
}

void purchaseEnded() {
    popups().removeBusyShroud(kPurchaseShroud, nullptr);
}

void gemsDelivered() {
    popups().dismissPopup(std::string(PurchaseManager::kGemShopPopupName));
    CommonPopups::showIAPSucceeded([] {
        purchaseEnded();
        animateWallet();
    });
}

void starterPackDelivered() {
    popups().dismissPopup(true);
    popups().removeBusyShroud(kPurchaseShroud, [] { CommonPopups::showIAPSucceeded(animateWallet); });
}

void closeVIPOffer() {
    // The offer is shown without a name.
    popups().dismissPopup(std::string());
}

void videoStarted() {
    SoundManager::getInstance()->pauseBackgroundMusic();
}

void videoEnded() {
    SoundManager::getInstance()->resumeBackgroundMusic();
}

void offerVideoReward(engine::Callback claim) {
    if (!popups().removeBusyShroud(PopupManager::kUnityAdsShroudName, nullptr)) return;
    CommonPopups::showUnityAdsWatchedSuccessfully([claim = std::move(claim)] {
        popups().dismissPopup(true);
        claim();
    });
}

void syncFailed() {
    popups().removeBusyShroud(kConnectShroud, [] { CommonPopups::showSyncFailed(); });
}

void syncEnded() {
    popups().removeBusyShroud(kConnectShroud, nullptr);
}

void syncLoadedProgress() {
    popups().removeBusyShroud(kConnectShroud, [] { CommonPopups::showNewDataLoadedFromServer(rebuildLiveMap); });
}

void gameServicesChanged(bool signedIn) {
    if (SettingsMenuGameCenter* row = shownGameServicesRow()) {
        signedIn ? row->enableGameCenter() : row->disableGameCenter();
    }
}

}  // namespace feedback

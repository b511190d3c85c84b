/*
 * Forwards the shared widgets' requests to the popups that answer them; the splash screen alone is
 * assembled here, in a scene of its own.
 */
#include "ui/Destinations.h"

#include "model/Constants.h"
#include "popups/CommonPopups.h"
#include "popups/GemsShopPopup.h"
#include "screens/SplashLayer.h"

namespace destination {

void splashScreen() {
    Layer* splash = SplashLayer::create();
    if (!splash) return;
    // LoadingLayer removes the outgoing screen by this tag, so without it the splash layer would
    // stay beneath its successor.
    splash->setTag(kMainLayerTag);
    auto* scene = Scene::create();
    scene->addChild(splash);
    director().runScene(scene);
}

void gemsShop() {
    GemsShopPopup::showGemsShop();
}

void livesShop() {
    CommonPopups::showSupplies(CommonPopups::SuppliesPopupType::Lives, CommonPopups::SuppliesPopupLocation::MapMenu);
}

void vipOffer() {
    CommonPopups::showVIPSalesPopup();
}

void lockedBoosterNotice(BoosterManager::Type type) {
    CommonPopups::showBoosterUnlockLevelNotification(type);
}

void purchaseFailedNotice(Callback onClose) {
    CommonPopups::showIAPFailed(std::move(onClose));
}

}  // namespace destination

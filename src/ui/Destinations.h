#pragma once

#include "engine/core/Callback.h"
#include "model/boosters/BoosterManager.h"

/// The popups and screens that the shared widgets lead to. These are the folder's only calls upward.
namespace destination {

/// Replaces the running scene.
void splashScreen();

void gemsShop();
void livesShop();
void vipOffer();
/// Tells at which level the booster becomes available.
void lockedBoosterNotice(BoosterManager::Type type);
void purchaseFailedNotice(engine::Callback onClose);

}  // namespace destination

/*
 * These popup calls have empty bodies: nothing appears, and a callback passed in is dropped
 * without being called, so a caller must not rely on it to go on.
 */
#include "popups/CommonPopups.h"

void CommonPopups::showNewMenu(PauseLocation, Callback) {}
void CommonPopups::showLevelDetails(int) {}
void CommonPopups::showOutOfMoves(int, int, std::function<void(bool)>) {}
void CommonPopups::showQuit(int, int) {}
void CommonPopups::showBoosterUnlockLevelNotification(BoosterManager::Type) {}
void CommonPopups::showUnityAdsWatchedSuccessfully(Callback) {}
void CommonPopups::showSupplies(SuppliesPopupType, SuppliesPopupLocation, BoosterManager::Type, int,
                                std::function<void(bool)>, const std::string&, int) {}

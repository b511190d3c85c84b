/*
 * The calls for rewards, events and offers have empty bodies: they show nothing and drop the
 * Callback they are given, so whatever a caller puts in it does not run. Only
 * getPrizeInSlotsForEvents gives something back.
 */
#include "popups/CommonPopups.h"

void CommonPopups::showReviewRequest(Callback) {}
void CommonPopups::showFacebookReminder(Callback) {}
void CommonPopups::showFacebookInvitation() {}
void CommonPopups::showGooglePlayGameService(Callback) {}
void CommonPopups::showGooglePlayGameServiceQuitConfirm() {}
void CommonPopups::showRuderTShirts() {}
void CommonPopups::showStarterPack(Callback) {}
void CommonPopups::showUnlimitedLivesAd(Callback) {}
void CommonPopups::showUnlimitedLivesAcquired(Callback) {}
void CommonPopups::showEventDefault(int, Callback, bool) {}
void CommonPopups::showEventInfo(int, int, const Rewards&) {}
void CommonPopups::showEventFailed(int, int) {}
void CommonPopups::showEventReplayOption() {}
void CommonPopups::showEventRewardDelivery(const Rewards&, Callback) {}
// Gives a bare node whatever the rewards are, so that the caller has a node to work with instead
// of a null.
Node* CommonPopups::getPrizeInSlotsForEvents(const Rewards&) {
    return Node::create();
}
void CommonPopups::showDailyRewardsCalendar(Callback, bool) {}
void CommonPopups::showVIPSalesPopup() {}
void CommonPopups::showVIPRewardDelivery(Callback) {}
void CommonPopups::showCharacterRewardDelivery(const GameManager::RewardContent&) {}
void CommonPopups::showGoldHeartsNeeded() {}
void CommonPopups::showBerryQuestPopup(Callback) {}

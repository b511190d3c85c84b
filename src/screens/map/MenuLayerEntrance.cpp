/*
 * Shows the player's news on arriving at the map, one piece at a time. beginEntrance copies what
 * is due into members, lays a layer over the map that swallows touches, and starts the sequence.
 * nextEntranceAction tries the steps in a fixed order and stops at the first that shows something;
 * when that closes, it calls back through continuation or dialogHasEnded and the steps are tried
 * again from the top. This moves forward because a step's flag is cleared as it is taken. When
 * nothing is left, the blocker is removed.
 */
#include "model/utilities/Calendar.h"
#include "platform/DeviceQueries.h"
#include "platform/social/GameCenterHelper.h"
#include "popups/CommonPopups.h"
#include "popups/GemsShopPopup.h"
#include "screens/collection/CharacterInformationLayer.h"
#include "screens/map/MapLayer.h"
#include "screens/map/MenuLayer.h"
#include "screens/map/Versions.h"
#include "screens/map/widgets/GoldHeartsButton.h"
#include "ui/PopupManager.h"

namespace {

using DialogLocation = GameManager::DialogLocation;

constexpr int kFirstLevelWithStarterPack = 21;

/// Reads a flag or a count of something that is due, and clears it.
template <class T>
T take(T& due) {
    // The value left behind is the type's empty one: false, 0, an empty string or a null pointer.
    // A step can thus test and clear its flag in one expression.
    return std::exchange(due, {});
}

/// The last level unlocks nothing, but its story is told all the same.
bool isPostLevelDialogDue(const GameManager& game, bool showIntro) {
    const int last = game.getLastLevel();
    const int total = game.getTotalLevels();
    // With 100 levels, a latest level of 101 means that the player is past the end. No unlock need
    // be pending then, so the finale is recognised by the last level being 100, or by showIntro.
    const bool finale = game.getLatestLevel() == total + 1 && (showIntro || last == total);
    return last != 0 && (game.levelUnlockPending || finale) && !game.getViewedDialog(last, DialogLocation::PostLevel);
}

// Announcements. Each answers whether it was due.

bool promptForGameServices(GameManager& game, const Callback& next) {
    if (getPlatformName() != kPlatformGooglePlay || GameCenterHelper::isGameCenterConnected()) return false;
    if (currentTime() - game.getLastSeenGPGSPopupTime() < kSecondsPerDay) return false;
    // The time is stored as the popup opens, so it stays away for a day whatever the player
    // answers.
    game.setLastSeenGPGSPopupTime(currentTime());
    CommonPopups::showGooglePlayGameService(next);
    return true;
}

bool announceUnlimitedLives(GameManager& game, const Callback& next) {
    if (game.unlimitedLivesPopupShown || !game.getUnlimitedLivesTime().contains(currentTime())) return false;
    // The flag lives in GameManager, not in this screen, so building the map again does not repeat
    // the popup.
    game.unlimitedLivesPopupShown = true;
    CommonPopups::showUnlimitedLivesAcquired(next);
    return true;
}

bool advertiseUnlimitedLives(GameManager& game, const Callback& next) {
    if (game.getHasPurchasedTenDollarsOrAbove() || game.unlimitedLivesAdDone) return false;
    game.unlimitedLivesAdDone = true;
    CommonPopups::showUnlimitedLivesAd(next);
    return true;
}

bool offerStarterPack(GameManager& game, const Callback& next) {
    // The offer runs for one day from its start time, and is closed to anyone who has bought
    // something or is below level 21.
    if (game.getHasPurchased() || game.starterPackShown || game.getLatestLevel() < kFirstLevelWithStarterPack ||
        currentTime() >= game.getStarterPackStartedTime() + kSecondsPerDay) {
        return false;
    }
    game.starterPackShown = true;
    CommonPopups::showStarterPack(next);
    return true;
}

}  // namespace

void MenuLayer::beginEntrance(bool showIntro) {
    GameManager& game = *GameManager::getInstance();
    const int latest = game.getLatestLevel();
    const GameManager::CharacterUpgrade upgrade = game.checkCharacterUpgrade();
    upgradedCharacter = upgrade.character;
    upgradeGain = upgrade.gain;
    // Taken out of GameManager, so that the next map screen does not deliver the same heart again.
    goldHeartLevel = take(game.newGoldHeartLevel);
    // Only copied, not cleared: isPostLevelDialogDue still reads the original below.
    unlockPending = game.levelUnlockPending;
    chestReward = game.getChestRewardContent(latest);
    postLevelDialogPending = isPostLevelDialogDue(game, showIntro);
    // A calendar that is switched off is never collected, and would hold the weekly gems back for good.
    const int availableDay = game.getAvailableDailyReward();
    dailyRewardNumber = game.getShowDailyRewards() ? availableDay : 0;
    // The weekly gems wait while a daily reward is due. If day 3 is available, dailyRewardNumber
    // is 3 and the gems stay at 0 for this visit.
    weeklyVIPGems = dailyRewardNumber == 0 ? game.getWeeklyVIPAwardGems() : 0;
    // Two cases open a level unasked: a new player who has not seen the story of level 1, and one
    // who comes from a level with an unlock pending.
    openLatestLevel = (latest == 1 && !game.getViewedDialog(1, DialogLocation::PreLevel)) ||
                      (game.getLastLevel() != 0 && unlockPending);
    facebookReminderPending = game.getShowFacebookReminder();
    refundNoticePending = take(game.boostersRefunded);

    // The blocker has to be in place before the first step, because a pass that finds nothing due
    // removes it at once.
    entranceBlocker = add(Layer::create(), {}, kZBlocker);
    entranceBlocker->swallowTouches();
    nextEntranceAction();
}

Callback MenuLayer::continuation() {
    return whileAlive(this, [this] { nextEntranceAction(); });
}

void MenuLayer::nextEntranceAction() {
    if (showRequestedPopup() || playPostLevelDialog() || deliverGoldHeart() || showAnnouncement() || showLaterStep()) {
        return;
    }
    // The sequence is also resumed after the entrance is over, for instance by the berry quest's
    // offer, and then there is no blocker to remove.
    if (entranceBlocker) take(entranceBlocker)->removeFromParent();
}

bool MenuLayer::showRequestedPopup() {
    // Taking the link lets the next pass go on to the other steps. An empty or unknown link shows
    // nothing.
    const std::string link = take(openOnEntry);
    if (link == GameManager::kLinkCharacterCollection) {
        // The collection opens in place of the upgrade popup, which is dropped for this visit.
        upgradedCharacter = -1;
        showCollection(continuation());
    } else if (link == GameManager::kLinkDailyReward) {
        // Without this, showRewards would open the same calendar a second time.
        dailyRewardNumber = 0;
        CommonPopups::showDailyRewardsCalendar(continuation());
    } else if (link == GameManager::kLinkGemShop) {
        GemsShopPopup::showGemsShop(true, continuation());
    } else {
        return false;
    }
    return true;
}

bool MenuLayer::playPostLevelDialog() {
    if (!take(postLevelDialogPending)) return false;
    const GameManager* game = GameManager::getInstance();
    const int level = game->getLastLevel();
    return playDialog(game->getDialog(level, DialogLocation::PostLevel), DialogLocation::PostLevel, level);
}

/// The very first heart is explained before it flies.
bool MenuLayer::deliverGoldHeart() {
    if (goldHeartLevel < 1) return false;
    const GameManager::Dialog tutorial = GameManager::getInstance()->getGoldenHeartTutorialDialog(
        GameManager::GoldenHeartTutorialLocation::Map, goldHeartLevel);
    // goldHeartLevel stays set while the tutorial plays, so the pass that follows it comes back to
    // this step. The heart flies once there are no tutorial lines to play. The -1 stands for no
    // level.
    if (playDialog(tutorial, DialogLocation::PostLevel, -1)) return true;

    const int level = take(goldHeartLevel);
    goldHeartsButton->animateNewHeart(mapLayer->toWorld(mapLayer->getIconLocationForLevel(level)),
                                      mapLayer->getIconSizeForLevel(level) * mapLayer->scale(), continuation());
    return true;
}

/// At most one for each visit to the map.
bool MenuLayer::showAnnouncement() {
    // The chance is used up on the first pass that gets this far, even if no announcement was due.
    if (std::exchange(firstPassDone, true)) return false;
    GameManager& game = *GameManager::getInstance();
    const Callback next = continuation();
    // Evaluation stops at the first popup shown, so the order is the priority, and those after it
    // are not marked as shown.
    if (showCharacterUpgrade() || checkNewVersionPopups() || promptForGameServices(game, next) ||
        announceUnlimitedLives(game, next) || advertiseUnlimitedLives(game, next) || offerStarterPack(game, next)) {
        return true;
    }
    if (!take(facebookReminderPending)) return false;
    CommonPopups::showFacebookReminder(next);
    return true;
}

bool MenuLayer::showCharacterUpgrade() {
    const int character = std::exchange(upgradedCharacter, -1);
    if (character < 0) return false;
    const int level = GameManager::getInstance()->getCharacterLevel(character);
    auto* popup = CharacterInformationLayer::create(character, level, upgradeGain, this, false, false);
    // A character now at level 5 with a gain of 2 is animated from 3 to 5. The popup may be closed
    // within the half second, hence the guard.
    scheduleOnce("animate character upgrade", 0.5f,
                 whileAlive(popup, [this, popup, level] { popup->animateUpgrade(level - upgradeGain, level); }));
    PopupManager::getInstance()->showPopup(popup, {.onClose = continuation()});
    return true;
}

bool MenuLayer::checkNewVersionPopups() {
    GameManager* game = GameManager::getInstance();
    if (game->newVersionPopupShown || !isNewerVersion(game->storeVersion, getAppVersionWithoutBuild())) return false;
    game->newVersionPopupShown = true;
    CommonPopups::showNewUpdateAvailable(continuation());
    return true;
}

bool MenuLayer::showLaterStep() {
    if (take(openCollectionNext)) {
        showCollection(continuation());
        return true;
    }
    if (take(unlockPending) && unlockLatestLevel()) return true;
    // The ad is given no callback to resume the sequence, so this pass simply goes on to the
    // rewards.
    if (take(showInterstitial)) SDKHelper::showInterstitialAd();
    if (showRewards()) return true;
    if (!take(openLatestLevel)) return false;
    loadLevel(GameManager::getInstance()->getLatestLevel());
    // loadLevel does not promise to resume the sequence, and does nothing at all past the last
    // level. The timer makes sure of another pass, which can then lift the blocker.
    scheduleOnce("remove shround..", 0.1f, continuation());
    return true;
}

bool MenuLayer::showRewards() {
    // Only one reward is taken in each pass; the conditions after it are not evaluated, so their
    // flags survive until its popup has closed.
    if (take(dailyRewardNumber) > 0) {
        CommonPopups::showDailyRewardsCalendar(continuation());
    } else if (take(weeklyVIPGems) > 0) {
        CommonPopups::showVIPRewardDelivery(continuation());
    } else if (take(refundNoticePending)) {
        CommonPopups::showRefundNotification(continuation());
    } else {
        return false;
    }
    return true;
}

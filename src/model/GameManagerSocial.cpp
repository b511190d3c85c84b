/*
 * Keeps the player's Facebook identity, the friends and their scores, and uploads saved values
 * under that identity. Friends are merged into one list and scores attach to friends already in
 * it, so scores that come before their friend are dropped. While `facebookId` is empty, nothing is
 * uploaded.
 */
#include <algorithm>

#include "engine/core/Services.h"
#include "engine/io/Files.h"
#include "model/GameManager.h"
#include "model/storage/SavedState.h"
#include "model/utilities/Calendar.h"
#include "model/utilities/StringUtilities.h"
#include "platform/SDKHelper.h"
#include "platform/social/FacebookRequestManager.h"
#include "platform/stats/StatsManager.h"

namespace {

constexpr int kFirstLevelWithReminder = 13;

// The friend can be changed although the manager is const, because constness does not pass through
// a unique_ptr. The pointer holds until the list is cleared.
GameManager::FacebookFriend* findFriend(const GameManager& game, const std::string& id) {
    const auto found = std::ranges::find(game.facebookFriends, id, &GameManager::FacebookFriend::id);
    return found == game.facebookFriends.end() ? nullptr : found->get();
}

}  // namespace

void GameManager::setFacebookUser(const std::string& id, const std::string& name) {
    facebookId = id;
    if (!id.empty()) SDKHelper::getFacebookFriends();
    facebookName = name;
    StatsManager::getInstance()->fbGetData(id);
}

void GameManager::setFacebookFriends(std::vector<std::unique_ptr<FacebookFriend>> friends) {
    for (auto& newcomer : friends) {
        // A friend already listed keeps the old object with its scores. Newcomers are added one by
        // one, so a duplicate within the same batch is dropped too.
        if (!findFriend(*this, newcomer->id)) facebookFriends.push_back(std::move(newcomer));
    }
}

void GameManager::setFacebookFriendScore(const std::string& id, const std::string& scores) {
    FacebookFriend* known = findFriend(*this, id);
    if (!known) return;
    known->scores = StringUtilities::splitToInt(scores, ",");
    if (!known->shownOnMap) showFriendsOnMap();
}

void GameManager::resetFacebook() {
    facebookId.clear();
    facebookName.clear();
    facebookFriends.clear();
    FacebookRequestManager* requests = FacebookRequestManager::getInstance();
    engine::files().remove(requests->playerPicturePath);
    requests->facebookProfilePictureReceived("");
}

bool GameManager::getShowFacebookReminder() {
    const long now = currentTime();
    if (getLatestLevel() < kFirstLevelWithReminder || !SDKHelper::checkFacebookEnabled() ||
        SDKHelper::checkFacebookLoggedIn(true) ||
        saved::time(kDefaultsKeyFacebookReminderLastTime) >= now - kSecondsPerDay) {
        return false;
    }
    // Answering true counts as showing the reminder: the next one needs more than a day to pass.
    saved::commit(kDefaultsKeyFacebookReminderLastTime, now);
    return true;
}

void GameManager::countSave() {
    saved::set(kDefaultsKeyLastSavedCount, saved::number(kDefaultsKeyLastSavedCount) + 1);
}

// `keys` is taken by value so that the save counter can be added to each upload.
void GameManager::saveToCloud(std::vector<std::string> keys) const {
    if (facebookId.empty()) return;
    keys.push_back(kDefaultsKeyLastSavedCount);
    StatsManager::getInstance()->fbSaveData(facebookId, keys);
}

// The cloud copy of the player's progress: uploads, fetches, and the merge of a fetched record.

#include "engine/core/Clock.h"
#include "engine/core/Services.h"
#include "engine/io/Store.h"
#include "engine/net/HttpClient.h"
#include "model/GameManager.h"
#include "model/Settings.h"
#include "model/storage/SimpleXOR.h"
#include "model/storage/SimpleXORUserDefaults.h"
#include "model/utilities/StringUtilities.h"
#include "platform/PlayerFeedback.h"
#include "platform/social/FacebookRequestManager.h"
#include "platform/stats/CloudRecord.h"
#include "platform/stats/StatsManager.h"

namespace {

constexpr auto kSaveCountKey = DefaultsKeys::kDefaultsKeyLastSavedCount;
constexpr auto kDailyRewardKey = DefaultsKeys::kDefaultsKeyDailyRewardLastAwardedNumber;

/// The form in which the server knows a social user.
std::string scrambledId(const std::string& socialId) {
    SimpleXOR::SimpleXORError error;
    // Encoded with randomized off, just as CloudRecord::parse decodes the owner; the stored values
    // are decoded with it on.
    return SimpleXOR::getInstance()->encodeString(socialId, error, false);
}

bool hasWonMoreLevelsThan(const CloudRecord& record) {
    const std::string serverScores = record.decoded(DefaultsKeys::kDefaultsKeyScore).value_or("");
    // Compares how many scores each side has, not how high they are: 12 local scores count as more
    // than 11 on the server whatever their values.
    return GameManager::getInstance()->getScores(true).size() > StringUtilities::splitToInt(serverScores, ",").size();
}

void adoptValues(const CloudRecord& record) {
    GameManager* game = GameManager::getInstance();
    // The values are already in their stored form, so they bypass the encoding setters. Keys that
    // the record lacks keep their local value.
    for (const auto& [key, value] : record.values)
        engine::store().setString(SimpleXORUserDefaults::storedName(key), value);
    if (record.values.contains(kDailyRewardKey)) {
        // The record does not say when its last reward was collected, so the next one waits a day from now.
        SimpleXORUserDefaults::setEncodedTimeForKey(DefaultsKeys::kDefaultsKeyDailyRewardLastAwardedTime,
                                                    engine::wallClock().now());
        if (record.number(kDailyRewardKey) > 0) game->setShowDailyRewards(true);
    }
    engine::store().flush();
    game->setWallet(game->getWallet(), true);
}

}  // namespace

void StatsManager::fbGetData(const std::string& socialId) {
    std::string url = endpointUrl("jfgetData", settings().cloudSavePort);
    // Without a server the URL stays empty instead of turning into a bare query.
    if (!url.empty()) url += "?FB=" + scrambledId(socialId);
    engine::http().send({.url = url, .tag = "jfsGETKEY"},
                        [this](const engine::HttpResponse& response) { onHttpRequestLevelData(response); });
}

void StatsManager::fbSaveData(const std::string& socialId, const std::vector<std::string>& keys) {
    Fields values;
    for (const std::string& key : keys) {
        std::string stored = engine::store().getString(SimpleXORUserDefaults::storedName(key));
        if (!stored.empty()) values.emplace_back(key, std::move(stored));
    }
    fbSaveData(socialId, values);
}

void StatsManager::fbSaveData(const std::string& socialId, const Fields& values) {
    // Nothing stored means no request, rather than one that names only the player.
    if (values.empty()) return;
    Fields fields = {{"FB", scrambledId(socialId)}};
    fields.insert(fields.end(), values.begin(), values.end());
    sentPOST(fields, "jfsetData", settings().cloudSavePort);
}

void StatsManager::fbSaveUUID(const std::string& socialId) {
    sentPOST({{"UUID", userId()}, {"FB", scrambledId(socialId)}}, "fbsetuuid", settings().cloudSavePort);
}

void StatsManager::onHttpRequestLevelData(const engine::HttpResponse& response) {
    GameManager* game = GameManager::getInstance();
    // A failed request and an unreadable body both end up as no record, and so in the failure
    // message below.
    const std::optional<CloudRecord> record = response.succeeded() ? CloudRecord::parse(response.body) : std::nullopt;
    // Somebody else's record only supplies scores and never touches the local progress. If its
    // scores are damaged, it is dropped without a message.
    if (record && record->owner != game->facebookId) {
        if (const auto scores = record->decoded(DefaultsKeys::kDefaultsKeyScore))
            game->setFacebookFriendScore(record->owner, *scores);
    } else if (record && record->isIntact()) {
        // One damaged value is enough to reject the player's own record, so the merge never copies
        // a broken value into the store.
        mergeOwnRecord(*record);
    } else {
        feedback::syncFailed();
    }
}

/// The side that has saved more often wins, except that a record never takes won levels away.
void StatsManager::mergeOwnRecord(const CloudRecord& record) {
    const int serverCount = record.number(kSaveCountKey);
    if (hasWonMoreLevelsThan(record)) {
        // Lifts the local count just above the server's so that the comparison below picks the
        // upload. With 9 on the server and 4 here, the count becomes 10, and the levels won here
        // are kept.
        SimpleXORUserDefaults::setEncodedIntForKey(kSaveCountKey, serverCount + 1);
        engine::store().flush();
    }

    // Has to be read after the step above, which may have changed it. A missing count is 0.
    const int localCount = SimpleXORUserDefaults::getEncodedIntForKey(kSaveCountKey, 0);
    if (localCount > serverCount) {
        // The save count is among these keys, so the server receives the higher count along with
        // the progress.
        fbSaveData(record.owner, CloudRecord::keys());
        feedback::syncEnded();
        return;
    }
    // Equal counts copy nothing in either direction; the steps below still run.
    if (localCount < serverCount) adoptValues(record);

    FacebookRequestManager* social = FacebookRequestManager::getInstance();
    if (social->playerPicturePath.empty()) SDKHelper::queryForUserFacebookProfilePicture(social);
    fbSaveUUID(record.owner);
    if (!record.serverTag.empty()) GameManager::getInstance()->serverPlayerTag = record.serverTag;
    // Equal counts above 0 also report loaded progress, although nothing was copied. A server
    // count of 0, or none, gets the plain ending.
    serverCount > 0 ? feedback::syncLoadedProgress() : feedback::syncEnded();
}

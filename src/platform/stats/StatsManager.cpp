/*
 * Turns each fact into a list of named text fields and posts it to an endpoint on the statistics
 * server. The log methods differ in endpoint and fields; log supplies the statistics port, and
 * sentPOST joins the fields into a body and sends it without a callback. Purchases and items also
 * report selectedLevel, which has to be set beforehand and is -1 until then.
 */
#include "platform/stats/StatsManager.h"

#include <charconv>

#include "engine/core/Services.h"
#include "engine/net/HttpClient.h"
#include "model/GameManager.h"
#include "model/Settings.h"
#include "model/data/Encoding.h"
#include "platform/DeviceQueries.h"

namespace {

using Field = StatsManager::Fields::value_type;

Field number(const char* name, int value) {
    return {name, std::to_string(value)};
}

/// Always with a decimal point: the JVM sets the process's locale to the user's.
std::string sixDecimals(float value) {
    // The longest float has 39 digits before the point; with a sign, the point and six decimals
    // that is 47 characters, so 64 are enough. As an example, 4.99 becomes "4.990000".
    char digits[64];
    return {digits, std::to_chars(digits, std::end(digits), value, std::chars_format::fixed, 6).ptr};
}

Field platform() {
    return {"Platform", getPlatformName()};
}

Field country() {
    return {"Country", getCountryName()};
}

Field version() {
    return {"Version", StatsManager::getStatsVersion(false)};
}

Field versionWithGroup() {
    return {"Version", StatsManager::getStatsVersion(true)};
}

Field maxLevel() {
    return number("MaxLevel", GameManager::getInstance()->getLatestLevel());
}

}  // namespace

StatsManager* StatsManager::getInstance() {
    // Never deleted, so the pointer that fbGetData captures for its answer stays valid until the
    // process ends.
    static auto* instance = new StatsManager();
    return instance;
}

void StatsManager::logLogin() {
    log("jfslogin", {{"ID", userId()}, platform(), version(), country()});
}

void StatsManager::logConversion(ConversionSteps step) {
    // The step goes out as its number: 1 and 2 for launch and splash screen, 3 and 4 for the start
    // and win of level 1, up to 12 for the win of level 5.
    log("jfsconversion", {{"ID", userId()}, number("Step", static_cast<int>(step))});
}

void StatsManager::logBalance() {
    log("jfsbalance", {{"ID", userId()}, number("Gems", GameManager::getInstance()->getWallet())});
}

void StatsManager::abtestSetTester(bool groupA) {
    log("jfsabt", {{"ID", userId()}, {"Tester", groupA ? "A" : "B"}});
}

void StatsManager::abtestIncrementResult(bool firstResult) {
    log("jfsabtset", {{"ID", userId()}, {"ResParam", firstResult ? "o" : "t"}});
}

void StatsManager::logLevelAttempt(int level) {
    log("jfsattempts", {number("Level", level), platform()});
}

void StatsManager::logLevelAttemptByUser(int level) {
    log("jfsattemptsbyuser", {{"ID", userId()}, number("Level", level), version(), platform()});
}

void StatsManager::logLevel(int level) {
    log("jfsdata", {{"ID", userId()}, number("Level", level), platform(), version(), country()});
}

void StatsManager::logLevelWinByUser(int level) {
    log("jfswbu", {{"ID", userId()}, number("Level", level), platform()});
}

void StatsManager::logLevelLeftData(bool win, int level, int moves, int goal1, int goal2, int goal3, int goal4) {
    log("jfsmlbyuser",
        {number("Win", win), number("Level", level), number("Moves", moves), number("Obj1", goal1),
         number("Obj2", goal2), number("Obj3", goal3), number("Obj4", goal4), versionWithGroup(), platform()});
}

void StatsManager::logAvgStars(int level, int stars, int score) {
    log("jfsavgstars",
        {number("Level", level), number("Stars", stars), number("Scores", score), platform(), versionWithGroup()});
}

void StatsManager::logEvent(const std::string& eventName, bool start) {
    // Exactly one of the two fields is 1 and the other 0.
    log("jfsevent", {{"EventName", eventName}, number("Start", start), number("Finish", !start)});
}

void StatsManager::logEventLevelAttempt(int level) {
    log("jfseventattempts", {number("Level", level), platform()});
}

void StatsManager::logEventStartByUser() {
    log("jfseventbyuser", {{"ID", userId()}});
}

void StatsManager::logCollectionsCardUse(const std::string& cardName) {
    log("jfscharactercards", {{"CardName", cardName}, platform()});
}

void StatsManager::logGameShopShowed() {
    log("jfsshopshowed", {{"ID", userId()}});
}

void StatsManager::logPurchase(const std::string& name, float amount, float price) {
    log("jfspurchase", purchaseFields(name, amount, price, true));
}

void StatsManager::logPurchaseValidated(const std::string& name, float amount, float price) {
    // Differs from logPurchase in the endpoint and in the version, which comes without the group's
    // letter.
    log("jfspurchasev", purchaseFields(name, amount, price, false));
}

void StatsManager::logItemBuy(const std::string& itemName, int value) {
    Fields fields = itemFields(itemName);
    fields.push_back(number("Value", value));
    log("jfsitem", fields);
}

void StatsManager::logItemUse(const std::string& itemName) {
    log("jfsitemuse", itemFields(itemName));
}

StatsManager::Fields StatsManager::purchaseFields(const std::string& name, float amount, float price,
                                                  bool withGroup) const {
    // Level is the one last opened on the map and MaxLevel the latest one reached, so the two can
    // differ when an older level is opened.
    return {{"ID", userId()},
            {"Name", name},
            {"Amount", sixDecimals(amount)},
            {"Price", sixDecimals(price)},
            number("Level", selectedLevel),
            maxLevel(),
            {"Version", getStatsVersion(withGroup)},
            platform(),
            country()};
}

StatsManager::Fields StatsManager::itemFields(const std::string& itemName) const {
    return {{"ID", userId()}, {"Name", itemName}, number("Level", selectedLevel), maxLevel(), version(), platform()};
}

std::string StatsManager::getStatsVersion(bool withGroup) {
    std::string version = getAppVersionWithoutBuild();
    // The comparison binds tighter than the conditional, which is evaluated before the append.
    // Group 0 turns "1.4" into "1.4A", and any other group gives "1.4B".
    if (withGroup) version += GameManager::getInstance()->getABTestGroup() == 0 ? "A" : "B";
    return version;
}

std::string StatsManager::userId() {
    // The server gets a hash in place of the UUID. The same UUID gives the same ID, which ties a
    // player's posts together.
    return md5(GameManager::getInstance()->getUUID());
}

std::string StatsManager::endpointUrl(const std::string& endpoint, const std::string& port) {
    const std::string& host = settings().statisticsHost;
    // The result ends in a slash, so a query can be appended directly, but a caller has to check
    // for an empty result first, as fbGetData does.
    return host.empty() ? "" : "http://" + host + ":" + port + "/" + endpoint + "/";
}

void StatsManager::sentPOST(const Fields& fields, const std::string& endpoint, const std::string& port) {
    engine::HttpRequest request{
        .method = engine::HttpRequest::Method::Post, .url = endpointUrl(endpoint, port), .tag = "POST"};
    // The body is empty only before the first field, since each field adds at least its "=", so
    // the separator comes between fields and never in front. Level 7 and Stars 3 give
    // "Level=7&Stars=3".
    for (const auto& [name, value] : fields) request.body += (request.body.empty() ? "" : "&") + name + "=" + value;
    engine::http().send(std::move(request), nullptr);
}

void StatsManager::log(const std::string& endpoint, const Fields& fields) {
    // The cloud methods call sentPOST themselves because they use another port.
    sentPOST(fields, endpoint, settings().statisticsPort);
}

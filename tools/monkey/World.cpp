/*
 * Makes up the game's surroundings from dice and changes them while it runs. The constant members
 * draw their dice in the order of their declaration, before the constructor's body, so moving one
 * changes what a seed plays. The constructor ends in goOnline(), which scripts the servers'
 * answers; changeNetwork() later replaces them with failures through goOffline(), or holds them
 * back. The other changes go to the scripted Java side, the purchase manager or the clock, and
 * each returns a line that tells what happened.
 */
#include "monkey/World.h"

#include "model/GameManager.h"
#include "model/Settings.h"
#include "model/data/Scrambling.h"
#include "model/utilities/Calendar.h"
#include "platform/DeviceQueries.h"
#include "platform/PurchaseManager.h"

namespace {

constexpr int kNoAnswer = 0;
constexpr int kServerError = 500;
/// What a hotel's login page sends in place of every answer.
constexpr int kSuccess = 200;

std::string dateInDays(int days) {
    return localDateText(currentTime() + days * kSecondsPerDay);
}

// Calls next once for each number, from left to right, so dice are drawn in a fixed order. A count
// of 0 gives an empty list.
std::string listOf(int count, const std::function<int()>& next) {
    std::string list;
    for (int i = 0; i < count; ++i) list += (i > 0 ? "," : "") + std::to_string(next());
    return list;
}

std::string scrambledPlayerId() {
    return scrambling::scramble(FakeJavaSide::kPlayerId, settings().scramblerKey);
}

}  // namespace

World::World(Harness& harness, Dice dice) : harness_(harness), dice_(dice), java_(harness) {
    const std::string platform = dice_.oneOf({kPlatformGooglePlay, kPlatformAmazon, kPlatformIOS, "DESKTOP"});
    harness.scriptedJava().answer("getPlatformName", platform);
    settings().setAll(
        "spreadsheetHost=sheets.invalid;eventDocumentId=events;unlimitedLivesDocumentId=lives;"
        "googlePlayHost=store.invalid;amazonHost=store.invalid;iosLookupHost=store.invalid");
    if (dice_.chance(50)) settings().setAll("offerVIP=1;abTestSerial=4");

    // Without a social network this rolls no die, which still repeats exactly, because that choice
    // came from the dice too.
    java_.loggedIn = hasSocialNetwork_ && dice_.chance(60);
    for (int i = dice_.oneOf({0, 1, 12}); i > 0; --i) {
        const int levels = dice_.roll(0, 420);
        java_.friends.push_back({std::to_string(2000 + i), "Friend " + std::to_string(i),
                                 listOf(levels, [this] { return dice_.roll(1, 1500); })});
    }
    goOnline();
}

void World::goOnline() {
    harness_.scriptedJava().answer("isConnectedToInternet", true);
    ScriptedHttp& http = harness_.scriptedHttp();
    http.answer("", "");
    // The schedule is worked out at each request, so it follows the clock through its jumps. The
    // answer for the lives is fixed at the moment it is set.
    if (holdsEvents_) http.on("key=events", [this](auto&) { return HttpResponse{kSuccess, eventSchedule()}; });
    if (givesUnlimitedLives_) http.answer("key=lives", unlimitedLivesSchedule());
    if (hasNewerVersion_) {
        http.answer("store.invalid", R"("softwareVersion">9.0< <strong>Version:</strong>9.0< "version":"9.0")");
    }
    if (hasSocialNetwork_) java_.enableSocialNetwork();
    if (hasSocialNetwork_ && levelsInCloud_ > 0) http.answer("FB=" + scrambledPlayerId(), cloudCopy());
}

void World::goOffline(int status) {
    harness_.scriptedJava().answer("isConnectedToInternet", status != kNoAnswer);
    harness_.scriptedHttp().answer("", "<html>;;;;;;;;,,,\n,,,</html>", status);
}

/// Every event is running whenever the game asks, and now and then a new run of it has begun.
std::string World::eventSchedule() const {
    constexpr int kDaysOfARun = 60;
    // Division cuts towards zero: 130 days after the start give run 2, and 59 days on either side
    // give run 0. The clock can go back past the start, so abs turns a run of -1 into 1.
    const long run = (currentTime() - HarnessOptions().startTime) / kSecondsPerDay / kDaysOfARun;
    std::string csv = "event,start,end,run\n";
    for (int event = 1; event <= GameManager::kEventCount; ++event) {
        csv += std::to_string(event) + "," + dateInDays(-2) + "," + dateInDays(1 + event) + "," +
               std::to_string(std::abs(run)) + "\n";
    }
    return csv;
}

std::string World::unlimitedLivesSchedule() const {
    // Counts from the harness's start and not from the current time, so a jump of a few days can
    // leave this period behind.
    const long start = harness_.options.startTime;
    return "start,,end,\n" + localDateText(start - kSecondsPerDay) + ",00:00:00," +
           localDateText(start + kSecondsPerDay) + ",12:00:00\n";
}

std::string World::cloudCopy() const {
    const auto field = [](const std::string& text) {
        return ";" + scrambling::scramble(text, settings().scramblerKey, 0);
    };
    // The last word is the one part that is not scrambled. For 3 levels the two lists read
    // 500,500,500 and 1,1,1 before scrambling.
    return scrambledPlayerId() + field("70") + field(listOf(levelsInCloud_, [] { return 500; })) +
           field(listOf(levelsInCloud_, [] { return 1; })) + ";" + field("3") + field("400") + ";monkey";
}

std::string World::changeNetwork() {
    // Answers held by a slow network go out before the scripts change, so none is left over from
    // the earlier state.
    catchUp();
    if (dice_.chance(30)) {
        const int status = dice_.oneOf({kNoAnswer, kNoAnswer, kServerError, kSuccess});
        goOffline(status);
        return "the network fails with status " + std::to_string(status);
    }
    // The answers of an earlier goOffline() have to be replaced even if the network is to be slow.
    // Overall about 30 calls in 100 fail, 52 or 53 work and the rest are slow.
    goOnline();
    if (dice_.chance(75)) return "the network works";
    harness_.scriptedHttp().holdAnswers();
    return "the network is slow";
}

std::string World::changeStore() {
    using enum FakeJavaSide::StoreMode;
    java_.storeMode = dice_.oneOf({Approve, Approve, Fail, Late});
    java_.videoReady = dice_.chance(80);
    return java_.storeMode == Approve ? "the store approves"
           : java_.storeMode == Fail  ? "the store refuses"
                                      : "the store is late";
}

std::string World::deliverOldPurchase() {
    const std::string productId = dice_
                                      .pick(*dice_.oneOf({&PurchaseManager::gemProducts, &PurchaseManager::packages,
                                                          &PurchaseManager::subscriptionsProducts}))
                                      .productId;
    PurchaseManager::getInstance()->provideContentForIdentifier(productId);
    return "the store delivers " + productId;
}

std::string World::sendFriendRequest() {
    const FakeJavaSide::Friend sender = dice_.pick(java_.friends);
    const std::string kind = dice_.oneOf({"sendlife", "askforlife"});
    java_.requests.push_back({"monkey-" + std::to_string(++requestsSent_), kind, "", sender.id, sender.name, ""});
    return sender.name + " sends " + kind;
}

std::string World::jumpClock() {
    const int span =
        dice_.oneOf({kSecondsPerHour, kSecondsPerHour, kSecondsPerDay, 3 * kSecondsPerDay, 40 * kSecondsPerDay});
    // The roll starts at 1, so the clock moves on every call. About 35 jumps in 100 go backwards.
    const int seconds = dice_.roll(1, span) * (dice_.chance(35) ? -1 : 1);
    harness_.skipTime(seconds);
    return "the clock jumps by " + std::to_string(seconds) + " s";
}

void World::catchUp() {
    harness_.scriptedHttp().releaseAnswers();
}

void World::tidy() {
    harness_.scriptedHttp().forgetRequests();
    harness_.scriptedJava().forgetCalls();
}

/*
 * Downloads three things kept outside the game: the event schedule, the schedule of unlimited
 * lives and the version shown on a store page. Each query picks its source by platform and hands
 * the request a callback, which writes the answer into the manager. A failed request or an answer
 * of the wrong shape changes nothing, so earlier values stay in use. The callbacks hold a bare
 * `this`, so the manager has to outlive its requests.
 */
#include <cctype>

#include "engine/core/Services.h"
#include "engine/net/HttpClient.h"
#include "model/GameManager.h"
#include "model/Settings.h"
#include "model/utilities/Calendar.h"
#include "model/utilities/StringUtilities.h"
#include "platform/DeviceQueries.h"

namespace {

using Table = GameManager::Table;

// `sizeof` counts the literal's closing zero, hence the minus one: 10 characters for a date, 8 for
// a time.
constexpr size_t kDateLength = sizeof "YYYY-MM-DD" - 1;
constexpr size_t kTimeLength = sizeof "hh:mm:ss" - 1;
enum EventColumn { kEventStart = 1, kEventEnd };
enum UnlimitedLivesColumn { kStartDate, kStartTime, kEndDate, kEndTime };

/// Empty without a host. A host that names its own scheme keeps it.
std::string address(const std::string& scheme, const std::string& host, const std::string& path) {
    if (host.empty()) return "";
    return (host.find("://") == std::string::npos ? scheme + "://" : "") + host + path;
}

// `use` is moved into the callback, since the response may come after this function has returned.
// A failed response is dropped without a retry or a notice to the caller.
void fetch(const std::string& url, std::function<void(const std::string& body)> use) {
    engine::http().send({.url = url}, [use = std::move(use)](const engine::HttpResponse& response) {
        if (response.succeeded()) use(response.body);
    });
}

// The arguments are all evaluated before the choice is made, and they must share one type.
template <typename Value>
Value byPlatform(Value googlePlay, Value amazon, Value ios, Value other) {
    const std::string platform = getPlatformName();
    if (platform == kPlatformGooglePlay) return googlePlay;
    if (platform == kPlatformAmazon) return amazon;
    return platform == kPlatformIOS ? ios : other;
}

// Document and sheet go into the query string as they are, so neither may hold characters that
// need URL escaping.
void fetchSheet(const std::string& document, const std::string& sheet, std::function<void(Table rows)> use) {
    const std::string path = "/feeds/download/spreadsheets/Export?key=" + document + "&exportFormat=csv&gid=" + sheet;
    fetch(address("https", settings().spreadsheetHost, path),
          [use = std::move(use)](const std::string& csv) { use(StringUtilities::loadCSVFromString(csv, ",", true)); });
}

const std::string& firstRow(const Table& rows, int column) {
    return StringUtilities::cell(rows, 0, column);
}

// Judges by length alone: a day written as "YYYY-M-D" has 8 characters instead of 10 and turns the
// table away.
bool isEventSchedule(const Table& rows) {
    return firstRow(rows, kEventStart).size() == kDateLength && firstRow(rows, kEventEnd).size() == kDateLength;
}

// Hours need their leading zero: "9:00:00" has 7 characters, and one such cell rejects the table.
bool isUnlimitedLivesSchedule(const Table& rows) {
    return firstRow(rows, kStartDate).size() == kDateLength && firstRow(rows, kStartTime).size() == kTimeLength &&
           firstRow(rows, kEndDate).size() == kDateLength && firstRow(rows, kEndTime).size() == kTimeLength;
}

/// Where a store publishes the game's version, and what encloses it there.
struct StorePage {
    std::string url;
    std::string marker;
    char terminator;
};

StorePage storePage() {
    const Settings& s = settings();
    const StorePage googlePlay{address("https", s.googlePlayHost, "/store/apps/details?id=com.quillfen.zazirivur"),
                               R"("softwareVersion">)", '<'};
    const StorePage amazon{address("https", s.amazonHost, "/gp/mas/dl/android?asin=" + s.amazonProductId),
                           "<strong>Version:</strong>", '<'};
    const StorePage ios{address("http", s.iosLookupHost, "/lookup?id=" + s.iosStoreId), R"("version":")", '"'};
    // A platform that is none of the three is given Google Play's page.
    return byPlatform(googlePlay, amazon, ios, googlePlay);
}

}  // namespace

void GameManager::queryEventSchedule() {
    const Settings& s = settings();
    const auto sheet = byPlatform(s.eventSheetGooglePlay, s.eventSheetAmazon, s.eventSheetIOS, s.eventSheetOther);
    fetchSheet(s.eventDocumentId, sheet, [this](Table rows) {
        // Returning here leaves both the previous table and its flag as they were.
        if (!isEventSchedule(rows)) return;
        eventSchedule = std::move(rows);
        eventScheduleValid = true;
    });
}

void GameManager::queryUnlimitedLivesSchedule() {
    const Settings& s = settings();
    const auto sheet = byPlatform(s.unlimitedLivesSheetGooglePlay, s.unlimitedLivesSheetAmazon,
                                  s.unlimitedLivesSheetIOS, s.unlimitedLivesSheetOther);
    fetchSheet(s.unlimitedLivesDocumentId, sheet, [this](Table rows) {
        if (!isUnlimitedLivesSchedule(rows)) return;
        unlimitedLivesSchedule = std::move(rows);
        unlimitedLivesScheduleValid = true;
    });
}

void GameManager::queryAppStoreVersion() {
    const StorePage page = storePage();
    fetch(page.url, [this, page](const std::string& body) {
        // With `"version":"1.4.2"` in the body, `start` lands on the 1 and `end` on the closing
        // quote, which leaves 1.4.2.
        const size_t marker = body.find(page.marker);
        if (marker == std::string::npos) return;
        const size_t start = marker + page.marker.size();
        // The search begins behind the marker because the marker can contain the terminator
        // itself, as the quotes in the iOS one do.
        const size_t end = body.find(page.terminator, start);
        if (end == std::string::npos) return;
        storeVersion = body.substr(start, end - start);
        // The parameter is an unsigned char because `std::isspace` is undefined for negative
        // values.
        std::erase_if(storeVersion, [](unsigned char character) { return std::isspace(character); });
    });
}

// The flag guards the cells: until a schedule has been accepted, the answer is a default window.
GameManager::TimeWindow GameManager::getUnlimitedLivesTime() const {
    if (!unlimitedLivesScheduleValid) return {};
    const Table& rows = unlimitedLivesSchedule;
    return {utcInstant(firstRow(rows, kStartDate), firstRow(rows, kStartTime)),
            utcInstant(firstRow(rows, kEndDate), firstRow(rows, kEndTime))};
}

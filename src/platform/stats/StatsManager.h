#pragma once

#include <string>
#include <utility>
#include <vector>

struct CloudRecord;
namespace engine {
struct HttpResponse;
}

/// The steps of a new player's funnel. Those after the splash screen are the starts and wins of the first levels.
enum class ConversionSteps { AppLaunched = 1, SplashPlayPressed = 2 };

/// The last level whose start and win are steps of the funnel.
inline constexpr int kLastConversionLevel = 5;
constexpr ConversionSteps levelStartedStep(int level) {
    return static_cast<ConversionSteps>(2 * level + 1);
}
constexpr ConversionSteps levelWonStep(int level) {
    return static_cast<ConversionSteps>(2 * (level + 1));
}

/// The client of the game's statistics server, which also keeps a cloud copy of each connected player's progress.
/// Every fact is posted at once and forgotten; only the fetch of a cloud record waits for an answer.
class StatsManager {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    static StatsManager* getInstance();

    // The player.
    void logLogin();
    void logConversion(ConversionSteps step);
    void logBalance();
    void abtestSetTester(bool groupA);
    void abtestIncrementResult(bool firstResult);

    // Levels.
    void logLevelAttempt(int level);
    void logLevelAttemptByUser(int level);
    void logLevel(int level);
    void logLevelWinByUser(int level);
    /// What was left when a level ended: moves after a win, goals after a loss.
    void logLevelLeftData(bool win, int level, int moves, int goal1, int goal2, int goal3, int goal4);
    void logAvgStars(int level, int stars, int score);

    // Timed events and the collection.
    /// Logs the start of an event, or else its finish.
    void logEvent(const std::string& eventName, bool start);
    void logEventLevelAttempt(int level);
    void logEventStartByUser();
    void logCollectionsCardUse(const std::string& cardName);

    // Shops and items.
    void logGameShopShowed();
    void logPurchase(const std::string& name, float amount, float price);
    void logPurchaseValidated(const std::string& name, float amount, float price);
    void logItemBuy(const std::string& itemName, int value);
    void logItemUse(const std::string& itemName);

    // The cloud copy.
    /// Fetches the record of the player or of a friend.
    void fbGetData(const std::string& socialId);
    /// Uploads the stored values of these keys, still scrambled. Keys without a value are left out.
    void fbSaveData(const std::string& socialId, const std::vector<std::string>& keys);
    void fbSaveData(const std::string& socialId, const Fields& values);
    /// Links this installation's statistics to the social user.
    void fbSaveUUID(const std::string& socialId);
    /// Takes a friend's scores from a fetched record, or merges the player's own with the local progress.
    void onHttpRequestLevelData(const engine::HttpResponse& response);

    /// The application version without its build number, optionally followed by the A/B group's letter.
    static std::string getStatsVersion(bool withGroup);

    /// The level whose details the map opened last, reported with purchases and items.
    int selectedLevel = -1;

private:
    StatsManager() = default;

    static std::string userId();
    /// Empty while no server is set.
    static std::string endpointUrl(const std::string& endpoint, const std::string& port);
    /// The server reads the fields as they stand, so nothing is escaped.
    static void sentPOST(const Fields& fields, const std::string& endpoint, const std::string& port);
    static void log(const std::string& endpoint, const Fields& fields);
    Fields purchaseFields(const std::string& name, float amount, float price, bool withGroup) const;
    Fields itemFields(const std::string& itemName) const;
    void mergeOwnRecord(const CloudRecord& record);
};

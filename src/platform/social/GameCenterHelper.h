#pragma once

#include <string>

enum class Achievement;

/// The player's game-services account: achievements, the leaderboard and counted events. Apart from signing in and
/// out, every call is silently skipped until the player has switched game services on.
class GameCenterHelper {
public:
    /// The progress that completes an achievement.
    static constexpr int kAchievementComplete = 100;

    GameCenterHelper() = delete;

    /// Signs in again when game services were left switched on.
    static void init();
    static void login();
    static void logout();
    static bool isGameCenterConnected();

    /// Both return whether the viewer was shown.
    static bool showAchievements();
    static bool showScores();

    static void postAchievement(const std::string& achievementId, int percent);
    /// Posts an achievement as complete.
    static void unlock(Achievement achievement);
    static void postScore(const std::string& leaderboardId, int score);
    static void sendEvent(const std::string& eventId, int count);

    /// The service offers no way to clear either.
    static void clearAllAchievements() {}
    static void clearAllScores() {}

    // The Java side's reports, which alone move the switch.
    static void onLogin();
    static void onLogout();
};

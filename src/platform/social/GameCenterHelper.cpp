/*
 * Passes logins, achievements, scores and events to the game services on the Java side, guarded by
 * a flag kept in GameManager. The reports of a login and a logout change that flag. While it is
 * off, posts are dropped, not saved for later, and the two show methods return false.
 */
#include "platform/social/GameCenterHelper.h"

#include "model/GameManager.h"
#include "model/Settings.h"
#include "platform/JavaClasses.h"
#include "platform/PlayerFeedback.h"

// Logs in only a player whose flag is already on. login itself has no such check, because a first
// login happens while the flag is off.
void GameCenterHelper::init() {
    if (isGameCenterConnected()) login();
}

void GameCenterHelper::login() {
    kAppActivity.call("loginGooglePlay");
}

void GameCenterHelper::logout() {
    kAppActivity.call("logoutGooglePlay");
}

bool GameCenterHelper::isGameCenterConnected() {
    return GameManager::getInstance()->getGameCenterEnabled();
}

bool GameCenterHelper::showAchievements() {
    return isGameCenterConnected() && kAppActivity.ask("showAchievements", false);
}

bool GameCenterHelper::showScores() {
    return isGameCenterConnected() && kAppActivity.ask("showLeaderboard", false);
}

void GameCenterHelper::postAchievement(const std::string& achievementId, int percent) {
    if (isGameCenterConnected()) kAppActivity.call("postAchievement", achievementId, percent);
}

void GameCenterHelper::unlock(Achievement achievement) {
    postAchievement(settings().achievementId(achievement), kAchievementComplete);
}

void GameCenterHelper::postScore(const std::string& leaderboardId, int score) {
    if (isGameCenterConnected()) kAppActivity.call("postScore", score, leaderboardId);
}

void GameCenterHelper::sendEvent(const std::string& eventId, int count) {
    if (isGameCenterConnected()) kAppActivity.call("submitEvent", eventId, count);
}

void GameCenterHelper::onLogin() {
    GameManager::getInstance()->setGameCenterEnabled(true);
    feedback::gameServicesChanged(true);
}

void GameCenterHelper::onLogout() {
    // Comes before the flag is cleared, whereas onLogin sets the flag first, so both feedback
    // calls run with the flag on.
    feedback::gameServicesChanged(false);
    GameManager::getInstance()->setGameCenterEnabled(false);
}

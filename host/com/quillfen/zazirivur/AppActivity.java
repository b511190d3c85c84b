package com.quillfen.zazirivur;

import java.nio.charset.StandardCharsets;
import java.time.LocalDate;
import java.time.format.DateTimeFormatter;
import java.time.format.FormatStyle;
import java.util.HashMap;
import java.util.Locale;
import java.util.UUID;

/**
 * The border between the game and its Java side. The game finds the public methods by name and signature and calls
 * them on the main thread; the natives lead back into it, and are called on that thread between frames.
 */
public final class AppActivity {
    private AppActivity() {}

    private static Desktop desktop() {
        return Desktop.current;
    }

    // The game's entry points.

    static native void reportPurchase(String productId);
    static native void reportPurchaseFailure();
    static native void reportPrice(String productId, String price);
    static native int getStaticPrice(String productId);
    static native String getDisplayName(String productId);
    static native boolean getProductConsumable();
    static native int getPlayerCurrentLevel();
    static native void logLocalStats(String productId);
    static native void getFacebookIdCallback(String id, String name);
    static native void addFacebookFriendFromJava(String id, String name, String picturePath);
    static native void returnProfilePicture(String path, int queryId);
    static native void returnPendingRequest(String requestId, String data, String extra, String senderId,
            String senderName, String picturePath, int queryId);
    static native void onLoginGooglePlay();
    static native void onLogoutGooglePlay();
    static native void logRateDialogReview();
    static native void applicationOpenedWithNotification(String source);
    static native void callGameManagerFromJava(String link);
    static native String getABTestGroupFromJava();
    static native boolean getIfItIsReleaseVersion();

    // The device.

    public static String getAppVersion() {
        return Build.VERSION;
    }

    public static String getPlatformName() {
        return desktop().options.platform;
    }

    public static String getCountryName() {
        return Locale.getDefault().getCountry();
    }

    public static String getGameDataDir() {
        return desktop().options.dataDir.toString();
    }

    /** Stable for one user and data directory, without revealing either. */
    public static String getUniqueIdentifier() {
        String identity = System.getProperty("user.name") + getGameDataDir();
        return UUID.nameUUIDFromBytes(identity.getBytes(StandardCharsets.UTF_8)).toString();
    }

    public static String getLocalDateString(int year, int monthFromZero, int day) {
        return LocalDate.of(year, monthFromZero + 1, day).format(DateTimeFormatter.ofLocalizedDate(FormatStyle.MEDIUM));
    }

    // The store.

    public static void requestPurchasePrices(String[] productIds) {
        for (String productId : productIds) desktop().store.quote(productId);
    }

    public static void purchase(String productId) {
        desktop().store.purchase(productId);
    }

    public static void consumeProduct(String productId) {
        desktop().store.consume(productId);
    }

    public static void restorePurchases() {
        desktop().store.restore();
    }

    // The social network.

    public static boolean checkFacebookEnabled() {
        return desktop().social.isEnabled();
    }

    public static boolean checkFacebookLoggedIn() {
        return desktop().social.isLoggedIn();
    }

    public static void showFacebookLogin() {
        desktop().social.login();
    }

    public static void logoutFacebook() {
        desktop().social.logout();
    }

    public static void getFacebookId() {
        desktop().social.reportIdentity();
    }

    public static void getFacebookFriends() {
        desktop().social.reportFriends();
    }

    public static void queryForUserFacebookProfilePicture(int queryId) {
        desktop().social.reportProfilePicture(queryId);
    }

    public static void queryForFacebookRequests(int queryId) {
        desktop().social.reportRequests(queryId);
    }

    public static void deleteFacebookRequest(String requestId) {
        desktop().social.deleteRequest(requestId);
    }

    // Game services, which sign in only in the sandbox and have no viewers.

    public static void loginGooglePlay() {
        if (desktop().options.sandbox) desktop().answers.post(AppActivity::onLoginGooglePlay);
    }

    public static void logoutGooglePlay() {
        desktop().answers.post(AppActivity::onLogoutGooglePlay);
    }

    public static boolean showAchievements() {
        desktop().log("showAchievements");
        return false;
    }

    public static boolean showLeaderboard() {
        desktop().log("showLeaderboard");
        return false;
    }

    // Everything below has no visible effect on the desktop.

    public static void postAchievement(String achievementId, int percent) {
        desktop().log("postAchievement", achievementId, percent);
    }

    public static void postScore(int score, String leaderboardId) {
        desktop().log("postScore", score, leaderboardId);
    }

    public static void submitEvent(String eventId, int count) {
        desktop().log("submitEvent", eventId, count);
    }

    public static void inviteFacebookFriends(String message) {
        desktop().log("inviteFacebookFriends", message);
    }

    public static void askFriendsForFacebookItem(String objectId, String message) {
        desktop().log("askFriendsForFacebookItem", objectId, message);
    }

    public static void sendFriendsFacebookItem(String objectId, String message, String recipientId) {
        desktop().log("sendFriendsFacebookItem", objectId, message, recipientId);
    }

    public static void shareFacebook(String message, String link, String pictureLink) {
        desktop().log("shareFacebook", message, link, pictureLink);
    }

    public static void shareTwitter(String message, String link) {
        desktop().log("shareTwitter", message, link);
    }

    public static void shareMail(String subject, String body, String recipient) {
        desktop().log("shareMail", subject, body, recipient);
    }

    public static void showLocalNotification(String text, int delaySeconds, int id) {
        desktop().log("showLocalNotification", text, delaySeconds, id);
    }

    public static void cancelLocalNotification(int id) {
        desktop().log("cancelLocalNotification", id);
    }

    public static void showChartboostInterstitial() {
        desktop().log("showChartboostInterstitial");
    }

    public static void showChartboostMoreApps() {
        desktop().log("showChartboostMoreApps");
    }

    public static void openReviewsLink() {
        desktop().log("openReviewsLink");
    }

    public static void showRateDialog() {
        desktop().log("showRateDialog");
    }

    public static void logEvent(String name, HashMap<String, String> parameters) {
        desktop().log("logEvent", name, parameters);
    }

    public static void logScreen(String name) {
        desktop().log("logScreen", name);
    }

    public static void logABTestGroup(String group) {
        desktop().log("logABTestGroup", group);
    }

    public static void logFirstAppVersion(String version) {
        desktop().log("logFirstAppVersion", version);
    }

    public static void logLevelStarted(int level) {
        desktop().log("logLevelStarted", level);
    }

    public static void logLevelStartedNew(int level, String group) {
        desktop().log("logLevelStartedNew", level, group);
    }

    public static void logLevelCompleted(int level, int attempts, String group) {
        desktop().log("logLevelCompleted", level, attempts, group);
    }

    public static void logLevelCompletedNew(int level, int score, boolean won) {
        desktop().log("logLevelCompletedNew", level, score, won);
    }

    public static void logShopViewed(int level, String group) {
        desktop().log("logShopViewed", level, group);
    }

    public static void logInGamePurchase(String item, int level, String group) {
        desktop().log("logInGamePurchase", item, level, group);
    }

    public static void logNotificationAppLaunch(String source, int level, String group) {
        desktop().log("logNotificationAppLaunch", source, level, group);
    }

    public static void logSpentCredits(String currency, double amount, int level) {
        desktop().log("logSpentCredits", currency, amount, level);
    }
}

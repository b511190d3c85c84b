// The game and its Java side in one real JVM that checks every JNI call.

#include <cstdarg>
#include <set>

#include "engine/java/JavaClass.h"
#include "engine/java/JniBridge.h"
#include "model/GameManager.h"
#include "model/storage/SimpleXORUserDefaults.h"
#include "model/utilities/StringUtilities.h"
#include "platform/DeviceQueries.h"
#include "platform/LocalNotification.h"
#include "platform/PurchaseManager.h"
#include "platform/UnityAdsWrapper.h"
#include "platform/social/FacebookRequestManager.h"
#include "platform/social/GameCenterHelper.h"
#include "platform/social/SocialSharing.h"
#include "platform/stats/StatsManager.h"
#include "screens/map/widgets/VIPCrown.h"
#include "support/ChildProcess.h"
#include "support/HarnessTest.h"

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Runs the game and its Java side in one JVM with JNI checks switched on, and compares what
// crosses between them. open() starts the harness game, then the JVM with its bridge, hands the
// bridge to the services and has the probe open the sandbox before the game manager is fetched.
// WatchedBridge notes by name which Java calls gave a result, and the tests read its two sets.
// Answers from the Java side reach the game while playUntil() runs. What the JVM itself prints
// becomes a test failure.
constexpr JavaClass kProbe("com/quillfen/zazirivur/Probe");

/// Takes all that the JVM itself prints, which is nothing unless it objects.
jint JNICALL failOnJvmOutput(FILE*, const char* format, va_list arguments) {
    // A message longer than 511 characters is cut in the report, but the returned length is the
    // full one, as vfprintf's callers expect.
    char text[512];
    const int length = std::vsnprintf(text, sizeof text, format, arguments);
    ADD_FAILURE() << "The JVM says: " << text;
    return length;
}

// The returned environment is valid only on the thread that called this. A process can create one
// JVM, so a second open() needs a process of its own.
JNIEnv* startCheckingJvm() {
    const auto option = [](const char* text, void* extra = nullptr) {
        return JavaVMOption{const_cast<char*>(text), extra};
    };
    // The "vfprintf" option carries its hook as a pointer beside the text; the other options are
    // plain text. Complaints from -Xcheck:jni arrive through that hook.
    JavaVMOption options[] = {option("vfprintf", reinterpret_cast<void*>(failOnJvmOutput)),
                              option("-Xcheck:jni"),
                              option("-XX:+UseSerialGC"),
                              option("-XX:-UsePerfData"),
                              option("-Djava.awt.headless=true"),
                              option("-Djava.class.path=" CLASS_PATH)};
    // JNI_FALSE means that an option the JVM does not know makes the start fail instead of being
    // skipped.
    JavaVMInitArgs arguments{JNI_VERSION_10, std::size(options), options, JNI_FALSE};
    JavaVM* jvm = nullptr;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&jvm, &env, &arguments) != JNI_OK) throw std::runtime_error("The JVM did not start");
    return static_cast<JNIEnv*>(env);
}

/// The real bridge, noting which methods answered and which did not.
struct WatchedBridge final : JavaBridge {
    // A name can end up in both sets when one call succeeds and another fails, so an empty
    // unanswered set says more than a full answered one.
    std::optional<JavaValue> callStatic(const JavaCall& call) override {
        std::optional<JavaValue> result = real.callStatic(call);
        (result ? answered : unanswered).insert(call.method);
        return result;
    }

    // Building the bridge starts the JVM, so emplacing a WatchedBridge is the moment at which Java
    // comes to life.
    JniBridge real{startCheckingJvm()};
    std::set<std::string> answered;
    std::set<std::string> unanswered;
};

class Sandbox : public HarnessTest {
protected:
    void open(const std::string& dataDirectory) {
        setenv("XDG_DATA_HOME", home.path().c_str(), 1);
        options.realHttp = true;
        options.dataFolder = home.path() + "/" + dataDirectory;
        options.startTime = std::time(nullptr);
        start();
        // The services keep a plain pointer into the optional, so the bridge must not be emplaced
        // again or reset while the game can still call Java.
        services().java = &bridge.emplace();
        kProbe.call("openSandbox", BIN_FOLDER "/libzazirivur.so"s, options.dataFolder);
        game = GameManager::getInstance();
        ASSERT_THAT(bridge->unanswered, IsEmpty());
    }

    // Answers are delivered before the condition is tested, so a check already sees what that
    // delivery changed.
    [[nodiscard]] bool playUntil(const Condition& condition) {
        return advanceInRealTimeUntil([&] {
            kProbe.call("deliverAnswers");
            return condition();
        });
    }

    TemporaryFolder home;
    std::optional<WatchedBridge> bridge;
    GameManager* game = nullptr;
};

// The results are mostly ignored here and in the two helpers below. What counts is that the bridge
// notes each name for the comparison in EveryJavaMethodIsFoundAndCalled.
void callDeviceAndAnalytics() {
    isConnectedToInternet();
    for (const auto query : {getAppVersion, getPlatformName, getCountryName, getGameDataDir, getUniqueIdentifier})
        query();
    // Only the year is compared, which leaves the order and form of day and month open.
    EXPECT_THAT(getLocalDateString(2016, 12, 31), testing::HasSubstr("2016"));
    SDKHelper::logABTestGroup("A");
    SDKHelper::logFirstAppVersion("1.0");
    SDKHelper::logLevelStarted(1);
    SDKHelper::logLevelStartedNew(1, "A");
    SDKHelper::logLevelCompletedNew(1, 2, true);
    SDKHelper::logLevelCompleted(1, 2, 3, "A");
    SDKHelper::logScreen("Map");
    SDKHelper::logShopViewed(1, "A");
    SDKHelper::logInGamePurchase("Lives", 1, "A");
    SDKHelper::logNotificationAppLaunch("default", 1, "A");
    SDKHelper::logSpentCredits("gem", 2, 1);
    SDKHelper::showInterstitialAd();
    SDKHelper::showMoreApps();
    SDKHelper::openReviewsLink();
    SDKHelper::showRateDialog();
    LocalNotification::show("text", 1, 2);
    LocalNotification::cancel(2);
}

void callSocialAndGameServices() {
    SDKHelper::showFacebookLogin();
    SDKHelper::getFacebookFriends();
    SDKHelper::inviteFacebookFriends("message");
    SDKHelper::sendFriendsFacebookItem("object", "message", "friend");
    SDKHelper::deleteFacebookRequest("request");
    SDKHelper::queryForUserFacebookProfilePicture(FacebookRequestManager::getInstance());
    SDKHelper::queryForFacebookRequests(FacebookRequestManager::getInstance());
    SDKHelper::logoutFacebook();
    SocialSharing::shareFacebook("message", "link", "picture");
    SocialSharing::shareTwitter("message", "link");
    SocialSharing::shareMail("", "", "address");
    GameCenterHelper::onLogin();
    GameCenterHelper::init();
    SDKHelper::askFriendsForFacebookItem("object", "message");
    GameCenterHelper::showAchievements();
    GameCenterHelper::showScores();
    GameCenterHelper::postScore("board", 1);
    GameCenterHelper::sendEvent("event", 1);
    GameCenterHelper::logout();
}

void callStoreAndAdverts() {
    PurchaseManager::getInstance()->requestBuyProduct("product");
    PurchaseManager::getInstance()->consumeProduct("product");
    PurchaseManager::getInstance()->requestRestorePurchases();
    UnityAdsWrapper::Initialize("game");
    UnityAdsWrapper::isReady("placement");
    UnityAdsWrapper::show("placement");
}

TEST_F(Sandbox, EveryJavaMethodIsFoundAndCalled) {
    open("data");
    callDeviceAndAnalytics();
    callSocialAndGameServices();
    callStoreAndAdverts();
    const auto offered = StringUtilities::split(kProbe.ask("offeredMethods", ""s), ",");
    // Without the exact count, an empty or shortened list would still pass as a subset. A method
    // added to the offer needs a new count here and a call from the helpers.
    EXPECT_THAT(offered, SizeIs(54));
    // The answered set may hold further names, so a subset is enough.
    EXPECT_THAT(offered, testing::IsSubsetOf(bridge->answered));
    EXPECT_THAT(bridge->unanswered, IsEmpty());
}

TEST_F(Sandbox, AllTwentyNativesCanBeEntered) {
    open("data");
    game->setScore(100, 1);
    // The A/B group is read from the game because it is not fixed by the test, unlike the other
    // values in the text.
    EXPECT_EQ(kProbe.ask("askTheGame", ""s),
              "[499, Baroness' Pouch, true, 2, true, " + game->getABTestGroupStr() + "]");
    // The fallback is 0, so a call that fails cannot pass for the expected 20.
    EXPECT_EQ(kProbe.ask("enterEveryNativeWithNulls", 0), 20);
    // Lets the game run on after the null arguments, so that trouble they left for later frames
    // shows up within this test.
    advance(2);
}

TEST_F(Sandbox, ValuesCrossTheBorderUnchanged) {
    open("data");
    const std::vector<std::string> list = {"a", ""};
    // The empty list entry must survive as "[a, ]", and the parameters, given as k then a, come
    // out ordered by key.
    EXPECT_EQ(kProbe.ask("describe", ""s, true, -7, 0.5, list, SDKHelper::EventParameters{{"k", "v"}, {"a", "b"}}),
              "[true, -7, 0.5, [a, ], {a=b, k=v}]");
    // The s suffix keeps the text whole beyond its embedded zero. The strawberry is one code
    // point, 1f353, although Java stores it as two units, and the stray byte ff, which is not
    // UTF-8, arrives as fffd.
    EXPECT_EQ(kProbe.ask("codePointsOf", ""s, "a\0ë€🍓\xff"s), "61 0 eb 20ac 1f353 fffd");
    EXPECT_EQ(kProbe.ask("awkwardText", ""s), "a\0ë€🍓\ufffd"s);
    // A Java null becomes an empty string, not the fallback, which is kept for calls that give no
    // result.
    EXPECT_EQ(kProbe.ask("nullText", "neutral"s), "");
}

TEST_F(Sandbox, ExceptionsAndMissingMethodsGiveTheNeutralValueAndLeaveNoTrace) {
    open("data");
    // A failing method, a missing method and a missing class in turn must all give back the
    // caller's fallback, 7.
    EXPECT_EQ(kProbe.ask("fail", 7), 7);
    EXPECT_EQ(kProbe.ask("absent", 7), 7);
    EXPECT_EQ(JavaClass("no/such/Class").ask("absent", 7), 7);
    // An ordinary call has to work straight afterwards. An exception left pending by one of the
    // three would disturb it or make the JNI checks object.
    EXPECT_EQ(getPlatformName(), kPlatformGooglePlay);
}

TEST_F(Sandbox, ThePracticeStoreSellsAndTheSandboxRunsEveryEventAndTrial) {
    open("data");
    const int wallet = game->getWallet();
    PurchaseManager::getInstance()->requestBuyProduct(PurchaseManager::gemProducts[0].productId);
    // The purchase and the schedules arrive at their own times, so all of them are awaited
    // together before the event times are checked.
    EXPECT_TRUE(playUntil([&] {
        return game->getWallet() == wallet + 15 && game->eventScheduleValid && game->unlimitedLivesScheduleValid &&
               game->storeVersion == getAppVersion();
    }));
    for (int event = 1; event <= GameManager::kEventCount; ++event) {
        EXPECT_TRUE(game->getEventTime(event).contains(wallClock().now())) << event;
    }
    EXPECT_TRUE(game->getUnlimitedLivesTime().contains(wallClock().now()));
    EXPECT_TRUE(VIPCrown::isShown());
    EXPECT_EQ(game->getABTestSerial(), 4);
    EXPECT_EQ(game->getABTestGroup(), 1);
}

TEST_F(Sandbox, ALoginBringsFriendsWithScoresAndRequestsWithPictures) {
    open("data");
    FacebookRequestManager* social = FacebookRequestManager::getInstance();
    SDKHelper::showFacebookLogin();
    // The test must stop here on failure, since facebookFriends[0] is used below.
    ASSERT_TRUE(playUntil([&] { return game->facebookFriends.size() == 3 && !social->playerPicturePath.empty(); }));

    SDKHelper::queryForFacebookRequests(social);
    StatsManager::getInstance()->fbGetData(game->facebookFriends[0]->id);
    ASSERT_TRUE(playUntil([&] { return social->requests.size() == 3 && !game->facebookFriends[0]->scores.empty(); }));
    const auto& request = social->requests[1];
    // The extra parentheses keep the commas within the braces from splitting the macro's
    // arguments.
    EXPECT_THAT((std::vector{request.requestId, request.data, request.senderId, request.senderName}),
                ElementsAre("request-2", "askforlife", "1002", "Otto Bramble"));
    EXPECT_GT(Sprite::fromFile(request.picturePath)->width(), 0);
}

TEST_F(Sandbox, ProgressFollowsTheLoginToASecondDataDirectory) {
    // The first session lives in a child process because this process needs its one JVM for the
    // second. Both data directories lie in the same home, so they share the cloud saves kept
    // beside them.
    ASSERT_TRUE(runInChildProcess([&] {
        open("first");
        game->setScore(1234, 1);
        game->setWallet(321, false);
        BoosterManager::getInstance()->setInventory(4, BoosterManager::Type::Hammer);
        SimpleXORUserDefaults::setEncodedIntForKey(GameManager::kDefaultsKeyDailyRewardLastAwardedNumber, 1);
        // The login comes after the progress is set, so that there is something to upload.
        SDKHelper::showFacebookLogin();
        // The server's tag is taken only from a record that is as new as the device, so the upload has then arrived.
        return playUntil([&] {
                   // Once logged in, asks for the record again every 30 frames until it is new
                   // enough to carry the tag.
                   if (!game->facebookId.empty() && director().frameCount() % 30 == 0)
                       StatsManager::getInstance()->fbGetData(game->facebookId);
                   return !game->serverPlayerTag.empty();
               }) &&
               !HasFailure();
    }));

    open("second");
    // Shows that the second directory starts without scores, so those found after the login came
    // from the server.
    EXPECT_THAT(game->getScores(true), IsEmpty());
    SDKHelper::showFacebookLogin();
    ASSERT_TRUE(playUntil([&] { return !game->serverPlayerTag.empty(); }));
    EXPECT_THAT(game->getScores(true), ElementsAre(1234));
    EXPECT_THAT(game->getStars(), SizeIs(1));
    EXPECT_EQ(game->getWallet(), 321);
    EXPECT_EQ(BoosterManager::getInstance()->getInventory(BoosterManager::Type::Hammer), 4);
    EXPECT_EQ(game->getLatestCollectedDailyReward(), 1);
}

}  // namespace

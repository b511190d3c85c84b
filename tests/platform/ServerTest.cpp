// The statistics and the cloud copy, against loopback servers and through the real HTTP client.

#include "model/Settings.h"
#include "model/data/Encoding.h"
#include "model/data/Scrambling.h"
#include "model/storage/SimpleXORUserDefaults.h"
#include "platform/LoopbackServer.h"
#include "platform/PlatformTest.h"
#include "platform/SDKHelper.h"
#include "platform/stats/StatsManager.h"
#include "ui/PopupManager.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using Defaults = SimpleXORUserDefaults;

namespace {

constexpr auto kPlayer = "1000";
constexpr auto kSaveCount = GameManager::kDefaultsKeyLastSavedCount;

std::string scrambledId(const std::string& id) {
    return scrambling::scramble(id, settings().scramblerKey);
}

// Empty text stays an empty field. That differs from the scrambled form of an empty text, which
// one of the failure cases uses as owner.
std::string scrambledValue(const std::string& text) {
    return text.empty() ? "" : scrambling::scramble(text, settings().scramblerKey, 12345);
}

/// A record of the server's, with its fields as they are sent.
struct Record {
    // The defaults beat the fixture's state, with a save count of 5 against 3 and three levels
    // against two. Tests replace single fields with designated initializers, which must keep the
    // order of declaration.
    std::string owner = scrambledId(kPlayer);
    std::string wallet = scrambledValue("500");
    std::string scores = scrambledValue("11,22,33");
    std::string stars = scrambledValue("3,3,3");
    std::string boosters;
    std::string dailyReward = scrambledValue("4");
    std::string saveCount = scrambledValue("5");

    std::string text() const {
        // The order of the fields is the format itself, as they have no names. The empty boosters
        // leave two semicolons in a row.
        return owner + ";" + wallet + ";" + scores + ";" + stars + ";" + boosters + ";" + dailyReward + ";" +
               saveCount + ";tag";
    }
};

/// The player has 40 gems, two levels won, a hammer and three saves.
class Server : public PlatformTest {
protected:
    void SetUp() override {
        // Has to be set before the base class starts the game, or the requests would not go
        // through the real client.
        options.realHttp = true;
        PlatformTest::SetUp();
        game->setWallet(40, false);
        BoosterManager::getInstance()->setInventory(1, BoosterManager::Type::Hammer);
        // Two scores and two stars make two levels won, the number that is weighed against the
        // record's.
        Defaults::setEncodedStringForKey(GameManager::kDefaultsKeyScore, "10,20");
        Defaults::setEncodedStringForKey(GameManager::kDefaultsKeyStars, "1,2");
        Defaults::setEncodedIntForKey(kSaveCount, 3);
        game->facebookId = kPlayer;
        settings().statisticsHost = "127.0.0.1";
        // Each kind of request has a server of its own, so a test can tell them apart and stall or
        // stop one without the other.
        settings().statisticsPort = statistics.port();
        settings().cloudSavePort = cloud.port();
    }

    static bool isWaiting() { return PopupManager::getInstance()->busyShroud() != nullptr; }

    /// Fetches as after a login, behind the busy shroud.
    void beginFetch() {
        // The shroud is what marks the fetch as awaited. The same fetch without it loads the
        // record but shows no popup.
        PopupManager::getInstance()->addBusyShroud(PopupManager::kConnectShroudName);
        stats->fbGetData(game->facebookId);
    }

    void fetch(const std::string& answer, int status = 200) {
        cloud.answerWith(answer, status);
        beginFetch();
        // The answer comes from another thread, so real time has to pass and not just the game's.
        // A failed `ASSERT_TRUE` leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(advanceInRealTimeUntil([] { return !isWaiting(); }));
    }

    std::string awaitCloudRequest(const std::string& beginning) {
        // Returns the empty string after a timeout, with the failure already noted under the
        // expected beginning.
        EXPECT_TRUE(advanceInRealTimeUntil([&] { return !cloud.request(beginning).empty(); })) << beginning;
        return cloud.request(beginning);
    }

    /// The stored entries as the fields of an upload.
    static std::string uploadOf(std::initializer_list<std::string> keys) {
        std::string upload = "POST /jfsetData/ FB=" + scrambledId(kPlayer);
        // The values go out as they are stored, still encoded, under their plain keys. Because the
        // whole text is compared, the keys must be given in the order of the upload.
        for (const std::string& key : keys) upload += "&" + key + "=" + store().getString(Defaults::storedName(key));
        return upload;
    }

    LoopbackServer statistics;
    LoopbackServer cloud;
    // Fetched when the fixture is constructed, before `SetUp` fills in host and ports. The
    // requests still arrive because the settings are read later than that.
    StatsManager* stats = StatsManager::getInstance();
};

TEST_F(Server, EveryStatisticIsPostedAsTheServerReadsIt) {
    scriptedJava().answer("getAppVersion", "1.2 (7)");
    // Appears as Level=2 in the purchase and item posts. Their MaxLevel=3 is the level after the
    // two that the fixture has won.
    stats->selectedLevel = 2;
    const std::string id = "ID=" + md5(game->getUUID());
    // Some posts add the test group to the version and others send the bare 1.2. `logPurchase` and
    // `logPurchaseValidated` differ in just this.
    const std::string grouped = "Version=1.2" + game->getABTestGroupStr();
    // The texts are compared in full, so the order of the fields counts as well, and it varies:
    // Platform stands before Version in some posts and after it in others. Values are not escaped,
    // as the space in "Mr. Fox" shows.
    const std::pair<Callback, std::string> cases[] = {
        {[&] { stats->logEvent("E1", true); }, "jfsevent/ EventName=E1&Start=1&Finish=0"},
        {[&] { stats->logEvent("E1", false); }, "jfsevent/ EventName=E1&Start=0&Finish=1"},
        {[&] { stats->logLevelAttempt(4); }, "jfsattempts/ Level=4&Platform=DESKTOP"},
        {[&] { stats->logLevelWinByUser(4); }, "jfswbu/ " + id + "&Level=4&Platform=DESKTOP"},
        {[&] { stats->logBalance(); }, "jfsbalance/ " + id + "&Gems=40"},
        {[&] { stats->logConversion(levelWonStep(5)); }, "jfsconversion/ " + id + "&Step=12"},
        {[&] { stats->logEventLevelAttempt(4); }, "jfseventattempts/ Level=4&Platform=DESKTOP"},
        {[&] { stats->logEventStartByUser(); }, "jfseventbyuser/ " + id},
        {[&] { stats->logCollectionsCardUse("Mr. Fox"); }, "jfscharactercards/ CardName=Mr. Fox&Platform=DESKTOP"},
        {[&] { stats->logGameShopShowed(); }, "jfsshopshowed/ " + id},
        {[&] { stats->abtestSetTester(true); }, "jfsabt/ " + id + "&Tester=A"},
        {[&] { stats->abtestIncrementResult(false); }, "jfsabtset/ " + id + "&ResParam=t"},
        {[&] { stats->logLogin(); }, "jfslogin/ " + id + "&Platform=DESKTOP&Version=1.2&Country=US"},
        {[&] { stats->logLevel(4); }, "jfsdata/ " + id + "&Level=4&Platform=DESKTOP&Version=1.2&Country=US"},
        {[&] { stats->logLevelAttemptByUser(4); },
         "jfsattemptsbyuser/ " + id + "&Level=4&Version=1.2&Platform=DESKTOP"},
        {[&] { stats->logLevelLeftData(true, 4, 5, 6, 7, 8, -1); },
         "jfsmlbyuser/ Win=1&Level=4&Moves=5&Obj1=6&Obj2=7&Obj3=8&Obj4=-1&" + grouped + "&Platform=DESKTOP"},
        {[&] { stats->logAvgStars(4, 2, 900); }, "jfsavgstars/ Level=4&Stars=2&Scores=900&Platform=DESKTOP&" + grouped},
        {[&] { stats->logPurchase("VIP", 0, 15); },
         "jfspurchase/ " + id + "&Name=VIP&Amount=0.000000&Price=15.000000&Level=2&MaxLevel=3&" + grouped +
             "&Platform=DESKTOP&Country=US"},
        {[&] { stats->logPurchaseValidated("VIP", 0, 15); },
         "jfspurchasev/ " + id +
             "&Name=VIP&Amount=0.000000&Price=15.000000&Level=2&MaxLevel=3&Version=1.2&Platform=DESKTOP&Country=US"},
        {[&] { stats->logItemBuy("Lives", 9); },
         "jfsitem/ " + id + "&Name=Lives&Level=2&MaxLevel=3&Version=1.2&Platform=DESKTOP&Value=9"},
        {[&] { stats->logItemUse("Cat"); },
         "jfsitemuse/ " + id + "&Name=Cat&Level=2&MaxLevel=3&Version=1.2&Platform=DESKTOP"},
    };
    for (const auto& [log, expected] : cases) {
        const std::size_t before = statistics.requests().size();
        log();
        // Each post is awaited before the next is sent, so the last noted request belongs to this
        // case.
        ASSERT_TRUE(advanceInRealTimeUntil([&] { return statistics.requests().size() > before; })) << expected;
        EXPECT_EQ(statistics.requests().back(), "POST /" + expected);
    }
    EXPECT_THAT(cloud.requests(), IsEmpty());
}

TEST_F(Server, AFetchSendsTheScrambledIdUnescaped) {
    // The id grows by one "ü" at a time until its scrambled form holds both "+" and "=", which URL
    // encoding would change. The server must see them as they are.
    std::string id = "1";
    while (!testing::Value(scrambledId(id), AllOf(HasSubstr("+"), HasSubstr("=")))) id += "ü";
    stats->fbGetData(id);
    // The space at the end separates the target from the body, which is empty for a GET.
    EXPECT_EQ(awaitCloudRequest("GET"), "GET /jfgetData/?FB=" + scrambledId(id) + " ");
}

TEST_F(Server, ANewerRecordReplacesTheValuesThatItHolds) {
    fetch(Record().text());
    EXPECT_TRUE(showsText("Progress is loaded from server!"));
    EXPECT_EQ(game->getWallet(), 500);
    EXPECT_THAT(game->getScores(true), ElementsAre(11, 22, 33));
    EXPECT_THAT(game->getStars(), ElementsAre(3, 3, 3));
    // The record has no boosters, and an empty field leaves the local hammer alone instead of
    // clearing the inventory.
    EXPECT_EQ(BoosterManager::getInstance()->getInventory(BoosterManager::Type::Hammer), 1);
    EXPECT_EQ(game->getLatestCollectedDailyReward(), 4);
    EXPECT_TRUE(game->getShowDailyRewards());
    EXPECT_NEAR(game->getLastDailyRewardCollectedTime(), wallClock().now(), 2);
    // The record's count of 5 is taken over and raised by one for the save that follows.
    EXPECT_EQ(Defaults::getEncodedIntForKey(kSaveCount, 0), 6);
    EXPECT_EQ(game->serverPlayerTag, "tag");
    // Nothing may be left in memory only: the loaded values are flushed together with the new
    // count.
    EXPECT_EQ(memoryStore().committed(), store().entries());
    // Wallet and count are enough here, as scores and stars have just come from the server.
    EXPECT_EQ(awaitCloudRequest("POST /jfsetData/"), uploadOf({GameManager::kDefaultsKeyWallet, kSaveCount}));
}

TEST_F(Server, NewerLocalProgressIsUploaded) {
    // 7 saves against the record's 5, so the local side wins although it has won fewer levels.
    Defaults::setEncodedIntForKey(kSaveCount, 7);
    const Store::Entries before = store().entries();
    fetch(Record().text());
    EXPECT_THAT(visibleTexts(), IsEmpty());
    EXPECT_EQ(awaitCloudRequest("POST"),
              uploadOf({GameManager::kDefaultsKeyWallet, GameManager::kDefaultsKeyScore, GameManager::kDefaultsKeyStars,
                        BoosterManager::kDefaultsKeyBoostersInventory, kSaveCount}));
    // An upload must not raise the counter or change any other entry on the device.
    EXPECT_EQ(store().entries(), before);
}

TEST_F(Server, MoreLevelsWonOutweighTheCounter) {
    // One level in the record against two on the device. The device wins in spite of 9 saves
    // against 3.
    fetch(Record{.scores = scrambledValue("11"), .saveCount = scrambledValue("9")}.text());
    EXPECT_EQ(game->getWallet(), 40);
    EXPECT_THAT(game->getScores(true), ElementsAre(10, 20));
    // The counter passes the record's 9, so the progress that was kept is also the newer one at
    // the next comparison.
    EXPECT_EQ(Defaults::getEncodedIntForKey(kSaveCount, 0), 10);
    EXPECT_THAT(awaitCloudRequest("POST /jfsetData/"), HasSubstr(GameManager::kDefaultsKeyScore));
}

TEST_F(Server, EqualCountersOnlyLinkTheInstallation) {
    const Store::Entries before = store().entries();
    // Both sides have 3 saves. The other values differ, yet none is loaded or uploaded.
    fetch(Record{.saveCount = scrambledValue("3")}.text());
    EXPECT_EQ(awaitCloudRequest("POST"),
              "POST /fbsetuuid/ UUID=" + md5(game->getUUID()) + "&FB=" + scrambledId(kPlayer));
    EXPECT_EQ(store().entries(), before);
    EXPECT_THAT(argumentsOf("queryForUserFacebookProfilePicture"), SizeIs(1));
}

TEST_F(Server, AFetchThatNobodyWaitsForShowsNoPopup) {
    cloud.answerWith(Record().text());
    stats->fbGetData(kPlayer);
    ASSERT_TRUE(advanceInRealTimeUntil([&] { return game->getWallet() == 500; }));
    EXPECT_THAT(visibleTexts(), IsEmpty());
}

TEST_F(Server, AFriendsRecordGivesOnlyTheirScores) {
    // The friend has to be known before the record comes, as the scores are put on that entry.
    SDKHelper::returnFriend("1001", "Maple", "");
    const Store::Entries before = store().entries();
    // The owner inside the record decides whose it is. The fetch below asks for the player, but
    // the answer is filed under the friend.
    cloud.answerWith(Record{.owner = scrambledId("1001")}.text());
    beginFetch();
    ASSERT_TRUE(advanceInRealTimeUntil([&] { return !game->facebookFriends[0]->scores.empty(); }));
    advance(1);
    EXPECT_THAT(game->facebookFriends[0]->scores, ElementsAre(11, 22, 33));
    EXPECT_EQ(store().entries(), before);
    // The player's own record has not come, so a friend's record must not end the wait.
    EXPECT_TRUE(isWaiting());
}

TEST_F(Server, AFailedFetchEndsTheWaitAndStoresNothing) {
    const struct {
        const char* fault;
        // Empty means logged out. An owner that is damaged or empty must not be taken for that
        // empty id, or a foreign record would be loaded.
        std::string player;
        // The garbage case gives its length of 16 because it holds a zero byte, at which the text
        // would otherwise end.
        std::string answer;
        // The case with 500 sends a complete record, so the status alone has to be reason enough
        // to refuse it.
        int status = 200;
    } cases[] = {
        {"empty", kPlayer, ""},
        {"short", kPlayer, scrambledId(kPlayer) + ";" + scrambledValue("500")},
        {"garbage", kPlayer, std::string("\xff\0;;<html>;;;;;;", 16)},
        {"HTTP error", kPlayer, Record().text(), 500},
        {"damaged value", kPlayer, Record{.stars = "AAAA"}.text()},
        {"damaged owner while logged out", "", Record{.owner = "AAAA"}.text()},
        {"empty owner while logged out", "", Record{.owner = scrambledId("")}.text()},
    };
    const Store::Entries before = store().entries();
    for (const auto& failure : cases) {
        SCOPED_TRACE(failure.fault);
        game->facebookId = failure.player;
        fetch(failure.answer, failure.status);
        // One damaged field voids the record as a whole: with broken stars, the readable wallet of
        // 500 is not stored either.
        EXPECT_EQ(store().entries(), before);
        EXPECT_TRUE(showsText("Cannot sync"));
        // Closed before the next case, whose "Cannot sync" must be its own and not left over.
        PopupManager::getInstance()->dismissPopup();
        advance(1);
    }
    // No failure may lead to an upload either, as it could overwrite good progress on the server.
    EXPECT_EQ(cloud.request("POST"), "");

    // Now the connection itself fails, and `fetch` returns only because that ends the wait too.
    cloud.stop();
    fetch(Record().text());
    EXPECT_EQ(store().entries(), before);
}

TEST_F(Server, FramesGoOnWhileTheServersStall) {
    statistics.stall();
    cloud.stall();
    cloud.answerWith(Record().text());
    stats->logLogin();
    beginFetch();
    // The server notes a request before it stalls, so from here on the answer is known to be held
    // back.
    awaitCloudRequest("GET");
    advance(1);
    EXPECT_TRUE(isWaiting());
    EXPECT_EQ(game->getWallet(), 40);

    // Only the cloud server is released. The statistics server still stalls, and its held request
    // must not keep the record from being loaded.
    cloud.release();
    EXPECT_TRUE(advanceInRealTimeUntil([&] { return game->getWallet() == 500; }));
}

}  // namespace

// A deep link that takes the player away from a screen while one of its popups is open. Every popup that spends,
// pays or starts a level on a tap goes with its screen: after the link its button is out of reach, and the gems are
// kept, or else what they bought has been delivered.

#include "journeys/JourneyTest.h"
#include "model/storage/SavedState.h"
#include "platform/PurchaseManager.h"
#include "platform/UnityAdsWrapper.h"
#include "play/level/hud/HUDLayer.h"
#include "support/FeatureSetup.h"
#include "support/LevelSetup.h"

namespace {

constexpr int kLevel = 61;
constexpr int kOutOfReach = 900;
constexpr int kGems = 100;

using Booster = BoosterManager::Type;

/// Each way to a popup ends with the popup at rest on its screen.
class LeftScreenTest : public JourneyTest {
public:
    void openOutOfMoves() { runOutOfMoves(play(1)); }
    void openBoardBoosterShop() {
        boosters()->setInventory(0, Booster::Hammer);
        const GameplayLayer* screen = play(20);
        tap(findByName(BoosterManager::boosterTypeToKey(Booster::Hammer), screen->hud));
        waitForPopup("Buy Now");
    }
    void openQuit() {
        GameplayLayer* screen = play(20);
        ASSERT_TRUE(bot.playMove(*screen));
        pressBackKey();
        waitForPopup("Quit Level");
    }
    void openLevelDetails() { retry(); }
    void openLivesShop() {
        game->setLives(1);
        retry();
    }
    void openLevelDetailsBoosterShop() {
        boosters()->setInventory(0, Booster::Bombs);
        retry();
        tapFrame("UI_icon_booster_bomb");
        waitForPopup(BoosterManager::boosterTypeToName(Booster::Bombs));
    }
    void openVideoOffer() {
        retry();
        choose("FREE");
        waitForPopup("Watch Ad");
    }
    void openEventReplay() {
        announceEvent(1);
        winEventLevels(1, {1, 3, 4});
        game->setEventPrizeCollected(1, true);
        openEventMap(*this, 1);
        waitForPopup("REPLAY");
    }
    void openEventFailed() {
        announceEvent(1);
        game->setEventFailed(1, true);
        openEventMap(*this, 1);
        waitForPopup("TRY AGAIN");
    }

protected:
    void SetUp() override {
        JourneyTest::SetUp();
        becomePlayerAtLevel(kLevel);
        game->setWallet(kGems, false);
    }

    static BoosterManager* boosters() { return BoosterManager::getInstance(); }

    GameplayLayer* play(int moves) {
        stageLevel(kLevel, redPiecesLevel(kOutOfReach, moves));
        return openLevelAndSettle(*this, kLevel);
    }
    void runOutOfMoves(GameplayLayer* screen) {
        while (screen->moves > 0) ASSERT_TRUE(bot.playMove(*screen));
        waitForPopup("Out of Moves!");
    }
    /// Out of moves without a gem, the player goes on to the gem shop and taps the price of its smallest pack.
    const RuderProduct& buyTheSmallestPackForMoreMoves() {
        const RuderProduct& pack = PurchaseManager::gemProducts.front();
        game->setWallet(0, false);
        openOutOfMoves();
        if (HasFatalFailure()) return pack;
        choose("CONTINUE");
        waitForPopup("Buy Gems");
        advance(1);
        tap(findLabel(PurchaseManager::getInstance()->getPrice(pack.productId), popups->currentPopup()));
        return pack;
    }
    /// Gives up a level of one move and asks to play it again.
    void retry() {
        runOutOfMoves(play(1));
        choose("GIVE UP");
        choose("Retry");
        advance(1);
    }

    /// "Thanks!" for a video that was offered on a screen that the player has left since: its answer leaves them where
    /// they are, and the free booster waits for the level that they start next.
    void answerThanksAwayFromItsLevel(const Callback& answer) {
        const WeakPtr<MenuLayer> map = findNode<MenuLayer>();
        answer();
        advance(3);
        EXPECT_TRUE(map && !LoadingLayer::isBusy && !findNode<GameplayLayer>()) << "a level that nobody asked for";
        EXPECT_NEAR(static_cast<double>(game->getUnityAdsWatchedTime()), static_cast<double>(wallClock().now()), 10);
        EXPECT_EQ(UnityAdsWrapper::unityAdsSelectedLevel, UnityAdsWrapper::kNoLevel);
        EXPECT_FALSE(popups->busyShroud());
    }
    void expectTheFreeBoosterOnTheNextLevel() {
        backThroughAllNews();
        openLevelFromMap(kLevel);
        EXPECT_EQ(rainbowsOn(*waitForLevelAndBoosters()), 1);
    }
};

struct ScreenPopup {
    const char* name;
    void (LeftScreenTest::*open)();
    /// The caption of the button that spends, pays or starts a level.
    std::string button;
};

const ScreenPopup kScreenPopups[] = {
    {"OutOfMoves", &LeftScreenTest::openOutOfMoves, "CONTINUE"},
    {"BoardBoosterShop", &LeftScreenTest::openBoardBoosterShop, "Buy Now"},
    {"Quit", &LeftScreenTest::openQuit, "QUIT"},
    {"LevelDetails", &LeftScreenTest::openLevelDetails, "PLAY"},
    {"LivesShop", &LeftScreenTest::openLivesShop, "35"},
    {"LevelDetailsBoosterShop", &LeftScreenTest::openLevelDetailsBoosterShop, "18"},
    {"VideoOffer", &LeftScreenTest::openVideoOffer, "Watch Ad"},
    {"EventReplay", &LeftScreenTest::openEventReplay, "REPLAY"},
    {"EventFailed", &LeftScreenTest::openEventFailed, "TRY AGAIN"},
};

/// Not among them: the link to the collection, which the map opens in place of the popup that is up, so that the
/// popup's button is out of reach after it whether or not the popup goes with its screen; and the link to the
/// calendar, which with the calendar switched off, as here, leads where "map" does, and with it on opens in place of
/// the popup as the collection does. What stays through them, a popup that answers to no screen, is tried below.
const char* const kDestinations[] = {GameManager::kLinkMap, GameManager::kLinkGemShop};

class ALinkAwayFrom : public LeftScreenTest,
                      public testing::WithParamInterface<std::tuple<ScreenPopup, const char*>> {};

TEST_P(ALinkAwayFrom, TakesThePopupAlongAndSpendsNothing) {
    const auto& [popup, link] = GetParam();
    (this->*popup.open)();
    if (HasFatalFailure()) return;
    const WeakPtr<Node> shown = popups->currentPopup();
    ASSERT_TRUE(shown);
    const int gems = game->getWallet();

    game->deepLinkTo(link);
    const WeakPtr<MenuLayer> map = waitForMap(*this);
    advance(1.5f);
    // Whatever the map opened on arrival may stand in front of the old popup.
    for (int tries = 0; shown && shown->isRunning() && popups->currentPopup() != shown.get() && tries < 3; ++tries) {
        pressBackKey();
        advance(0.3f);
    }
    if (shown && shown->isRunning()) {
        const Label* button = findLabel(popup.button, shown.get());
        ASSERT_TRUE(button) << popup.button << " is not among " << testing::PrintToString(visibleTexts(shown.get()));
        tap(button);
    }
    advance(3);

    EXPECT_TRUE(map && !LoadingLayer::isBusy) << "the player stays where the link led";
    EXPECT_EQ(game->currentEvent, 0);
    EXPECT_EQ(game->getWallet(), gems);
    EXPECT_EQ(scriptedJava().callsTo("show").size(), 0u) << "an advert for a level that is gone";
    // Nothing is left waiting: the entrance goes on to its end, and no popup stays behind.
    if (!HasFailure()) backThroughAllNews();
}

INSTANTIATE_TEST_SUITE_P(LeftScreenTest, ALinkAwayFrom,
                         testing::Combine(testing::ValuesIn(kScreenPopups), testing::ValuesIn(kDestinations)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param);
                         });

}  // namespace

namespace {

TEST_F(LeftScreenTest, AnOfferMadeWhileTheLinkTakesThePlayerAwayIsNeitherShownNorPaidFor) {
    GameplayLayer* screen = play(20);
    game->deepLinkTo(GameManager::kLinkMap);
    advance(0.1f);
    // The board runs on under the loading picture, and may come to its end there.
    screen->moves = 0;
    screen->showGameOver(false);
    advance(0.3f);
    ASSERT_TRUE(LoadingLayer::isBusy);
    EXPECT_FALSE(showsText("CONTINUE")) << "an offer over the loading picture";

    waitForMap(*this);
    advance(1);
    EXPECT_FALSE(popups->currentPopup());
    EXPECT_EQ(game->getWallet(), kGems);
    backThroughAllNews();
}

}  // namespace

namespace {

/// The moment of the link in the course of a rewarded video that the player accepted on the level screen.
struct VideoMoment {
    const char* name;
    /// Whether the link waits for the reward's popup, or comes while the video plays.
    bool afterReward;
};

class ALinkDuringAVideo : public LeftScreenTest, public testing::WithParamInterface<VideoMoment> {};

TEST_P(ALinkDuringAVideo, KeepsTheRewardThatWasWatchedFor) {
    openVideoOffer();
    if (HasFatalFailure()) return;
    choose("Watch Ad");
    if (GetParam().afterReward) waitForPopup("Thanks!");

    game->deepLinkTo(GameManager::kLinkMap);
    waitForMap(*this);
    // The reward may stand behind whatever the map opened on arrival.
    backThroughNewsTo("Thanks!");
    answerThanksAwayFromItsLevel([this] { choose("OK"); });
    expectTheFreeBoosterOnTheNextLevel();
}

INSTANTIATE_TEST_SUITE_P(LeftScreenTest, ALinkDuringAVideo,
                         testing::Values(VideoMoment{"WhileItPlays", false}, VideoMoment{"OnItsReward", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

/// A link followed while "Thanks!" waits for the player, to a map that opens a popup of its own in place of it.
struct LinkPastTheReward {
    const char* link;
    /// The title of the popup that the map opens.
    const char* opened;
};

class ALinkPastTheVideosReward : public LeftScreenTest, public testing::WithParamInterface<LinkPastTheReward> {};

TEST_P(ALinkPastTheVideosReward, StartsNoLevelEvenWhenThePlayerAnswersIt) {
    // The map has a day of the calendar to show.
    game->setShowDailyRewards(true);
    game->getAvailableDailyReward();
    openVideoOffer();
    if (HasFatalFailure()) return;
    choose("Watch Ad");
    waitForPopup("Thanks!");
    const WeakPtr<Node> thanks = popups->currentPopup();

    game->deepLinkTo(GetParam().link);
    waitFor([] { return findNode<MenuLayer>() != nullptr; });
    const WeakPtr<MenuLayer> map = findNode<MenuLayer>();
    advance(3);
    EXPECT_TRUE(map && !LoadingLayer::isBusy && !findNode<GameplayLayer>()) << "a level that nobody asked for";
    EXPECT_TRUE(popupShows(GetParam().opened)) << testing::PrintToString(visibleTexts(popups->currentPopup()));
    EXPECT_TRUE(thanks && thanks->isRunning()) << "the reward waits for the player's answer";

    backThroughNewsTo("Thanks!");
    answerThanksAwayFromItsLevel([this] { choose("OK"); });
    expectTheFreeBoosterOnTheNextLevel();
}

INSTANTIATE_TEST_SUITE_P(LeftScreenTest, ALinkPastTheVideosReward,
                         testing::Values(LinkPastTheReward{GameManager::kLinkMap, "Daily Reward"},
                                         LinkPastTheReward{GameManager::kLinkDailyReward, "Daily Reward"},
                                         LinkPastTheReward{GameManager::kLinkCharacterCollection, "Characters"}),
                         [](const auto& info) { return std::string(info.param.link); });

/// The reward's answer takes away nothing that came after the popup that the video was offered from.
TEST_F(LeftScreenTest, TheRewardsAnswerLeavesWhatTheMapOpenedSinceToThePlayer) {
    // The map has an advert to show, and then a VIP member's weekly gems.
    game->unlimitedLivesAdDone = false;
    saved::set(GameManager::kDefaultsKeyVIPExpirationDate, localDateText(currentTime() + 2 * kSecondsPerDay));
    saved::commit(GameManager::kDefaultsKeyVIPLastWeeklyAvailableDate,
                  localDateText(currentTime() - 8 * kSecondsPerDay));
    ASSERT_GT(game->getWeeklyVIPAwardGems(), 0);
    openVideoOffer();
    if (HasFatalFailure()) return;
    choose("Watch Ad");
    waitForPopup("Thanks!");
    game->deepLinkTo(GameManager::kLinkMap);
    waitForMap(*this);
    advance(3);
    ASSERT_FALSE(popupShows("Thanks!"));

    // Two quick presses of the back key: the advert goes, and "Thanks!" is answered on its way back in, just before
    // the gems come.
    pressBackKey();
    advance(0.3f);
    ASSERT_TRUE(popupShows("Thanks!"));
    const int gems = game->getWallet();
    answerThanksAwayFromItsLevel([this] { pressBackKey(); });
    EXPECT_TRUE(popupShows("Here are your weekly gems"))
        << testing::PrintToString(visibleTexts(popups->currentPopup()));
    EXPECT_EQ(game->getWallet(), gems) << "paid for a popup that nobody saw";
    chooseFrame("VIP_buttontext_collect");
    advance(1);
    EXPECT_GT(game->getWallet(), gems);
}

}  // namespace

namespace {

/// When the gems come: only once the next screen has come, or while the loading picture is up. A prompt store's
/// answer is delivered a second after the tap, and the link comes just before that.
struct StoreAnswer {
    const char* name;
    FakeJavaSide::StoreMode mode;
    float linkAfter;
    bool underThePicture;
};

class ALinkDuringAPurchase : public LeftScreenTest,
                             public testing::WithParamInterface<std::tuple<const char*, StoreAnswer>> {};

/// The gems are the player's once the store has taken the money, whichever screen is shown when it answers, and so is
/// its "Great!", which answers to no screen.
TEST_P(ALinkDuringAPurchase, DeliversTheGemsAndFreesTheScreen) {
    const auto& [link, answer] = GetParam();
    javaSide.storeMode = answer.mode;
    const RuderProduct& pack = buyTheSmallestPackForMoreMoves();
    if (HasFatalFailure()) return;
    waitFor([this] { return popups->busyShroud() != nullptr; });
    advance(answer.linkAfter);

    game->deepLinkTo(link);
    if (answer.underThePicture) {
        waitFor([&] { return game->getWallet() == pack.amount; }, 1);
        ASSERT_TRUE(LoadingLayer::screenIsLeaving) << "the gems came after the swap";
    }
    waitForMap(*this);
    backThroughNewsTo("Great!");
    choose("OK");
    advance(1);
    EXPECT_EQ(game->getWallet(), pack.amount);
    EXPECT_FALSE(popups->busyShroud());
    backThroughAllNews();
}

INSTANTIATE_TEST_SUITE_P(
    LeftScreenTest, ALinkDuringAPurchase,
    testing::Combine(testing::Values(GameManager::kLinkMap, GameManager::kLinkGemShop),
                     testing::Values(StoreAnswer{"Late", FakeJavaSide::StoreMode::Late, 0, false},
                                     StoreAnswer{"UnderThePicture", FakeJavaSide::StoreMode::Approve, 1, true})),
    [](const auto& info) { return std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name; });

/// The purchase's "Great!" waits under the calendar in front of the busy shroud, and is still the player's to reach.
TEST_F(LeftScreenTest, AnAnsweredPurchaseWaitsUnderTheMapsPopupAndLiftsTheShroud) {
    game->setShowDailyRewards(true);
    game->getAvailableDailyReward();
    const RuderProduct& pack = buyTheSmallestPackForMoreMoves();
    if (HasFatalFailure()) return;
    waitForPopup("Great!");

    game->deepLinkTo(GameManager::kLinkDailyReward);
    waitForMap(*this);
    advance(1);
    ASSERT_TRUE(popupShows("Daily Reward"));
    EXPECT_TRUE(popups->busyShroud());
    choose("COLLECT");
    choose("OK");
    waitForPopup("Great!");
    pressBackKey();
    advance(1);
    EXPECT_FALSE(popups->busyShroud());
    EXPECT_GE(game->getWallet(), pack.amount);
    backThroughAllNews();
}

}  // namespace

// A level ends while a popup that answers to no screen is up, a notice, a gift or a purchase's "Great!", and the
// player's finger is still on its OK. The level's own popup, the results or the offer of moves, comes in front, and
// the finger lifted over it answers nothing: the popup beneath waits for the player, and the level's popup stays
// until the player answers it, so a finished level always has its way out.

#include "engine/input/Input.h"
#include "journeys/JourneyTest.h"
#include "platform/PurchaseManager.h"
#include "play/level/ResultsPopup.h"
#include "popups/CommonPopups.h"
#include "support/FeatureSetup.h"
#include "support/LevelSetup.h"
#include "ui/PopupMotion.h"

namespace {

constexpr int kMainLevel = 61;
constexpr int kEvent = 1;
constexpr int kEventLevel = 1;
constexpr int kPiecesToWin = 6;
constexpr int kOutOfReach = 900;
constexpr char kOutOfMovesTitle[] = "Out of Moves!";

enum class Map { Main, Event };
enum class End { Won, OutOfMoves };
enum class Waiting { Purchase, VideoReward, Gift, Notice };

struct Case {
    const char* name;
    Waiting waiting;
    Map map;
    End end;
};

/// The text by which each waiting popup is known.
std::string textOf(Waiting waiting) {
    switch (waiting) {
        case Waiting::Purchase: return "Have fun with your purchase!";
        case Waiting::VideoReward: return "Thanks!";
        case Waiting::Gift: return "Prize Collected!";
        case Waiting::Notice: return "Oops!";
    }
    return "";
}

class ALevelEndOverAWaitingPopup : public JourneyTest, public testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        JourneyTest::SetUp();
        becomePlayerAtLevel(kMainLevel);
        game->setWallet(50, false);
        const Case& c = GetParam();
        const LevelData level = c.end == End::Won ? redPiecesLevel(kPiecesToWin) : redPiecesLevel(kOutOfReach, 1);
        if (c.map == Map::Main) {
            stageLevel(kMainLevel, level);
            screen = openLevelAndSettle(*this, kMainLevel);
        } else {
            announceEvent(kEvent);
            game->currentEvent = kEvent;
            replaceLevel(kEventLevel, level);
            screen = openLevelAndSettle(*this, kEventLevel);
        }
    }

    /// What the player is given meanwhile: the purchase as the store delivers it, a second later, and the others as
    /// they come along.
    void sendWaitingPopup() {
        switch (GetParam().waiting) {
            case Waiting::Purchase:
                PurchaseManager::getInstance()->provideContentForIdentifier(PurchaseManager::gemProducts[0].productId);
                break;
            case Waiting::VideoReward: CommonPopups::showUnityAdsWatchedSuccessfully(noteAnswer()); break;
            case Waiting::Gift: CommonPopups::showCharacterRewardDelivery({5, "gems"}); break;
            case Waiting::Notice: CommonPopups::showSyncFailed(); break;
        }
    }
    void waitForWaitingPopup() {
        waitFor([&] { return popupShows(textOf(GetParam().waiting)); });
        waiting = popups->currentPopup();
        advance(kPopupFlightSeconds);
    }
    Callback noteAnswer() {
        return [this] { ++answers; };
    }

    /// The popup that ends the level, once it has arrived.
    Node* levelsOwnPopup() const {
        Node* current = popups->currentPopup();
        if (!current) return nullptr;
        const bool ends = GetParam().end == End::Won ? current->name() == kLevelWonPopupName
                                                     : findLabel(kOutOfMovesTitle, current) != nullptr;
        return ends ? current : nullptr;
    }

    WeakPtr<GameplayLayer> screen;
    WeakPtr<Node> waiting;
    int answers = 0;
};

TEST_P(ALevelEndOverAWaitingPopup, LeavesBothToThePlayer) {
    const Case& c = GetParam();
    if (c.end == End::Won) {
        while (!screen->goalReached) ASSERT_TRUE(bot.playMove(*screen.get()));
        sendWaitingPopup();
    } else if (c.waiting == Waiting::Purchase) {
        // The board takes the last move before the purchase arrives, and settles after.
        sendWaitingPopup();
        ASSERT_TRUE(bot.playMove(*screen.get()));
    } else {
        ASSERT_TRUE(bot.playMove(*screen.get()));
        sendWaitingPopup();
    }
    waitForWaitingPopup();
    ASSERT_FALSE(levelsOwnPopup()) << "the level ended before the popup came";

    const Vec2 ok = findLabel("OK", waiting.get())->worldBox().center();
    input().touchDown(ok);
    waitFor([&] { return levelsOwnPopup() != nullptr; }, 60);
    Node* ending = levelsOwnPopup();
    input().touchUp(ok);
    advance(1);

    EXPECT_EQ(popups->currentPopup(), ending) << "the level's end was taken away";
    EXPECT_FALSE(popups->isPopupLeaving());
    ASSERT_TRUE(waiting && waiting->isRunning()) << "the popup beneath was taken away";
    EXPECT_EQ(answers, 0);

    tapText(c.end == End::Won ? "NEXT" : "CONTINUE");
    waitFor([&] { return popups->currentPopup() == waiting.get() && !LoadingLayer::isBusy; });
    advance(1);
    tapText("OK");
    advance(1);
    EXPECT_FALSE(waiting && waiting->isRunning()) << "the player's OK did not answer it";
    if (c.waiting == Waiting::VideoReward) {
        EXPECT_EQ(answers, 1);
    }
    if (c.end == End::OutOfMoves) {
        EXPECT_TRUE(screen && screen->grid->isWaitingForMove()) << "play did not go on";
    }
}

const Case kCases[] = {
    {"PurchaseOnAnEventWon", Waiting::Purchase, Map::Event, End::Won},
    {"PurchaseOnTheMapWon", Waiting::Purchase, Map::Main, End::Won},
    {"PurchaseOnAnEventOutOfMoves", Waiting::Purchase, Map::Event, End::OutOfMoves},
    {"PurchaseOnTheMapOutOfMoves", Waiting::Purchase, Map::Main, End::OutOfMoves},
    {"VideoRewardOnTheMapWon", Waiting::VideoReward, Map::Main, End::Won},
    {"GiftOnAnEventWon", Waiting::Gift, Map::Event, End::Won},
    {"NoticeOnTheMapOutOfMoves", Waiting::Notice, Map::Main, End::OutOfMoves},
};

INSTANTIATE_TEST_SUITE_P(EachCase, ALevelEndOverAWaitingPopup, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

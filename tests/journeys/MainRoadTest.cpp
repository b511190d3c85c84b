// A new player's first hour, by taps and the back key alone.

#include "platform/PurchaseManager.h"
#include "play/board/GridLayer.h"
#include "play/level/GameplayLayer.h"
#include "popups/dialog/DialogLayer.h"
#include "screens/map/MenuLayer.h"
#include "support/FakeJavaSide.h"
#include "support/HarnessTest.h"
#include "support/MapSetup.h"
#include "support/bot/Bot.h"
#include "ui/LoadingLayer.h"
#include "ui/PopupManager.h"

class MainRoadTest : public HarnessTest {
protected:
    static constexpr int kMostAttempts = 4;

    static GameManager& game() { return *GameManager::getInstance(); }
    static BoosterManager& boosters() { return *BoosterManager::getInstance(); }
    static Node* popup() { return PopupManager::getInstance()->currentPopup(); }
    static bool popupShows(const std::string& text) { return popup() && showsText(text, popup()); }
    static std::string titleOf(int level) { return "Level " + std::to_string(level); }

    static int firstChestLevel() {
        int level = 1;
        while (!game().getTreasureChestLevels().at(level - 1)) ++level;
        return level;
    }

    /// Taps a caption once it is on a popup that has arrived.
    void choose(const std::string& caption) {
        waitFor([&] { return popupShows(caption); });
        advance(1);
        tap(findLabel(caption, popup()));
    }

    /// Gets through the map's story and news with the back key until `arrived` holds.
    void backThroughNews(const Condition& arrived) {
        waitForMap(*this);
        for (int second = 0; second < 120; ++second) {
            advance(1);
            if (arrived()) return;
            if (popup() || findNode<DialogLayer>()) pressBackKey();
        }
        waitFor(arrived, 0);
    }
    void backThroughNewsTo(const std::string& text) {
        backThroughNews([&] { return popupShows(text); });
    }
    void backThroughAllNews() {
        backThroughNews([] { return game().menuLayer->isEntranceOver() && !popup(); });
    }

    GameplayLayer* waitForLevel() {
        waitFor([] { return !LoadingLayer::isBusy && findNode<GameplayLayer>(); });
        return findNode<GameplayLayer>();
    }

    void winAndReturnToMap() {
        for (int attempt = 1; attempt <= kMostAttempts; ++attempt) {
            waitForLevel();
            if (bot.playLevel().outcome == Bot::Outcome::Won) break;
            choose("Retry");
            choose("PLAY");
        }
        advance(5);
        choose("NEXT");
    }

    void playUpToTheFirstChest() {
        tap(findByName("play"));
        winAndReturnToMap();
        for (int level = 2; level < firstChestLevel(); ++level) {
            backThroughNewsTo(titleOf(level));
            EXPECT_EQ(game().getLastLevel(), level) << "the map has unlocked it";
            choose("PLAY");
            winAndReturnToMap();
        }
    }

    void takeTheGiftAndLearnItsUse() {
        const int level = firstChestLevel();
        const BoosterManager::Type gift = game().getChestRewardContent(level).boosterType;
        backThroughNewsTo("New Booster!");
        choose("CONTINUE");
        backThroughNewsTo(titleOf(level));
        EXPECT_EQ(boosters().getBoosterNewlyUnlocked(), gift);
        choose("PLAY");
        EXPECT_EQ(waitForLevel()->tutorialBooster, gift);
        winAndReturnToMap();
        EXPECT_EQ(boosters().getBoosterNewlyUnlocked(), BoosterManager::Type::None);
        backThroughAllNews();
    }

    void openNewestLevel() {
        tapLevel(*this, game().getLatestLevel());
        backThroughNewsTo(titleOf(game().getLatestLevel()));
        choose("PLAY");
    }

    void quitUntilOutOfLives() {
        for (int lives = game().getLives(); lives > 0; --lives) {
            openNewestLevel();
            GameplayLayer* screen = waitForLevel();
            ASSERT_TRUE(bot.playMove(*screen));
            advance(5);
            waitFor([&] { return screen->grid->isWaitingForMove() && !findNode<DialogLayer>(); });
            tapFrame("hud_menubutton");
            advance(1);
            tapFrame("settings_icon_home");
            choose("QUIT");
            backThroughAllNews();
            ASSERT_EQ(game().getLives(), lives - 1);
        }
    }

    /// The middle pack of lives costs more than a new player has.
    void buyGemsAndThenLives() {
        const int gems = game().getWallet();
        const RuderProduct& pack = PurchaseManager::gemProducts[1];
        openNewestLevel();
        waitForText("You ran out of lives!");
        choose("105");
        choose(std::to_string(pack.amount));
        waitFor([&] { return game().getWallet() == gems + pack.amount; });
        choose("OK");
        choose("105");
        EXPECT_EQ(waitForLevel()->level, game().getLatestLevel());
        EXPECT_EQ(game().getWallet(), gems + pack.amount - 105);
    }

    static std::string progress() {
        return testing::PrintToString(std::tuple(
            game().getScores(true), game().getStars(), game().getWallet(), game().getLives(), game().getLastLevel(),
            boosters().getInventory(game().getChestRewardContent(firstChestLevel()).boosterType)));
    }

    FakeJavaSide javaSide{*this};
    Bot bot{*this};
};

TEST_F(MainRoadTest, FromAFreshInstallToTheShopsAndBackAfterARestart) {
    const TemporaryFolder notes;
    playEarlierRun([&] {
        launchToSplash(*this);
        playUpToTheFirstChest();
        takeTheGiftAndLearnItsUse();
        quitUntilOutOfLives();
        buyGemsAndThenLives();
        EXPECT_EQ(game().getLives(), 10);
        notes.write("progress", progress());
    });

    launchToSplash(*this);
    EXPECT_EQ(progress(), notes.read("progress"));
    tap(findByName("play"));
    backThroughAllNews();
    openNewestLevel();
    EXPECT_EQ(waitForLevel()->level, firstChestLevel() + 1);
}

TEST_F(MainRoadTest, ClosingTheGameAtTheResultsKeepsTheNextLevelsChest) {
    playEarlierRun([&] {
        launchToSplash(*this);
        const int level = firstChestLevel() - 1;
        becomePlayerAtLevel(level);
        game().setLastLevel(level, game().setScore(game().getScoreGoal(level).front(), level));
    });

    launchToSplash(*this);
    game().unlimitedLivesAdDone = game().starterPackShown = true;
    tap(findByName("play"));
    waitForText("New Booster!");
    const GameManager::RewardContent gift = game().getChestRewardContent(firstChestLevel());
    EXPECT_EQ(boosters().getInventory(gift.boosterType), gift.amount);
}

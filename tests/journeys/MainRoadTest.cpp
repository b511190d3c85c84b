// A new player's first hour, by taps and the back key alone.

#include "journeys/JourneyTest.h"
#include "platform/PurchaseManager.h"
#include "play/board/GridLayer.h"

// Drives the game from first launch through its early levels, a chest's gift, the loss of every
// life and the shop, then restarts it to see what was kept. The helpers are stages of one road:
// each begins on the screen where the one before it ended, so their order matters. The later tests
// take a shortcut, recording a win directly on the level before the first chest, and check that
// its gift arrives exactly once.
class MainRoadTest : public JourneyTest {
protected:
    /// Each test plays an earlier run first.
    void SetUp() override {}

    static BoosterManager& boosters() { return *BoosterManager::getInstance(); }

    // The list is indexed from 0 and levels from 1: if the first true entry is at index 6, the
    // answer is 7.
    int firstChestLevel() const {
        int level = 1;
        while (!game->getTreasureChestLevels().at(level - 1)) ++level;
        return level;
    }

    // The first level opens straight from "play", while later ones open from a popup on the map.
    // The loop stops short of the chest's level: with a chest at 7 it wins 1 to 6, and the gift is
    // left for the next helper.
    void playUpToTheFirstChest() {
        tap(findByName("play"));
        winAndReturnToMap();
        for (int level = 2; level < firstChestLevel(); ++level) {
            backThroughNewsTo(titleOf(level));
            EXPECT_EQ(game->getLastLevel(), level) << "the map has unlocked it";
            choose("PLAY");
            winAndReturnToMap();
        }
    }

    // The gift's popup has to be answered before the level's own appears. The booster counts as
    // newly unlocked, and is the level's tutorial, until that level is won.
    void takeTheGiftAndLearnItsUse() {
        const int level = firstChestLevel();
        const BoosterManager::Type gift = game->getChestRewardContent(level).boosterType;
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

    void openNewestLevel() { openLevelFromMap(game->getLatestLevel()); }

    // A life goes with the first move, so each round makes one before quitting. From 5 lives the
    // rounds must leave 4, 3, 2, 1 and 0.
    void quitUntilOutOfLives() {
        for (int lives = game->getLives(); lives > 0; --lives) {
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
            ASSERT_EQ(game->getLives(), lives - 1);
        }
    }

    /// The middle pack of lives costs more than a new player has.
    void buyGemsAndThenLives() {
        const int gems = game->getWallet();
        const RuderProduct& pack = PurchaseManager::gemProducts[1];
        openNewestLevel();
        waitForText("You ran out of lives!");
        // The first tap on the price cannot be paid and leads to the gem packs. The second, after
        // the purchase, buys the lives and goes on into the level.
        choose("105");
        choose(std::to_string(pack.amount));
        waitFor([&] { return game->getWallet() == gems + pack.amount; });
        choose("OK");
        choose("105");
        EXPECT_EQ(waitForLevel()->level, game->getLatestLevel());
        EXPECT_EQ(game->getWallet(), gems + pack.amount - 105);
    }

    // Gives the state as text, so that one run can write it to a file and the next can compare it
    // whole.
    std::string progress() const {
        return testing::PrintToString(std::tuple(
            game->getScores(true), game->getStars(), game->getWallet(), game->getLives(), game->getLastLevel(),
            boosters().getInventory(game->getChestRewardContent(firstChestLevel()).boosterType)));
    }
};

TEST_F(MainRoadTest, FromAFreshInstallToTheShopsAndBackAfterARestart) {
    const TemporaryFolder notes;
    playEarlierRun([&] {
        launchGame();
        playUpToTheFirstChest();
        takeTheGiftAndLearnItsUse();
        quitUntilOutOfLives();
        buyGemsAndThenLives();
        EXPECT_EQ(game->getLives(), 10);
        notes.write("progress", progress());
    });

    launchGame();
    EXPECT_EQ(progress(), notes.read("progress"));
    tap(findByName("play"));
    backThroughAllNews();
    openNewestLevel();
    // The chest's level was won once and the later visits were quit, so the newest level is just
    // one past it.
    EXPECT_EQ(waitForLevel()->level, firstChestLevel() + 1);
}

TEST_F(MainRoadTest, ClosingTheGameWhileTheChestsGiftFliesKeepsTheGift) {
    playEarlierRun([&] {
        launchGame();
        const int level = firstChestLevel() - 1;
        becomePlayerAtLevel(level);
        // The inner call stores a score that meets the level's first goal, and its result is
        // handed on as the win, so no board has to be played.
        game->setLastLevel(level, game->setScore(game->getScoreGoal(level).front(), level));
        game->unlimitedLivesAdDone = game->starterPackShown = true;
        tap(findByName("play"));
        // The chest has opened, and the gift is on its way to its popup.
        waitFor([&] { return findByFrame("boosterchest_open_05") != nullptr; });
        // The earlier run ends here, with the chest open but the popup that presents the gift not
        // yet up.
        advance(0.5f);
        ASSERT_FALSE(popupShows("New Booster!"));
    });

    launchGame();
    game->unlimitedLivesAdDone = game->starterPackShown = true;
    // The chest's own level has not been played yet, so its story is not due.
    game->setSkippedDialogs(0);
    // The story after the level already won is emptied, and the one after the chest's level gets a
    // marker text. The wait below ends on either the gift or the marker, so a story told too early
    // fails at once instead of timing out.
    game->dialogs[{GameManager::DialogLocation::PostLevel, firstChestLevel() - 1}] = {};
    game->dialogs[{GameManager::DialogLocation::PostLevel, firstChestLevel()}] = {"", "", "", "Not played yet."};
    tap(findByName("play"));
    waitFor([&] { return popupShows("New Booster!") || showsText("Not played yet."); });
    EXPECT_FALSE(showsText("Not played yet."));
    EXPECT_EQ(game->getLastLevel(), firstChestLevel());
    const GameManager::RewardContent gift = game->getChestRewardContent(firstChestLevel());
    // An exact amount catches a gift given twice as well as one lost.
    EXPECT_EQ(boosters().getInventory(gift.boosterType), gift.amount);
}

TEST_F(MainRoadTest, ARetryOfTheLevelThatOpenedAChestKeepsTheChest) {
    launchGame();
    const int level = firstChestLevel() - 1;
    becomePlayerAtLevel(level);
    game->unlimitedLivesAdDone = game->starterPackShown = true;
    for (int win = 0; win < 2; ++win) {
        game->setLastLevel(level, game->setScore(game->getScoreGoal(level).front(), level));
        // Only the first pass starts the level, so the second win is recorded with the retry on
        // screen.
        if (win == 0) game->startLevel(level);
        waitForLevel();
    }
    game->gotoMap(false, false, false, "");
    waitForText("New Booster!");
    const GameManager::RewardContent gift = game->getChestRewardContent(firstChestLevel());
    EXPECT_EQ(boosters().getInventory(gift.boosterType), gift.amount);
}

TEST_F(MainRoadTest, ClosingTheGameAtTheResultsKeepsTheNextLevelsChest) {
    playEarlierRun([&] {
        launchGame();
        const int level = firstChestLevel() - 1;
        becomePlayerAtLevel(level);
        // The run ends as soon as the win is stored, before any map has opened, so the next launch
        // has to present the gift from saved state alone.
        game->setLastLevel(level, game->setScore(game->getScoreGoal(level).front(), level));
    });

    launchGame();
    game->unlimitedLivesAdDone = game->starterPackShown = true;
    tap(findByName("play"));
    waitForText("New Booster!");
    const GameManager::RewardContent gift = game->getChestRewardContent(firstChestLevel());
    EXPECT_EQ(boosters().getInventory(gift.boosterType), gift.amount);
}

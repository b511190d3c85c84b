// Three golden hearts and the chests that they open.

#include <set>

#include "journeys/JourneyTest.h"
#include "model/storage/SavedState.h"
#include "popups/GemsShopPopup.h"
#include "screens/map/widgets/GoldHeartsButton.h"
#include "screens/minigame/DoorMinigameLayer.h"
#include "support/LevelSetup.h"

class ChestGameTest : public JourneyTest {
protected:
    static constexpr int kFirstLevel = 2;

    // Hearts and gems are set before the map is built, and the entrance is waited out so that the
    // hearts button can be tapped on return.
    void openMapWith(int hearts, int gems) {
        game->setGoldHeartInventory(hearts);
        game->setWallet(gems, false);
        openMapAtLevel(kFirstLevel);
        waitForEntrance(*this);
    }
    void tapHearts() { tap(findNode<GoldHeartsButton>()); }
    // Needs at least three hearts, as with fewer the button does not lead to the chests.
    void enter() {
        tapHearts();
        screen = waitForNode<DoorMinigameLayer>();
    }

    /// Waits until its buttons work.
    DoorMinigameLayer::PrizeInfo pick(int chest) {
        waitFor([this] { return screen->chestMenu->isEnabled(); });
        std::set<std::string> different;
        // The set drops equal descriptions, so a size of 3 means that no two chests offer the same
        // prize.
        for (const auto& prize : screen->prizes) different.insert(prize.description);
        EXPECT_EQ(different.size(), 3u);
        tap(screen->chests[chest]);
        advance(5.1f);
        return screen->prizes[chest];
    }

    // The prize must still be unpaid when this is called, because the expectation adds it to what
    // is owned now. COLLECT is tapped twice to show that a second tap pays nothing more.
    void collectAndExpect(const DoorMinigameLayer::PrizeInfo& prize) {
        const Owned expected = withPrize(owned(), rewardOf(prize));
        tapText("COLLECT");
        tapText("COLLECT");
        waitForMap(*this);
        EXPECT_EQ(owned(), expected);
    }

    /// What the player owns, lives included.
    struct Owned {
        Belongings belongings;
        int lives = 0;

        bool operator==(const Owned&) const = default;
        /// Gems, boosters by type, lives.
        std::string text() const {
            // Booster types become plain numbers in a sorted map, so equal belongings give equal
            // text. That lets the state be written to a file in one run and compared in another.
            std::map<int, int> boosters;
            for (const auto& [type, count] : belongings.boosters) boosters[static_cast<int>(type)] = count;
            return testing::PrintToString(std::tuple(belongings.gems, boosters, lives));
        }
    };
    Owned owned() const { return {belongings(), saved::number(GameManager::kDefaultsKeyLives)}; }

    /// What the disk holds of a visit.
    struct Disk {
        int hearts = 0;
        GameManager::RewardContent waiting;
        Owned owned;
    };
    // Reads through the game's own getters, so it describes the disk only when called right after
    // a flush, as seenAfterEachFlush() does.
    Disk disk() const { return {game->getGoldHeartInventory(), game->getChestPrizeWaiting(), owned()}; }

    // Turns what the screen shows into the reward the game would store. Gems and lives have icons
    // of their own; for the rest, the part of the frame's name after its last underscore is the
    // booster.
    static GameManager::RewardContent rewardOf(const DoorMinigameLayer::PrizeInfo& prize) {
        if (prize.iconFrame == "UI_icon_gem_big") return {prize.amount, "gems"};
        if (prize.iconFrame == "UI_icon_heart") return {prize.amount, "lives"};
        return {prize.amount, prize.iconFrame.substr(prize.iconFrame.rfind('_') + 1)};
    }
    static bool same(const GameManager::RewardContent& one, const GameManager::RewardContent& other) {
        return std::tie(one.kind, one.boosterType, one.amount) == std::tie(other.kind, other.boosterType, other.amount);
    }
    // Works on a copy, so the caller's state stays as it was. A reward of kind None adds nothing,
    // which lets ownedAfterARestart() pass a disk state on which no prize waits.
    static Owned withPrize(Owned owned, const GameManager::RewardContent& prize) {
        using Kind = GameManager::RewardContent::Kind;
        if (prize.kind == Kind::Gems) owned.belongings.gems += prize.amount;
        if (prize.kind == Kind::Lives) owned.lives += prize.amount;
        if (prize.kind == Kind::Booster) owned.belongings.boosters[prize.boosterType] += prize.amount;
        return owned;
    }
    /// What the player would own after a kill in this state and the next start.
    static Owned ownedAfterARestart(const Disk& disk) { return withPrize(disk.owned, disk.waiting); }

    DoorMinigameLayer* screen = nullptr;
};

TEST_F(ChestGameTest, ThreeHeartsBuyOnePrizeAndARetryNeedsGems) {
    // Thresholds this low put all three stars within reach of a simple win.
    LevelData easyStars = redPiecesLevel(3);
    easyStars.firstStarScore = 10;
    easyStars.secondStarScore = 20;
    easyStars.thirdStarScore = 30;
    openMapWith(0, 1);
    // Levels 2, 3 and 4 are won in turn, which brings the hearts to 1, 2 and 3. Before each, the
    // button is tapped with 0, 1 and 2 hearts and answers with a CONTINUE choice instead of the
    // chests.
    for (int level = kFirstLevel; level < kFirstLevel + 3; ++level) {
        tapHearts();
        choose("CONTINUE");
        advance(1);

        stageLevel(level, easyStars);
        offerGoldHeart(level);
        openLevelFromMap(level);
        winAndReturnToMap();
        backThroughAllNews();
        ASSERT_EQ(game->getGoldHeartInventory(), level - kFirstLevel + 1);
    }

    enter();
    const auto prize = pick(1);
    EXPECT_EQ(game->getGoldHeartInventory(), 0);

    // The first retry costs 2 gems and the player has 1, so the shop opens. Closing it must charge
    // nothing and leave the prize to be collected.
    tapText("RETRY");
    EXPECT_EQ(popups->currentPopupName(), GemsShopPopup::kPopupName);
    chooseFrame("UI_button_close");
    advance(1);
    EXPECT_EQ(game->getWallet(), 1);
    collectAndExpect(prize);
}

TEST_F(ChestGameTest, SixRetriesDoubleInPriceAndEachIsChargedOnce) {
    openMapWith(7, 200);
    enter();
    Belongings expected = belongings();
    // The prices 2, 4, 8, 16, 32 and 64 add up to 126 of the 200 gems. price % 3 alternates
    // between chests 2 and 1, so the choice of chest varies too.
    for (int price = 2; price <= 64; price *= 2) {
        pick(price % 3);
        // Only the first tap may count. A second RETRY would charge again, and COLLECT would start
        // leaving for the map, which the busy check below would notice.
        for (const char* button : {"RETRY", "RETRY", "COLLECT"}) tap(findLabel(button));
        expected.gems -= price;
        ASSERT_EQ(belongings(), expected);
        ASSERT_FALSE(LoadingLayer::isBusy) << "the prize was given up";
    }
    // After the sixth retry the prize is final. All seven turns together cost one set of three
    // hearts, which leaves 7 - 3 = 4.
    const auto prize = pick(0);
    EXPECT_FALSE(showsText("RETRY"));
    EXPECT_EQ(game->getGoldHeartInventory(), 4);
    collectAndExpect(prize);
}

TEST_F(ChestGameTest, NoKillTakesTheHeartsWithoutThePrizeOrPaysItTwice) {
    enum State { Untouched, Waiting, Collected, Torn };
    openMapWith(5, 10);
    enter();
    waitFor([this] { return screen->chestMenu->isEnabled(); });
    // Taken after entering but before a chest is picked: entering alone takes no hearts, so there
    // are still 5 here.
    const Disk before = disk();
    DoorMinigameLayer::PrizeInfo prize;
    // The states are only recorded here and sorted afterwards, since the prize that they are
    // compared with is not known until the visit has picked a chest.
    const auto seen = seenAfterEachFlush<Disk>(
        [&] {
            prize = pick(2);
            tapText("COLLECT");
            waitForMap(*this);
        },
        [this] { return disk(); });

    const GameManager::RewardContent reward = rewardOf(prize);
    std::vector<State> states;
    for (const Disk& state : seen) {
        const bool nothingWaits = state.waiting.kind == GameManager::RewardContent::Kind::None;
        // Each state on disk must be one of three whole ones. Hearts down to 2 with no prize
        // waiting and nothing gained, for instance, matches none of them and counts as torn. So
        // does a prize that is both paid and still waiting.
        if (state.hearts == before.hearts && nothingWaits && state.owned == before.owned) {
            states.push_back(Untouched);
        } else if (state.hearts == 2 && same(state.waiting, reward) && state.owned == before.owned) {
            states.push_back(Waiting);
        } else if (state.hearts == 2 && nothingWaits && state.owned == withPrize(before.owned, reward)) {
            states.push_back(Collected);
        } else {
            states.push_back(Torn);
        }
    }
    EXPECT_THAT(states, testing::Each(testing::Ne(Torn)));
    // Without this, a visit that saved nothing between the pick and the payment would pass, and
    // the prize on show would not be covered at all.
    EXPECT_THAT(states, testing::Contains(Waiting));
    EXPECT_EQ(states.back(), Collected);
}

TEST_F(ChestGameTest, NoKillDuringARetryLosesTheGemsOfATurnNotYetPlayed) {
    openMapWith(3, 10);
    enter();
    const GameManager::RewardContent given = rewardOf(pick(0));
    // The first prize is on show but not paid, so it is not part of this state.
    const Owned before = owned();
    DoorMinigameLayer::PrizeInfo next;
    const auto seen = seenAfterEachFlush<Disk>(
        [&] {
            tapText("RETRY");
            next = pick(1);
        },
        [this] { return disk(); });

    Owned paid = before;
    paid.belongings.gems -= 2;
    // A kill may leave the player with the first prize and all 10 gems, with the 10 gems and no
    // prize, or with 8 gems and the second prize. Having 8 gems and no prize is the loss that this
    // test rules out.
    const std::vector<std::string> fair = {withPrize(before, given).text(), before.text(),
                                           withPrize(paid, rewardOf(next)).text()};
    for (const Disk& state : seen) EXPECT_THAT(fair, testing::Contains(ownedAfterARestart(state).text()));
    EXPECT_EQ(ownedAfterARestart(seen.back()).text(), fair.back());
}

TEST_F(ChestGameTest, ALinkAwayFromTheChestsPaysWhatTheyOweOnTheMapOnce) {
    openMapWith(6, 10);

    // A prize on show.
    enter();
    // The two arguments may be evaluated in either order, because opening a chest leaves the prize
    // waiting and does not yet change what is owned.
    Owned expected = withPrize(owned(), rewardOf(pick(1)));
    game->deepLinkTo(GameManager::kLinkMap);
    waitForMap(*this);
    EXPECT_EQ(owned(), expected) << owned().text() << " for " << expected.text();
    EXPECT_EQ(game->getChestPrizeWaiting().kind, GameManager::RewardContent::Kind::None);
    backThroughAllNews();

    // A turn paid for and not yet played.
    enter();
    pick(0);
    // This is also what is expected after the link: the retry gives up the first prize, and its 2
    // gems come back because no chest was picked for them.
    expected = owned();
    tapText("RETRY");
    advance(2);
    game->deepLinkTo(GameManager::kLinkGemShop);
    waitForMap(*this);
    EXPECT_EQ(owned(), expected) << owned().text() << " for " << expected.text();
    EXPECT_EQ(game->getGoldHeartInventory(), 0);
    backThroughAllNews();

    // Entering the map again must find nothing left to pay.
    game->gotoMap(false, false, false, "");
    waitForMap(*this);
    EXPECT_EQ(owned(), expected) << "paid once";
}

/// Each plays the visit in an earlier run that is killed, and starts the game again.
class ChestGameAfterAKillTest : public ChestGameTest {
protected:
    // Does nothing, because the game has to be launched inside the earlier run first and then once
    // more by expectAfterARestart().
    void SetUp() override {}

    /// What the player should own once the game has started again.
    void expectAfterARestart(const std::function<Owned()>& visit) {
        const TemporaryFolder notes;
        playEarlierRun([&] {
            launchGame();
            openMapWith(3, 10);
            enter();
            // The expectation leaves the earlier run through a file, so it does not depend on
            // anything held in that run's memory.
            notes.write("expected", visit().text());
        });

        launchGame();
        EXPECT_EQ(owned().text(), notes.read("expected"));
        EXPECT_EQ(game->getChestPrizeWaiting().kind, GameManager::RewardContent::Kind::None);
        const std::string record = SimpleXORUserDefaults::storedName(GameManager::kDefaultsKeyChestPrizeWaiting);
        // If the record stayed on disk after the payment, a further kill would have the prize paid
        // again at the start after it.
        EXPECT_FALSE(memoryStore().committed().contains(record)) << "it was paid on the disk too";
    }
};

TEST_F(ChestGameAfterAKillTest, APrizeOnShowIsPaidOnceAtTheNextStart) {
    expectAfterARestart([this] {
        const Owned before = owned();
        const auto prize = pick(1);
        EXPECT_EQ(game->getGoldHeartInventory(), 0);
        return withPrize(before, rewardOf(prize));
    });
}

TEST_F(ChestGameAfterAKillTest, ARetryThatIsNotPlayedGivesItsGemsBack) {
    expectAfterARestart([this] {
        pick(1);
        // Taken after the pick, so it holds the gems before the retry but not the prize that the
        // retry gives up.
        const Owned before = owned();
        tapText("RETRY");
        advance(2);
        // The gems are really gone at this moment, so finding them after the restart means that
        // they were given back.
        EXPECT_EQ(game->getWallet(), before.belongings.gems - 2);
        return before;
    });
}

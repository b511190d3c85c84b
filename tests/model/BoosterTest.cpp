/*
 * Checks when boosters unlock, how their counts are stored and repaired, and what listeners hear.
 * The tests act through boosters() and then read the saved text directly, so the stored format is
 * checked along with the answers. Where an old record matters, it is written before the first call
 * to boosters() or game(), so that they start from it.
 */
#include "model/ModelTest.h"

namespace {

using BoosterTest = ModelTest;

std::string storedInventory() {
    return saved::text("ZAZIRIVUR_DEFAULTS_BOOSTERS_INVENTORY_MAP");
}

// A record unlocks the Cat even with a count of 0, and a negative count is stored as 0. The
// Pumpkin is the exception: its record leaves it locked, and only the query that also accepts
// locked boosters with inventory admits it.
TEST_F(BoosterTest, UnlocksAtTheFirstChestOrWithARecord) {
    EXPECT_FALSE(boosters().getUnlocked(Booster::Hammer, 1));
    EXPECT_TRUE(boosters().getUnlocked(Booster::Hammer, 2));
    EXPECT_FALSE(boosters().getUnlocked(Booster::Cat, 500));

    boosters().setInventory(-3, Booster::Cat);
    boosters().setInventory(0, Booster::Pumpkin);
    EXPECT_EQ(storedInventory(), "cat:0,pumpkin:0");
    EXPECT_TRUE(allIsFlushed());
    EXPECT_TRUE(boosters().getUnlocked(Booster::Cat, 1));
    EXPECT_FALSE(boosters().getUnlocked(Booster::Pumpkin, 1));
    EXPECT_TRUE(boosters().getUnlockedAndLockedWithInventory(Booster::Pumpkin, 1));
}

TEST_F(BoosterTest, ALockedPumpkinIsListedOnlyDuringItsEvent) {
    const auto ordered = [&] {
        return boosters().orderedVectorsByUnlocked({Booster::Pumpkin, Booster::Cat, Booster::Hammer}, 2);
    };
    // Unlocked boosters come first, and each group keeps the order of the argument. At level 2 the
    // Hammer is unlocked and the Cat is not, so the Pumpkin moves from absent, to first of the
    // locked, to first of all.
    EXPECT_THAT(ordered(), ElementsAre(Booster::Hammer, Booster::Cat));
    game().eventSchedule = {{"2", "2024-06-01", "2024-07-01", "0"}};
    game().eventScheduleValid = true;
    EXPECT_THAT(ordered(), ElementsAre(Booster::Hammer, Booster::Pumpkin, Booster::Cat));
    game().setPumpkingCardUnlockedTime(1);
    EXPECT_THAT(ordered(), ElementsAre(Booster::Pumpkin, Booster::Hammer, Booster::Cat));
}

TEST_F(BoosterTest, MigratesTheInventoryOfEarlierVersions) {
    startServices();
    // The old format has no names, only positions: bombs, stripes, shuffle.
    saved::set("ZAZIRIVUR_DEFAULTS_BOOSTERS_INVENTORY", "2,0,5");
    EXPECT_EQ(boosters().getInventory(Booster::Shuffle), 5);
    EXPECT_EQ(storedInventory(), "bombs:2,shuffle:5,stripes:0");
    EXPECT_EQ(saved::text("ZAZIRIVUR_DEFAULTS_BOOSTERS_INVENTORY"), "NONE");
}

TEST_F(BoosterTest, RefundsBoostersThatNoLongerExist) {
    startServices();
    saved::set(BoosterManager::kDefaultsKeyBoostersInventory, "bombs:1,magnet:4,none:2");
    // The wallet starts at 25; the rest is paid for the two entries that are dropped from the
    // record.
    EXPECT_EQ(game().getWallet(), 25 + 24 + 30);
    EXPECT_TRUE(game().boostersRefunded);
    EXPECT_EQ(storedInventory(), "bombs:1");
}

TEST_F(BoosterTest, TellsListenersOfEveryChange) {
    std::vector<std::tuple<Booster, bool, int>> heard;
    boosters().setInventory(1, Booster::Hammer);
    boosters().setActive(true, Booster::Sword, false);
    boosters().listeners[nullptr] = [&](Booster type, bool active, int count) {
        heard.emplace_back(type, active, count);
    };

    // The Cat is already inactive, so nothing is heard.
    boosters().setActive(false, Booster::Cat, false);
    // The last argument makes the choice exclusive, which switches the Sword off.
    boosters().setActive(true, Booster::Hammer, true);
    // Spending the last one is heard twice: first the new count while still active, then the
    // switch to inactive.
    boosters().decrementInventory(Booster::Hammer);
    EXPECT_THAT(heard, ElementsAre(std::tuple(Booster::Hammer, true, 1), std::tuple(Booster::Sword, false, 0),
                                   std::tuple(Booster::Hammer, true, 0), std::tuple(Booster::Hammer, false, 0)));
}

TEST_F(BoosterTest, IntroducesABoosterOnceWithAGift) {
    boosters().setBoosterNewlyUnlocked(Booster::Sword);
    EXPECT_EQ(boosters().getBoosterNewlyUnlocked(), Booster::Sword);
    boosters().setBoosterNewlyUnlocked(Booster::None);
    EXPECT_TRUE(allIsFlushed());
    // A second introduction is ignored, so the gift stays at one.
    boosters().setBoosterNewlyUnlocked(Booster::Sword);
    EXPECT_EQ(boosters().getBoosterNewlyUnlocked(), Booster::None);
    boosters().setBoosterNewlyUnlocked(Booster::None);
    EXPECT_EQ(boosters().getInventory(Booster::Sword), 1);
}

TEST(BoosterTexts, KeysAndTutorials) {
    EXPECT_EQ(BoosterManager::boosterKeyToType(" MOVE "), Booster::Geletime);
    EXPECT_EQ(BoosterManager::boosterKeyToType("unityads"), Booster::None);
    EXPECT_EQ(BoosterManager::boosterKeyToType(""), Booster::None);

    using Location = BoosterManager::BoosterTutorialLocation;
    const auto cat = BoosterManager::boosterTutorialDialogData(Booster::Cat, Location::Level);
    // A dialog takes four entries, the speaker first and the text last: 12 entries are three
    // dialogs, 3 is the first text and 8 the third speaker.
    ASSERT_EQ(cat.size(), 12u);
    EXPECT_EQ(cat[3], "The Cat Attack booster is ready to use, try it out!");
    EXPECT_EQ(cat[8], "princess_happy");
    EXPECT_THAT(BoosterManager::boosterTutorialDialogData(Booster::Cat, Location::PreLevel), IsEmpty());
    EXPECT_EQ(BoosterManager::boosterTutorialDialogData(Booster::Bombs, Location::PreLevel).size(), 4u);
}

}  // namespace

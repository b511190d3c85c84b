/*
 * Checks the answers that the game gives from its data tables: levels, zones, chests, rewards,
 * characters and dialogs. Tests replace a table first and call game() afterwards, because the
 * tables are read through it. Damaged input has to lead to empty or neutral answers instead of a
 * failure. The last tests cover a cached level table, which is used only if both the stored game
 * version and the number of rows fit.
 */
#include <algorithm>
#include <fstream>

#include "engine/io/Files.h"
#include "model/ModelTest.h"

namespace {

using Kind = GameManager::RewardContent::Kind;
using Location = GameManager::DialogLocation;

// Adds a cached level table to the model fixture. Its zone is called Cached, while the regular
// table calls the first zone meadow, so the zone suffix of level 1 tells which table was read.
class CatalogueTest : public ModelTest {
protected:
    /// A replacement level table in the data directory, left there while this version ran.
    std::string cacheLevelDetails(int rows, const std::string& storedVersion) {
        // The running version is always 2.0 here; a different storedVersion makes the next start
        // an update.
        scriptedJava().answer("getAppVersion", std::string("2.0"));
        startServices();
        saved::set(GameManager::kDefaultsKeyGameVersion, storedVersion);
        std::string table = "header\n";
        for (int row = 0; row < rows; ++row) table += "1,Cached,,,,,,,,,\n";
        const std::string path = dataFolder() + "/levelDetails.csv";
        // The stream is a temporary, so the file is closed and complete before the path is
        // returned.
        std::ofstream(path) << scrambled(table);
        return path;
    }
};

TEST_F(CatalogueTest, AnswersFromTheMainTables) {
    tables.write("gemColors.csv", "1,2,3\n4,5,6\n");
    EXPECT_EQ(game().getTotalLevels(), 6);
    EXPECT_THAT(game().getFlavors(3), ElementsAre(1, 0, 2, 1, 1, 0));
    EXPECT_EQ(game().getLevelData(3).goals()[3].type, "GOOP_NORMAL");
    // The requested 9 is cut to 2.
    EXPECT_EQ(game().checkGoalAmount(3, "ELEMENT_HONEYCOMB", 9), 2);
    EXPECT_EQ(game().getLevelZoneSuffix(3), "lake");
    EXPECT_EQ(game().getCheerleaderColorMain(1), Color3(44, 20, 0));
    // This table has no header line and is counted from 0, so index 1 is its second line.
    EXPECT_EQ(game().getGemColor(1), Color3(4, 5, 6));
    EXPECT_EQ(game().getLevelIconRelativeBoundingBox(1), Rect(0.125f, 0.5f, 0.1f, 0.02f));
    // Zones are listed with the index of their first level, counted from 0: the lake begins at
    // index 2, which is level 3.
    EXPECT_THAT(game().getZoneInfo(), ElementsAre(std::pair(0, "The Meadow"), std::pair(2, "The Lake")));
    // The list is counted from 0 too, so the chests are at levels 2, 3 and 5. Level 4 has none and
    // its reward is of kind None.
    EXPECT_THAT(game().getTreasureChestLevels(), ElementsAre(false, true, true, false, true, false));
    EXPECT_EQ(game().getChestRewardContent(2).boosterType, Booster::Hammer);
    EXPECT_EQ(game().getChestRewardContent(3).kind, Kind::Gems);
    EXPECT_EQ(game().getChestRewardContent(4).kind, Kind::None);
    EXPECT_TRUE(game().getGoldHeartLevel(2));
    EXPECT_FALSE(game().getGoldHeartLevel(1));
    EXPECT_EQ(game().getCharacterName(2), "Cy");
    EXPECT_EQ(game().getCharacterName(4), "barry");
    EXPECT_EQ(game().getCharacterPrizeCount(1, 2), 3);
}

TEST_F(CatalogueTest, AnEventHasTablesOfItsOwn) {
    game().currentEvent = 2;
    EXPECT_EQ(game().getTotalLevels(), 2);
    EXPECT_EQ(game().getLevelNumber(2), "2a");
    ASSERT_EQ(game().getGridPattern(1).size(), 4u);
    EXPECT_EQ(game().getGridPattern(1)[0].contentKind, ContentKind::Egg);
    // An event without tables has no levels; it does not fall back to the six of the main map.
    game().currentEvent = 3;
    EXPECT_EQ(game().getTotalLevels(), 0);
}

TEST_F(CatalogueTest, ADaysRewardsEndAtTheFirstEmptyKey) {
    const auto third = game().getDailyRewardNumber(3);
    ASSERT_EQ(third.size(), 1u);
    EXPECT_EQ(third[0].amount, 50);
    EXPECT_EQ(third[0].container, GameManager::RewardContent::Container::Box);
    // An entry of kind None keeps its place in the list; at() fails the test if it is missing.
    EXPECT_EQ(game().getDailyRewardNumber(2).at(1).kind, Kind::None);
    EXPECT_THAT(game().getDailyRewardNumber(4), IsEmpty());
}

TEST_F(CatalogueTest, ReadsDialogsByLevelAndPlace) {
    writeData("ruderDialog.csv",
              "header\n2#pre#x#old\n\n7\n2#PreLevel#x#queen#0;0;0#Left#Hi, you##\n2#elsewhere#x#no\n");
    EXPECT_THAT(game().getDialog(2, Location::PreLevel), ElementsAre("queen", "0;0;0", "Left", "Hi, you"));
    EXPECT_THAT(game().getDialog(2, Location::PostLevel), IsEmpty());

    const auto tutorial = [&](int level) {
        return game().getGoldenHeartTutorialDialog(GameManager::GoldenHeartTutorialLocation::Level, level).size();
    };
    EXPECT_EQ(tutorial(1), 0u);
    EXPECT_EQ(tutorial(2), 4u);
    // The tutorial is given once. Asking for level 1, which has no gold heart, did not use it up.
    EXPECT_EQ(tutorial(2), 0u);
}

TEST_F(CatalogueTest, TheLevelsEndBeforeABadDocument) {
    // Three cells are one too few for the grid.
    writeData("4.json", levelDocument(4, "m,m,m"));
    writeData("5.json", "{");
    testing::internal::CaptureStderr();
    EXPECT_EQ(game().getTotalLevels(), 3);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, testing::HasSubstr("EncryptedData/4.json"));
    // Level 5 is broken as well, but reading stops at level 4, so only one problem is logged.
    EXPECT_EQ(std::ranges::count(log, '\n'), 1);
}

TEST_F(CatalogueTest, DamagedTablesAreEmptyAndEveryQuestionHasAnAnswer) {
    // The first table is cut short, the second was never scrambled, and the third is readable but
    // has missing and extreme numbers.
    tables.write("EncryptedData/levelDetails.csv", tables.read("EncryptedData/levelDetails.csv").substr(0, 100));
    tables.write("EncryptedData/dailyRewardsData.csv", "\xff\xfe not scrambled");
    writeData("characterDetails.csv", "header\n\n0,,2147483647\n,,-9,,2147483647\n");
    EXPECT_EQ(game().getTotalLevels(), 0);
    EXPECT_EQ(game().getCharactersNews().secondsToNextPrize, GameManager::kNoPrizePending);
    for (int index : {-1, 0, 1, 99}) {
        EXPECT_THAT(game().getGridPattern(index), IsEmpty());
        EXPECT_THAT(game().getDailyRewardNumber(index), IsEmpty());
        EXPECT_EQ(game().getCheerleaderColorOverlay(index), kBlack);
        EXPECT_EQ(game().getChestRewardContent(index).kind, Kind::None);
        EXPECT_EQ(game().getCharacterLevel(index), 0);
        EXPECT_EQ(game().getCharacterName(index), "");
    }
}

TEST_F(CatalogueTest, ACachedTableOfTheSameShapeIsUsed) {
    // Six rows match the six levels of the regular table; the next test has one row more.
    cacheLevelDetails(6, "2.0");
    EXPECT_EQ(game().getLevelZoneSuffix(1), "cached");
}

TEST_F(CatalogueTest, ACachedTableOfAnotherShapeIsDeleted) {
    const std::string path = cacheLevelDetails(7, "2.0");
    EXPECT_EQ(game().getLevelZoneSuffix(1), "meadow");
    EXPECT_FALSE(files().exists(path));
}

TEST_F(CatalogueTest, AnUpdateDeletesTheCacheAndNothingElse) {
    const std::string path = cacheLevelDetails(6, "1.9");
    saved::set(GameManager::kDefaultsKeyWallet, 77);
    EXPECT_EQ(game().getLevelZoneSuffix(1), "meadow");
    EXPECT_FALSE(files().exists(path));
    // A stored version, even an older one, means that the game has run before.
    EXPECT_FALSE(game().freshInstall);
    EXPECT_EQ(game().getWallet(), 77);
    EXPECT_EQ(saved::text(GameManager::kDefaultsKeyGameVersion), "2.0");
}

}  // namespace

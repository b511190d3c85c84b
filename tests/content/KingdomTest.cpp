// What holds for the shipped levels, tables and story as a whole.

#include <algorithm>
#include <set>

#include "model/GameManager.h"
#include "play/level/Goals.h"
#include "support/HarnessTest.h"
#include "tune/LevelFiles.h"

namespace {

using Location = GameManager::DialogLocation;

class KingdomTest : public SceneTest {
protected:
    static GameManager& game() { return *GameManager::getInstance(); }

    static bool hasDialog(int level, Location location) { return !game().getDialog(level, location).empty(); }
};

TEST_F(KingdomTest, EveryMapHasItsLevelsAndAnOpeningScene) {
    for (const auto& [event, levels] : {std::pair{0, 401}, {1, 4}, {2, 5}, {3, 4}, {4, 5}}) {
        // The calls below take no event but answer for the current one, so it has to be set first.
        game().currentEvent = event;
        EXPECT_EQ(game().getTotalLevels(), levels);
        EXPECT_TRUE(hasDialog(1, Location::PreLevel)) << event;
        EXPECT_TRUE(hasDialog(levels, Location::PostLevel)) << event;
    }
}

TEST_F(KingdomTest, EveryZoneAndEveryCharacterHasAScene) {
    EXPECT_EQ(game().getZoneInfo().size(), 22u);
    // The index is one less than the number of the level that opens the zone.
    for (const auto& [index, name] : game().getZoneInfo())
        EXPECT_TRUE(hasDialog(index + 1, Location::PreLevel)) << name;
    for (int character = 0; character < game().getCharacterCount(); ++character) {
        const int level = game().getCharacterMapLevel(character);
        // A level of zero or below exempts the character from needing a scene.
        EXPECT_TRUE(level <= 0 || hasDialog(level, Location::PostLevel)) << game().getCharacterName(character);
    }
}

// The cat waits for the marked move, so without marks its dialog would never end.
TEST_F(KingdomTest, TutorialMarksAndInLevelDialogsGoTogether) {
    for (int level = 1; level <= game().getTotalLevels(); ++level) {
        // A swap takes two cells, so a level with a dialog during play has exactly two marked
        // cells, and any other level none.
        const auto marks = std::ranges::count(game().getGridPattern(level), true, &CellDescription::tutorialSwap);
        EXPECT_EQ(marks, hasDialog(level, Location::Level) ? 2 : 0) << level;
    }
}

TEST_F(KingdomTest, EveryBoosterHasAChestAndRoomForItsTutorial) {
    // None counts as seen from the start, so chests without a booster are passed over.
    std::set<BoosterManager::Type> unlocked = {BoosterManager::Type::None};
    for (int level = 1; level < game().getTotalLevels(); ++level) {
        // The insertion succeeds only for a type not met before, so the checks below apply to the
        // first level that gives each booster. That level must not be the first, nor have a dialog
        // during play or a gold heart.
        if (!unlocked.insert(game().getChestRewardContent(level).boosterType).second) continue;
        EXPECT_GT(level, 1);
        EXPECT_FALSE(hasDialog(level, Location::Level) || game().getGoldHeartLevel(level)) << level;
    }
    // Nine boosters and None. The loop stops before the last level, so a booster found only there
    // would be missed.
    EXPECT_EQ(unlocked.size(), 10u);
}

TEST_F(KingdomTest, ThereAreThirtyDaysOfRewards) {
    for (int day = 1; day <= 30; ++day) {
        const auto rewards = game().getDailyRewardNumber(day);
        EXPECT_FALSE(rewards.empty()) << day;
        for (const auto& reward : rewards) {
            EXPECT_TRUE(reward.kind != GameManager::RewardContent::Kind::None && reward.amount > 0) << day;
        }
    }
}

TEST_F(KingdomTest, TheLevelsDifferAndUseEveryLetterAndGoal) {
    std::set<std::string> layouts;
    std::set<int> goals;
    std::string letters;
    for (int level = 1; level <= game().getTotalLevels(); ++level) {
        // Levels count from 1, their list from 0.
        const std::string& layout = game().levels[level - 1].layout;
        // Layouts are compared as text, so two levels that differ in a single cell pass.
        EXPECT_TRUE(layouts.insert(layout).second) << level;
        letters += layout;
        for (const Goal& goal : goalsOfLevel(level)) goals.insert(goal.code);
    }
    EXPECT_EQ(goals.size(), 20u);
    // Each character is sought in all layouts joined together; one level that uses it is enough.
    for (const char letter : std::string("^>oreVc@l|-wGgntmuPLxybB*jpTCW_#QqhsU]")) {
        EXPECT_NE(letters.find(letter), std::string::npos) << letter;
    }
}

TEST(WinRates, TheFirstLevelsAreEasyAndNoneIsHopeless) {
    for (const auto& [id, proof] : loadProofs()) {
        // Only levels 1 to 15 of event 0 need a rate of 80. The early levels of the other events
        // get by with 15, like all the rest.
        EXPECT_GE(proof.winRate, id.event == 0 && id.number <= 15 ? 80 : 15) << id.name();
    }
}

}  // namespace

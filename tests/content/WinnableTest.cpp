#include <gtest/gtest.h>

#include "model/data/StarMarks.h"
#include "tune/Tuning.h"

namespace {

constexpr int kShares = 8;

class WinnableTest : public testing::TestWithParam<int> {};

TEST_P(WinnableTest, TheBotWinsEveryLevelFromItsRecordedSeed) {
    const Proofs proofs = loadProofs();
    std::vector<::Run> runs;
    for (const auto& [id, level] : loadLevels()) {
        if (id.number % kShares != GetParam()) continue;
        ASSERT_TRUE(proofs.contains(id)) << id.name() << " has no seed: run build/bin/tune on it";
        runs.push_back({.event = id.event, .level = id.number, .seed = proofs.at(id).seed});
    }
    ASSERT_FALSE(runs.empty());

    const std::vector<RunResult> results = Arena(1).play(runs);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE((LevelId{runs[i].event, runs[i].level}.name()));
        EXPECT_STREQ(results[i].outcomeWord(), "won") << "after a change to the game, run build/bin/tune --seeds";
        EXPECT_EQ(results[i].missingAssets, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Shares, WinnableTest, testing::Range(0, kShares));

TEST(Tuning, GivesTheMovesThatMeetTheAim) {
    Outcomes scouted;
    for (const int moves : {30, 8, 20, 25}) {
        scouted[moves] = {.finished = true, .report = {.outcome = Bot::Outcome::Won}, .movesUsed = moves};
    }
    EXPECT_EQ(movesFor(scouted, 25), 12);
    EXPECT_EQ(movesFor(scouted, 50), 20);
    EXPECT_EQ(movesFor(scouted, 51), 25);
    EXPECT_EQ(movesFor(scouted, 100), 42);
    scouted[8].report.outcome = Bot::Outcome::Lost;
    EXPECT_EQ(movesFor(scouted, 50), 25);
}

TEST(Tuning, StarScoresRiseAndTheirMarksStandApart) {
    EXPECT_EQ(starsFor({600, 900, 1000, 1210, 1300, 1490, 2000}), (std::array{400, 1450, 1900}));
    EXPECT_EQ(starsFor({20}), (std::array{50, 100, 150}));
    // Wins that score alike: the second star comes down and the third goes up, but one win still reaches it.
    EXPECT_EQ(starsFor({1000, 1010, 1020, 1030, 1040, 1050}), (std::array{550, 800, 1050}));
    EXPECT_EQ(starsFor({1000, 1000, 1000}), (std::array{500, 750, 1000}));
    // One win far above the rest would draw the third star up to it, leaving the first two marks close together
    // however low the first one goes, unless the second star moves up too.
    for (const std::vector<int>& scores :
         {std::vector{40, 45, 50}, std::vector{900, 3000, 3100, 9000}, std::vector{75, 80, 85, 90, 5000}}) {
        EXPECT_FALSE(starMarksTooClose(starsFor(scores))) << testing::PrintToString(starsFor(scores));
    }
}

}  // namespace

#pragma once

#include <memory>
#include <vector>

#include "model/data/LevelData.h"
#include "support/Harness.h"
#include "support/bot/Bot.h"
#include "ui/GraphicsManager.h"

/// One play of one level by the bot. The same run always comes out the same.
struct Run {
    /// 0 for the main map.
    int event = 0;
    int level = 0;
    int seed = 1;
    /// In place of the level's own, when above 0.
    int moves = 0;
    Bot::Policy policy = Bot::Policy::Goals;
    Bot::Until until = Bot::Until::Results;
    /// The level's own record as it will be once it is baked.
    std::shared_ptr<const LevelData> draft;
    /// Some other level, which borrows this one's place but not its dialog.
    std::shared_ptr<const LevelData> standIn;
};

/// What came of one run. It is plain data, because it crosses from the run's process to the one that reports.
struct RunResult {
    /// Stays false when the run crashes.
    bool finished = false;
    Bot::Report report;
    int stars = 0;
    int movesUsed = 0;
    long frames = 0;
    int missingAssets = 0;

    bool won() const { return finished && report.outcome == Bot::Outcome::Won; }
    bool cameToAnEnd() const { return finished && report.outcome != Bot::Outcome::Stuck; }
    bool isSound() const { return cameToAnEnd() && missingAssets == 0; }
    const char* outcomeWord() const;
};

/// Loads the game once, without a display, and then plays every run in a copy of this process.
class Arena {
public:
    /// `jobs` runs are played at a time.
    explicit Arena(int jobs);

    /// The results are in the order of the runs.
    std::vector<RunResult> play(const std::vector<Run>& runs);

private:
    RunResult playHere(const Run& run);

    int jobs_;
    Harness harness_;
    SpritesheetGroups sheets_;
};

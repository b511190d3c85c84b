#pragma once

#include <optional>
#include <string>
#include <vector>

#include "autoplay/Options.h"
#include "model/data/LevelData.h"

/// A level to be played.
struct Subject {
    /// The number that is reported, and the place on the map at which it is played.
    int number = 0;
    int place = 0;
    /// Both are set for a level from a file.
    std::string file;
    std::optional<LevelData> document;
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

    bool isSound() const { return finished && report.outcome != Bot::Outcome::Stuck && missingAssets == 0; }
};

/// Needs the game's tables. Throws std::invalid_argument for a level that does not exist or cannot be read.
std::vector<Subject> listSubjects(const Options& options);

/// Changes the game's state for good, so each run needs a process of its own.
RunResult playRun(Harness& harness, const Options& options, const Subject& subject, int seed);

std::string jsonLine(const Subject& subject, int seed, const RunResult& result);

#pragma once

#include <string>
#include <vector>

#include "support/bot/Bot.h"

extern const char kUsage[];

/// What the command line asks for.
struct Options {
    /// Both are 0 when level files are played.
    int firstLevel = 0;
    int lastLevel = 0;
    std::vector<std::string> levelFiles;
    int event = 0;
    int runs = 1;
    int seed = 1;
    int jobs = 1;
    /// In place of each level's own, when above 0.
    int moves = 0;
    Bot::Policy policy = Bot::Policy::Goals;
    Bot::Until until = Bot::Until::Results;
};

/// Throws std::invalid_argument, saying what is wrong.
Options parseOptions(const std::vector<std::string>& arguments);

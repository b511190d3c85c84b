// Sets the moves and star scores of levels from the bot's play, and records a seed that wins each.

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include "bake/core/Files.h"
#include "bake/core/Text.h"
#include "support/Arguments.h"
#include "tune/Tuning.h"
#include "tune/WinRatePlot.h"

namespace {

constexpr char kUsage[] = R"(usage: tune [--seeds] [--jobs N] [FILE.level...]

Has the bot play the named levels, or all, and rewrites their moves and stars, content/levels/proofs.csv and
docs/win-rates.svg.

  --seeds    only replace the recorded seeds that no longer win
  --jobs N   runs at a time (one for each core)

The exit status is 1 when a run is stuck or crashed or a level cannot be won, and 2 for a bad request.
)";

struct Request {
    bool seedsOnly = false;
    // The library may report 0 when it cannot tell the number of cores; `serve` raises that to 1.
    int jobs = static_cast<int>(std::thread::hardware_concurrency());
    std::vector<LevelId> levels;
};

Request parseRequest(const std::vector<std::string>& arguments) {
    Request request;
    for (auto next = arguments.begin(); next != arguments.end(); ++next) {
        if (*next == "--seeds") {
            request.seedsOnly = true;
        } else if (*next == "--jobs" && next + 1 != arguments.end()) {
            request.jobs = bake::wholeNumber(*++next);
        } else {
            // Whatever is no known option is taken for a level file, and so is a `--jobs` that
            // comes last without its number.
            request.levels.push_back(LevelId::ofFile(*next));
        }
    }
    return request;
}

// Loads every level even when few are named, so that an unknown name throws before anything is
// played or written. A level named twice is taken once, and an empty list stands for all.
Levels levelsNamed(const std::vector<LevelId>& ids) {
    const Levels all = loadLevels();
    Levels named;
    for (const LevelId id : ids) {
        if (!all.contains(id)) throw std::invalid_argument("there is no level " + id.name());
        named[id] = all.at(id);
    }
    return ids.empty() ? all : named;
}

double percentOf(long part, long whole) {
    return whole > 0 ? 100.0 * static_cast<double>(part) / static_cast<double>(whole) : 0;
}

void reportStars(const StarTally& tally) {
    std::printf("of %ld wins, %.1f%% reach the first star, %.1f%% the second and %.1f%% the third\n", tally.wins,
                percentOf(tally.reached[0], tally.wins), percentOf(tally.reached[1], tally.wins),
                percentOf(tally.reached[2], tally.wins));
}

/// The mean win rate, and the levels that the bot wins least: among the first ones on the main map, and of all.
void reportWinRates(const Proofs& proofs) {
    constexpr int kFirstLevels = 15;
    // Entries that do not count are rated 101, above any percentage, so they lose to each one that
    // does. Of equal rates, the first in the map's order is named.
    const auto lowest = [&](auto counts) {
        const auto found = std::ranges::min_element(
            proofs, {}, [&](const auto& entry) { return counts(entry.first) ? entry.second.winRate : 101; });
        return found->first.name() + " at " + std::to_string(found->second.winRate) + "%";
    };
    long sum = 0;
    for (const auto& [id, proof] : proofs) sum += proof.winRate;
    std::printf("wins: %.1f%% on average; least %s of levels 1 to %d, and %s of all\n",
                static_cast<double>(sum) / static_cast<double>(std::max<std::size_t>(proofs.size(), 1)),
                lowest([](LevelId id) { return id.event == 0 && id.number <= kFirstLevels; }).c_str(), kFirstLevels,
                lowest([](LevelId) { return true; }).c_str());
}

bool serve(const Request& request) {
    Levels levels = levelsNamed(request.levels);
    // Loaded in full even when few levels are named, since saving rewrites the whole table and the
    // other levels' rows must survive.
    Proofs proofs = loadProofs();
    // One object serves both tuning and renewing, so its flag also remembers a run that got stuck
    // in the earlier step.
    Trials trials(std::max(request.jobs, 1));
    if (!request.seedsOnly) {
        // Changes `levels` and `proofs` in place. It must come before the seeds are renewed, as a
        // seed proves a level only with its final moves.
        const StarTally tally = tuneLevels(trials, levels, proofs);
        for (const auto& [id, level] : levels) {
            saveLevel(id, level);
            std::printf("%s: %d moves win %d%% (aim %d%%)\n", id.name().c_str(), level.moves, proofs[id].winRate,
                        level.aim);
        }
        // The picture and the mean take in all proofs, also those of levels not tuned now, whereas
        // the star tally covers just the wins of this tuning.
        bake::writeFile(sourcePath("docs/win-rates.svg"), winRatePlot(proofs));
        reportStars(tally);
        reportWinRates(proofs);
    }
    // Done in both modes: after tuning, it plays the seeds just noted once more.
    const std::vector<LevelId> unproven = renewSeeds(trials, levels, proofs);
    // Saved before the result is decided, so the seeds that were found are kept even if some level
    // stays without one.
    saveProofs(proofs);
    for (const LevelId id : unproven) std::fprintf(stderr, "%s: the bot cannot win it\n", id.name().c_str());
    return unproven.empty() && trials.allCameToAnEnd();
}

}  // namespace

int main(int argc, char** argv) {
    // Skips the program's own name. What parsing or serving throws passes through this lambda to
    // `runTool`.
    return runTool("tune", kUsage, {argv + 1, argv + argc},
                   [](const auto& arguments) { return serve(parseRequest(arguments)); });
}

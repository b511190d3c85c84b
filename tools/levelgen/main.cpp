// Draws the levels that the maps have a place for and content/levels/ has no file for.

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include "bake/core/Text.h"
#include "levelgen/Draft.h"
#include "model/GameManager.h"
#include "support/Arguments.h"
#include "tune/Tuning.h"

namespace {

constexpr char kUsage[] = R"(usage: levelgen [--seed S] [--jobs N]

Draws every level that has a row in a level-details table but no file, from the shapes and ideas in
tools/levelgen/designs/. It never changes a file that exists. Run tune on the new levels afterwards.

  --seed S   another seed gives other levels (1)
  --jobs N   runs of the bot at a time (one for each core)
)";

constexpr int kRounds = 25;
// The limit holds for each missing level, so one round may make this many attempts for every one
// of them.
constexpr int kDraftsPerRound = 300;
constexpr int kAuditionRuns = 6;
constexpr int kShortestGame = 14;
constexpr int kLongestGame = 34;
/// A level that takes the bot this much longer when it is unlucky is more luck than skill.
constexpr double kWidestSpread = 2.3;

struct Request {
    int seed = 1;
    // The library may report 0 here when it cannot tell; generate raises anything below 1 to 1.
    int jobs = static_cast<int>(std::thread::hardware_concurrency());
};

Request parseRequest(const std::vector<std::string>& arguments) {
    Request request;
    // Arguments are read as pairs of option and value, so an option at the end without its value
    // is refused. When an option is repeated, the last value wins.
    for (size_t i = 0; i < arguments.size(); i += 2) {
        if ((arguments[i] != "--seed" && arguments[i] != "--jobs") || i + 1 == arguments.size()) {
            throw std::invalid_argument("cannot understand " + arguments[i]);
        }
        (arguments[i] == "--seed" ? request.seed : request.jobs) = bake::wholeNumber(arguments[i + 1]);
    }
    return request;
}

std::vector<LevelId> missingFrom(const Levels& levels) {
    const auto* game = GameManager::getInstance();
    std::vector<LevelId> missing;
    // Event 0 is the main map. Events count from 1 but their tables from 0, so event 1 reads
    // eventLevelDetails[0].
    for (int event = 0; event <= GameManager::kEventCount; ++event) {
        const auto& details = event > 0 ? game->eventLevelDetails[event - 1] : game->levelDetails;
        for (int number = 1; number <= std::ssize(details); ++number) {
            if (!levels.contains({event, number})) missing.push_back({event, number});
        }
    }
    return missing;
}

// The levels come as a copy, to which each new draft is added, so that isFresh also compares later
// drafts with those of the same round. The caller's levels stay as they were, and a draft that is
// dropped leaves its level missing for the next round.
Levels draftMissing(const Designs& designs, Levels levels, Random& random) {
    Levels drafts;
    for (const LevelId id : missingFrom(levels)) {
        for (int attempt = 0; attempt < kDraftsPerRound && !drafts.contains(id); ++attempt) {
            const std::optional<LevelSource> draft = draftLevel(designs, id, random);
            if (draft && isFresh(id, *draft, levels)) drafts[id] = levels[id] = *draft;
        }
    }
    return drafts;
}

// Both ends of the range of moves are allowed. By the last test, a level that needs 20 moves at 25
// percent may need 46 at 100 percent, but not 47.
bool playsWell(const LevelSource& level, const Outcomes& scouted) {
    const int moves = movesToWin(scouted, level.aim);
    const int slowest = movesToWin(scouted, 100);
    return moves >= kShortestGame && moves <= kLongestGame && slowest <= Trials::kMostMoves &&
           slowest <= kWidestSpread * movesToWin(scouted, 25);
}

/// In each round the bot tries a draft of every missing level, and those that play well are kept.
bool generate(const Request& request) {
    const Designs designs = Designs::load();
    Levels levels = loadLevels();
    Trials trials(std::max(request.jobs, 1));
    // One source serves all rounds, so a later round goes on from where the last one stopped
    // instead of repeating its drafts.
    Random random(request.seed);
    for (int round = 0; round < kRounds && !missingFrom(levels).empty(); ++round) {
        Levels drafts = draftMissing(designs, levels, random);
        for (const auto& [id, scouted] : trials.scout(drafts, kAuditionRuns)) {
            LevelSource& draft = drafts.at(id);
            const bool kept = playsWell(draft, scouted);
            // This must come before saveLevel, which would otherwise write the provisional count
            // of moves from the draft.
            draft.moves = movesFor(scouted, draft.aim);
            std::printf("%s %s %s, %d moves\n", id.name().c_str(), kept ? "keeps" : "drops", draft.notes[0].c_str(),
                        draft.moves);
            // Entering the level here also takes it off the missing list and makes later drafts
            // differ from it.
            if (kept) saveLevel(id, levels[id] = draft);
        }
        std::fflush(stdout);
    }
    for (const LevelId id : missingFrom(levels)) std::fprintf(stderr, "%s: no draft played well\n", id.name().c_str());
    return missingFrom(levels).empty() && trials.allCameToAnEnd();
}

}  // namespace

int main(int argc, char** argv) {
    return runTool("levelgen", kUsage, {argv + 1, argv + argc},
                   [](const auto& arguments) { return generate(parseRequest(arguments)); });
}

/*
 * Plays many runs of the game with a bot and collects their results. The constructor starts the
 * game once and loads sprites and fonts, so that the child processes find them ready. play hands
 * the runs to children in batches, and each child sets up its level, lets the bot play it in
 * playHere and writes the result into shared memory.
 */
#include "autoplay/Arena.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <span>
#include <stdexcept>

#include "model/GameManager.h"
#include "play/level/GameplayLayer.h"
#include "support/ChildProcess.h"
#include "support/LevelSetup.h"
#include "ui/CommonUIElements.h"

namespace {

/// Progress is shown after each batch.
constexpr std::size_t kRunsPerJobInABatch = 48;
/// A run that is caught in a loop within one frame is ended, and counts as crashed.
constexpr rlimit kProcessorSeconds{60, 60};

/// Replaces the terminal's current line, and leaves the cursor at its start.
void showStatus(const std::string& text) {
    // Writes only to a terminal, so the control codes do not end up in a redirected log.
    if (isatty(STDERR_FILENO)) std::fprintf(stderr, "\33[K%s\r", text.c_str());
}

/// Reading the fonts would otherwise take each run longer than its play.
void loadFonts() {
    // Relies on BerryJarLabel being the last style: one added behind it would be left out.
    for (int style = 0; style <= static_cast<int>(LabelStyle::BerryJarLabel); ++style) {
        CommonUIElements::ruderLabel(static_cast<LabelStyle>(style), "0");
    }
}

/// Unlike `replaceLevel`, it leaves the level's dialogs in place.
void putOnMap(const LevelData& level, int event) {
    auto* game = GameManager::getInstance();
    // Events count from 1, and 0 means the ordinary levels, so event 2 is found at index 1.
    std::vector<LevelData>& levels = event > 0 ? game->eventLevels.at(event - 1) : game->levels;
    // Fills any gap with copies of this level: for level 5 a list of three grows to five, and
    // entry 4 is a copy too.
    if (std::ssize(levels) < level.level) levels.resize(level.level, level);
    levels[level.level - 1] = level;
}

}  // namespace

Arena::Arena(int jobs) : jobs_(jobs) {
    startWithoutScreens(harness_);
    GameplayLayer::loadSpriteGroups(sheets_);
    loadFonts();
}

std::vector<RunResult> Arena::play(const std::vector<Run>& runs) {
    if (runs.empty()) return {};
    // A child's ordinary memory is lost when it ends, so the results lie in shared memory. Each
    // run writes only its own slot, and one that crashes never sets finished there.
    const std::span<RunResult> results = sharedWithChildren<RunResult>(runs.size());
    const std::size_t batch = kRunsPerJobInABatch * jobs_;
    for (std::size_t first = 0; first < runs.size(); first += batch) {
        showStatus(std::to_string(first) + " of " + std::to_string(runs.size()) + " runs");
        runInChildProcesses(std::min(batch, runs.size() - first), jobs_, [&](std::size_t index) {
            // Set within the child, so the limit falls on the run and not on the arena.
            setrlimit(RLIMIT_CPU, &kProcessorSeconds);
            results[first + index] = playHere(runs[first + index]);
            return true;
        });
    }
    showStatus("");
    return {results.begin(), results.end()};
}

RunResult Arena::playHere(const Run& run) {
    GameManager::getInstance()->currentEvent = run.event;
    if (run.draft) putOnMap(*run.draft, run.event);
    if (run.standIn) replaceLevel(run.level, *run.standIn);
    // Seeded just before the level opens, so that equal seeds draw the same numbers from the
    // start.
    rng() = Random(run.seed);
    GameplayLayer* screen = openLevel(harness_, run.level);
    if (run.moves > 0) screen->moves = run.moves;
    // Read after any override, so that movesUsed is right: 20 at the start and 5 left make 15.
    const int startingMoves = screen->moves;
    const std::vector<int> starScores = GameManager::getInstance()->getScoreGoal(run.level);

    const Bot::Report report = Bot(harness_, run.policy, run.seed).playLevel(run.until);
    // Counts the goals reached, so a score of 250 against 100, 200 and 300 gives two stars. A
    // level that was not won gets none.
    const auto stars = std::ranges::count_if(starScores, [&](int needed) { return report.score >= needed; });
    return {.finished = true,
            .report = report,
            .stars = report.outcome == Bot::Outcome::Won ? static_cast<int>(stars) : 0,
            .movesUsed = startingMoves - report.movesLeft,
            .frames = director().frameCount(),
            .missingAssets = static_cast<int>(missingAssets().size())};
}

const char* RunResult::outcomeWord() const {
    // Comes first because the report of an unfinished run means nothing.
    if (!finished) return "crashed";
    if (report.outcome == Bot::Outcome::Stuck) return "stuck";
    return won() ? "won" : "lost";
}

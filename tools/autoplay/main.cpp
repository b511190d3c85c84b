// Loads the game once, then plays every run in a copy of this process.

#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <span>
#include <stdexcept>

#include "autoplay/Run.h"
#include "model/GameManager.h"
#include "play/level/GameplayLayer.h"
#include "support/ChildProcess.h"
#include "support/Harness.h"
#include "support/LevelSetup.h"
#include "ui/CommonUIElements.h"

namespace {

/// Runs are reported in order, a batch at a time.
constexpr std::size_t kRunsPerJobInABatch = 24;
/// A run that is caught in a loop within one frame is ended, and counts as crashed.
constexpr rlimit kProcessorSeconds{60, 60};

/// Memory that child processes write and this one reads; it is given back when the process ends.
std::span<RunResult> sharedResults(std::size_t count) {
    void* memory = mmap(nullptr, count * sizeof(RunResult), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::runtime_error("there is no memory for that many runs");
    const std::span results(static_cast<RunResult*>(memory), count);
    std::ranges::uninitialized_default_construct(results);
    return results;
}

/// Replaces the terminal's current line, and leaves the cursor at its start.
void showStatus(const std::string& text) {
    if (isatty(STDERR_FILENO)) std::fprintf(stderr, "\33[K%s\r", text.c_str());
}

/// Reading the fonts would otherwise take each run longer than its play.
void loadFonts() {
    for (int style = 0; style <= static_cast<int>(LabelStyle::BerryJarLabel); ++style) {
        CommonUIElements::ruderLabel(static_cast<LabelStyle>(style), "0");
    }
}

bool playAll(const Options& options) {
    Harness harness;
    startWithoutScreens(harness);
    GameManager::getInstance()->currentEvent = options.event;
    SpritesheetGroups sheets;
    GameplayLayer::loadSpriteGroups(sheets);
    loadFonts();

    const std::vector<Subject> subjects = listSubjects(options);
    const std::span<RunResult> results = sharedResults(subjects.size() * options.runs);
    const auto subjectOf = [&](std::size_t run) -> const Subject& { return subjects[run / options.runs]; };
    const auto seedOf = [&](std::size_t run) { return options.seed + static_cast<int>(run % options.runs); };

    for (std::size_t done = 0; done < results.size();) {
        showStatus(std::to_string(done) + " of " + std::to_string(results.size()) + " runs");
        const std::size_t first = done;
        const std::size_t batch = std::min(kRunsPerJobInABatch * options.jobs, results.size() - first);
        runInChildProcesses(batch, options.jobs, [&](std::size_t index) {
            setrlimit(RLIMIT_CPU, &kProcessorSeconds);
            results[first + index] = playRun(harness, options, subjectOf(first + index), seedOf(first + index));
            return true;
        });
        showStatus("");
        for (; done < first + batch; ++done) std::puts(jsonLine(subjectOf(done), seedOf(done), results[done]).c_str());
        std::fflush(stdout);
    }
    return std::ranges::all_of(results, &RunResult::isSound);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (std::ranges::count(arguments, "--help") > 0) return std::fputs(kUsage, stdout) < 0;
    try {
        return playAll(parseOptions(arguments)) ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "autoplay: %s\n\n%s", error.what(), kUsage);
        return 2;
    }
}

// Plays each seed in a process of its own, and sums up what the journals say.

#include <algorithm>
#include <cstdio>
#include <span>

#include "engine/core/LogMuting.h"
#include "monkey/Seed.h"
#include "monkey/Sights.h"
#include "support/Arguments.h"
#include "support/ChildProcess.h"

namespace {

// The defaults in brackets repeat those in Options and have to change with them.
constexpr char kUsage[] = R"(usage: monkey --seeds A-B [--steps N] [--jobs N] [--trace]

Plays the whole game at random, without a display. A seed stands for a player, a device and all that happens to them,
and repeats exactly. It fails on a crash, a missing asset, a negative count, lost progress, a save that holds more
levels than their map, a level played on a map that does not have it or given up for another while in play, a watched
video whose rainbow is neither on a board nor owed on disk, a screen or popup that is never freed, and a state from
which no input leads back to a usable map.

  --seeds A-B   these seeds; a single number will do
  --steps N     steps for each seed (2000)
  --jobs N      seeds at a time (1)
  --trace       print every step as it is taken, and the game's log

The exit status is 1 when a seed failed, and 2 for a bad request.
)";

struct Options {
    // A last seed before the first marks a range that was never named. parseOptions() refuses it,
    // and a reversed range with it.
    NumberRange seeds{1, 0};
    int steps = 2000;
    int jobs = 1;
    bool trace = false;
};

Options parseOptions(const std::vector<std::string>& arguments) {
    Options options;
    // The loop has no step of its own, because value() advances the same iterator. With --seeds
    // 3-5 --trace the first round takes two words and the second takes one. An option at the very
    // end gets an empty text as its value.
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string& name = *next++;
        const auto value = [&] { return next != arguments.end() ? *next++ : ""; };
        if (name == "--seeds") {
            options.seeds = rangeFrom(value(), 0);
        } else if (name == "--steps") {
            options.steps = numberFrom(value(), 1);
        } else if (name == "--jobs") {
            options.jobs = numberFrom(value(), 1);
        } else if (name == "--trace") {
            options.trace = true;
        } else {
            throw std::invalid_argument("cannot understand " + name);
        }
    }
    if (options.seeds.last < options.seeds.first) throw std::invalid_argument("name the --seeds");
    return options;
}

// Going through std::invoke lets count be a lambda or a pointer to a member of Journal, such as
// &Journal::steps.
template <class Count>
long total(std::span<const Journal> journals, Count count) {
    long sum = 0;
    for (const Journal& journal : journals) sum += std::invoke(count, journal);
    return sum;
}

void printSights(std::span<const Journal> journals) {
    std::string missed;
    std::puts("Reached:");
    for (std::size_t sight = 0; sight < sights().size(); ++sight) {
        // A sight's place in sights() is also its index in every journal's sightings, so the order
        // must be the same in the children as it is here.
        const long times = total(journals, [sight](const Journal& journal) { return journal.sightings[sight]; });
        const std::string& name = sights()[sight].name;
        if (times > 0) std::printf("%8ld  %s\n", times, name.c_str());
        if (times == 0) missed += (missed.empty() ? "" : ", ") + name;
    }
    std::printf("Not reached: %s\n", missed.empty() ? "nothing" : missed.c_str());
}

bool playAll(const Options& options) {
    if (!options.trace) muteLog();
    // A child is a process of its own, and what it writes to ordinary memory is lost to its
    // parent. The journals are shared, so the sums below can read them once the children are done.
    // Seeds 5-7 need 7 - 5 + 1 = 3 journals, and index 2 plays seed 7.
    const std::span<Journal> journals = sharedWithChildren<Journal>(options.seeds.last - options.seeds.first + 1);
    const auto failed = runInChildProcesses(journals.size(), options.jobs, [&](std::size_t index) {
        const int seed = options.seeds.first + static_cast<int>(index);
        Journal& journal = journals[index];
        journal.traces = options.trace;
        playSeed(seed, options.steps, journal);
        // This still runs in the child, and the result decides whether the index ends up in
        // failed.
        if (journal.fault().empty()) return true;
        std::printf("Seed %d failed at step %ld: %s\n%s", seed, journal.steps, journal.fault().c_str(),
                    journal.lastLines().c_str());
        return false;
    });

    // Sums over all journals, those of failed seeds included.
    printSights(journals);
    std::printf("%ld videos answered, %ld advert rainbows turned on boards\n",
                total(journals, &Journal::videosAnswered), total(journals, &Journal::advertRainbowsTurned));
    std::printf("%zu seeds, %ld launches, %ld steps, %ld frames, %ld searches for the way back; %zu failed\n",
                journals.size(), total(journals, &Journal::launches), total(journals, &Journal::steps),
                total(journals, &Journal::frames), total(journals, &Journal::waysBack), failed.size());
    return failed.empty();
}

}  // namespace

int main(int argc, char** argv) {
    // Skips the program's name. The options are parsed inside the callback, so an exception from
    // parseOptions() passes through runTool().
    return runTool("monkey", kUsage, {argv + 1, argv + argc},
                   [](const auto& arguments) { return playAll(parseOptions(arguments)); });
}

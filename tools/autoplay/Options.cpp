/*
 * Turns the words of the command line into an Options, or throws when they do not fit together.
 * parseOptions walks the words once: it handles the flag without a value and the option with many
 * values itself, and hands any other word to setOption along with the one after it. The checks
 * that span several options wait until all words are read, so the options may come in any order.
 */
#include "autoplay/Options.h"

#include <map>
#include <stdexcept>

#include "model/GameManager.h"
#include "support/Arguments.h"

const char kUsage[] = R"(usage: autoplay (--levels A-B [--event N] | --level-file FILE...) [options]

Plays levels on the real level screen, without a display, and prints one JSON line for each run.

  --levels A-B           these levels of the main map, or of event N; a single number will do
  --level-file FILE...   level documents, each in the place of the level whose number it carries
  --runs N               runs of each level, with the seeds S, S+1 and so on (1)
  --seed S               the first seed (1)
  --policy goals|random  serve the goals, or take any move (goals)
  --jobs N               runs at a time (1)
  --moves N              play with this many moves instead of the level's own
  --no-ending            stop when the level is decided, before the bonus phase and the results

The exit status is 1 when a run is stuck or crashed or an asset is missing, and 2 for a bad request.
)";

namespace {

// Covers the options that take exactly one value. A stray word, an unknown option and a policy
// other than the two known ones all end in the last branch, which throws.
void setOption(Options& options, const std::string& name, const std::string& value) {
    // Pointers to members let these four share one branch, so another count needs only a row here.
    static const std::map<std::string, int Options::*> kCounts = {{"--event", &Options::event},
                                                                  {"--runs", &Options::runs},
                                                                  {"--jobs", &Options::jobs},
                                                                  {"--moves", &Options::moves}};
    if (kCounts.contains(name)) {
        options.*kCounts.at(name) = numberFrom(value, 1);
    } else if (name == "--seed") {
        options.seed = numberFrom(value, 0);
    } else if (name == "--levels") {
        const NumberRange levels = rangeFrom(value, 1);
        options.firstLevel = levels.first;
        options.lastLevel = levels.last;
    } else if (name == "--policy" && (value == "goals" || value == "random")) {
        options.policy = value == "goals" ? Bot::Policy::Goals : Bot::Policy::Random;
    } else {
        throw std::invalid_argument("cannot understand " + name + " " + value);
    }
}

}  // namespace

Options parseOptions(const std::vector<std::string>& arguments) {
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string& name = *next++;
        if (name == "--no-ending") {
            options.until = Bot::Until::Decision;
        } else if (name == "--level-file") {
            while (next != arguments.end() && !next->starts_with("--")) options.levelFiles.push_back(*next++);
        } else {
            // An option that ends the line has no word after it, and the test keeps the iterator
            // from being read at the end.
            setOption(options, name, next != arguments.end() ? *next++ : "");
        }
    }
    // Equal sides mean that both were given or neither was: levels 3-5 along with a file compare
    // true with true, and no choice at all compares false with false.
    if ((options.firstLevel > 0) == !options.levelFiles.empty()) {
        throw std::invalid_argument("name either --levels or --level-file");
    }
    if (options.event > GameManager::kEventCount) throw std::invalid_argument("there is no such event");
    return options;
}

// Has the bot play the levels that the command line names, and prints what came of each run.

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "autoplay/Arena.h"
#include "autoplay/Options.h"
#include "engine/io/Files.h"
#include "model/GameManager.h"
#include "support/Arguments.h"

namespace {

/// A level to be played.
struct Subject {
    /// The number that is reported, and the place on the map at which it is played.
    int number = 0;
    int place = 0;
    /// Both are set for a level from a file.
    std::string file;
    // Shared, because listRuns puts the same document into each run of the subject without copying
    // the level.
    std::shared_ptr<const LevelData> document;
};

// Throws with the name of the file when it cannot be read or parsed, so a bad file stops the whole
// request before any level is played.
Subject readSubject(const std::string& file) {
    const std::optional<std::string> text = files().read(std::filesystem::absolute(file));
    if (!text) throw std::invalid_argument("cannot read " + file);
    const ParsedLevel parsed = parseLevelDocument(*text);
    if (!parsed.level) throw std::invalid_argument(file + ": " + parsed.problem);
    const int number = parsed.level->level;
    // The number in the document decides the place only if the current map has such a level.
    // Otherwise it borrows place 1, and the report still shows its own number.
    const bool onMap = number >= 1 && number <= GameManager::getInstance()->getTotalLevels();
    return {number, onMap ? number : 1, file, std::make_shared<LevelData>(*parsed.level)};
}

std::vector<Subject> listSubjects(const Options& options) {
    // Set before the total is asked for here and in readSubject, so that both look at the chosen
    // event.
    GameManager::getInstance()->currentEvent = options.event;
    const int total = GameManager::getInstance()->getTotalLevels();
    if (options.lastLevel > total) throw std::invalid_argument("that map has " + std::to_string(total) + " levels");
    std::vector<Subject> subjects;
    for (const std::string& file : options.levelFiles) subjects.push_back(readSubject(file));
    // Without --levels both bounds are 0, and starting at 1 makes the loop empty.
    for (int level = std::max(options.firstLevel, 1); level <= options.lastLevel; ++level) {
        subjects.push_back({.number = level, .place = level});
    }
    return subjects;
}

// Keeps all runs of one subject next to each other, in the order of the subjects. playAll relies
// on this to find the subject of a run.
std::vector<Run> listRuns(const Options& options, const std::vector<Subject>& subjects) {
    std::vector<Run> runs;
    for (const Subject& subject : subjects) {
        for (int run = 0; run < options.runs; ++run) {
            // Seeds count up from the first one and start again for each subject: seed 5 with 3
            // runs gives 5, 6 and 7. The draft stays unset, and standIn is null for a level of the
            // map itself.
            runs.push_back({.event = options.event,
                            .level = subject.place,
                            .seed = options.seed + run,
                            .moves = options.moves,
                            .policy = options.policy,
                            .until = options.until,
                            .standIn = subject.document});
        }
    }
    return runs;
}

// Writes one object on one line. The level is the subject's reported number, which can differ from
// the place where it was played.
std::string jsonLine(const Subject& subject, int seed, const RunResult& result) {
    rapidjson::StringBuffer line;
    rapidjson::Writer writer(line);
    const auto number = [&](const char* key, long value) { writer.Key(key) && writer.Int64(value); };
    const auto text = [&](const char* key, const std::string& value) {
        writer.Key(key) && writer.String(value.c_str());
    };

    writer.StartObject();
    number("level", subject.number);
    number("seed", seed);
    text("outcome", result.outcomeWord());
    number("score", result.report.score);
    number("stars", result.stars);
    number("movesLeft", result.report.movesLeft);
    number("frames", result.frames);
    number("missingAssets", result.missingAssets);
    number("movesUsed", result.movesUsed);
    number("goalsLeft", result.report.goalsLeft);
    number("scoreBeforeBonus", result.report.scoreBeforeBonus);
    // Only a level from a file has a document, so the key is absent for levels of the map.
    if (subject.document) text("file", subject.file);
    writer.EndObject();
    return line.GetString();
}

bool playAll(const Options& options) {
    // The arena comes first because it loads the game, whose tables listSubjects then consults.
    Arena arena(options.jobs);
    const std::vector<Subject> subjects = listSubjects(options);
    const std::vector<Run> runs = listRuns(options, subjects);
    const std::vector<RunResult> results = arena.play(runs);
    for (std::size_t run = 0; run < runs.size(); ++run) {
        // Whole division leads from a run back to its subject: with 3 runs each, run 7 belongs to
        // subject 2. This holds only while listRuns keeps its order and play returns the results
        // in the order of the runs.
        std::puts(jsonLine(subjects[run / options.runs], runs[run].seed, results[run]).c_str());
    }
    // One unsound run is enough to make the whole answer false, but a level that was merely lost
    // is still sound.
    return std::ranges::all_of(results, &RunResult::isSound);
}

}  // namespace

// The program's own name is left out of the arguments. Parsing happens inside the callback, so
// that a bad request throws within runTool.
int main(int argc, char** argv) {
    return runTool("autoplay", kUsage, {argv + 1, argv + argc},
                   [](const auto& arguments) { return playAll(parseOptions(arguments)); });
}

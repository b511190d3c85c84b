/*
 * Works out which levels the options ask for, has the bot play one of them, and writes what came
 * of it as a line of JSON. listSubjects makes the subjects, from level files or from a range of
 * the map, and throws before anything is played if one is not usable. playRun takes one subject
 * and one seed, and its result goes to jsonLine with the same two.
 */
#include "autoplay/Run.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "engine/io/Files.h"
#include "model/GameManager.h"
#include "play/level/GameplayLayer.h"
#include "support/Harness.h"
#include "support/LevelSetup.h"

namespace {

// Both an unreadable file and a document that does not parse end in an exception that names the
// file.
Subject readSubject(const std::string& file) {
    const std::optional<std::string> text = files().read(std::filesystem::absolute(file));
    if (!text) throw std::invalid_argument("cannot read " + file);
    const ParsedLevel parsed = parseLevelDocument(*text);
    if (!parsed.level) throw std::invalid_argument(file + ": " + parsed.problem);
    const int number = parsed.level->level;
    // A document whose number is not on the map is played at place 1 but keeps its number in the
    // report. On a map of 100 levels, number 250 is played at 1 and reported as 250.
    const bool onMap = number >= 1 && number <= GameManager::getInstance()->getTotalLevels();
    return {.number = number, .place = onMap ? number : 1, .file = file, .document = parsed.level};
}

const char* outcomeWord(const RunResult& result) {
    // This comes first because a run that did not finish has no outcome worth reading in its
    // report.
    if (!result.finished) return "crashed";
    if (result.report.outcome == Bot::Outcome::Stuck) return "stuck";
    return result.report.outcome == Bot::Outcome::Won ? "won" : "lost";
}

}  // namespace

std::vector<Subject> listSubjects(const Options& options) {
    const int total = GameManager::getInstance()->getTotalLevels();
    if (options.lastLevel > total) throw std::invalid_argument("that map has " + std::to_string(total) + " levels");
    std::vector<Subject> subjects;
    for (const std::string& file : options.levelFiles) subjects.push_back(readSubject(file));
    // When level files are played both bounds are 0, so the loop would go from 1 to 0 and adds
    // nothing.
    for (int level = std::max(options.firstLevel, 1); level <= options.lastLevel; ++level) {
        subjects.push_back({.number = level, .place = level});
    }
    return subjects;
}

RunResult playRun(Harness& harness, const Options& options, const Subject& subject, int seed) {
    // The document has to be in place before openLevel opens that place.
    if (subject.document) replaceLevel(subject.place, *subject.document);
    // Seeded before the level opens, so that what is drawn from rng() during the opening follows
    // from the seed too.
    rng() = Random(seed);
    GameplayLayer* screen = openLevel(harness, subject.place);
    if (options.moves > 0) screen->moves = options.moves;
    // Read after the override, so that movesUsed counts from the number in force: 20 moves at the
    // start and 5 left make 15.
    const int startingMoves = screen->moves;
    const std::vector<int> starScores = GameManager::getInstance()->getScoreGoal(subject.place);

    const Bot::Report report = Bot(harness, options.policy, seed).playLevel(options.until);
    // Counts the thresholds that the score reaches. With thresholds of 100, 200 and 300, a score
    // of 250 gives 2; the result keeps them only for a win.
    const auto stars = std::ranges::count_if(starScores, [&](int needed) { return report.score >= needed; });
    return {.finished = true,
            .report = report,
            .stars = report.outcome == Bot::Outcome::Won ? static_cast<int>(stars) : 0,
            .movesUsed = startingMoves - report.movesLeft,
            .frames = director().frameCount(),
            .missingAssets = static_cast<int>(missingAssets().size())};
}

std::string jsonLine(const Subject& subject, int seed, const RunResult& result) {
    rapidjson::StringBuffer line;
    rapidjson::Writer writer(line);
    // The && writes a value only once its key has been accepted.
    const auto number = [&](const char* key, long value) { writer.Key(key) && writer.Int64(value); };
    const auto text = [&](const char* key, const std::string& value) {
        writer.Key(key) && writer.String(value.c_str());
    };

    writer.StartObject();
    number("level", subject.number);
    number("seed", seed);
    text("outcome", outcomeWord(result));
    number("score", result.report.score);
    number("stars", result.stars);
    number("movesLeft", result.report.movesLeft);
    number("frames", result.frames);
    number("missingAssets", result.missingAssets);
    number("movesUsed", result.movesUsed);
    number("goalsLeft", result.report.goalsLeft);
    number("scoreBeforeBonus", result.report.scoreBeforeBonus);
    if (subject.document) text("file", subject.file);
    writer.EndObject();
    return line.GetString();
}

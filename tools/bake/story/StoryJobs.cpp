/*
 * Turns each story script into a job that writes a dialog table with "#" between the cells. A
 * ScriptReader takes the script line by line: a heading in brackets starts a row, and each line of
 * speech adds four more cells to that row, so a scene is one row of varying length. Speakers are
 * checked against speakers.csv, which lies beside the scripts and is part of each job's recipe, so
 * a change there renews the stories too.
 */
#include "bake/story/StoryJobs.h"

#include <algorithm>
#include <map>
#include <set>

#include "bake/core/DataFiles.h"
#include "bake/core/Files.h"
#include "bake/core/Text.h"

namespace bake {
namespace {

using Cells = std::vector<std::string>;

constexpr std::string_view kScriptEnding = ".story";
constexpr char kSeparator[] = "#";
/// The speaker of the steps that have none, in which the board's tutorial runs.
constexpr char kNarrator[] = "cat";
/// Any more would be too small to read in the speech box.
constexpr size_t kLongestLine = 90;

/// Each speaker alone, and with each of its expressions.
std::set<std::string> portraitsIn(const std::string& table) {
    std::set<std::string> portraits;
    const Cells rows = split(table, '\n');
    // Starts at 1 to pass over the table's heading. A row "bob,happy,sad" gives bob, bob_happy and
    // bob_sad.
    for (size_t row = 1; row < rows.size(); ++row) {
        const Cells cells = split(rows[row], ',');
        for (size_t i = 0; i < cells.size(); ++i) portraits.insert(i == 0 ? cells[0] : cells[0] + "_" + cells[i]);
    }
    return portraits;
}

void checkTint(const std::string& tint) {
    const Cells channels = split(tint, ';');
    // The result is dropped; the call is there to refuse a channel that is not a number.
    for (const std::string& channel : channels) wholeNumber(channel);
    // Besides the 3 or 6 that the message names, a count of 0 passes, as a tint may be left out.
    if (!std::set<size_t>{0, 3, 6}.contains(channels.size())) throw std::runtime_error("a tint has 3 or 6 numbers");
}

/// Turns a script, line by line, into the rows of a dialog table.
class ScriptReader {
public:
    explicit ScriptReader(const std::string& speakers) : portraits_(portraitsIn(speakers)) {}

    void read(std::string_view line) {
        if (line.starts_with('#')) return;
        // The line break comes before a heading and not after a step, because a row stays open for
        // as long as steps follow. table() closes the last one.
        table_ += line.starts_with('[') ? "\n" + heading(line) : kSeparator + step(line);
    }

    std::string table() const { return table_ + "\n"; }

private:
    std::string heading(std::string_view line) {
        static const std::map<std::string, std::string> kPlaces = {
            {"before", "PreLevel"}, {"during", "Level"}, {"after", "PostLevel"}};
        // Takes off both brackets unseen; the next test makes sure that the last character was
        // one.
        const Cells words = wordsOf(line.substr(1, line.size() - 2));
        if (!line.ends_with(']') || words.size() != 2 || !kPlaces.contains(words[0])) {
            throw std::runtime_error("a scene begins like [before 12], [during 12] or [after 12]");
        }
        // The empty third cell fills the note column: [before 12] gives "12#PreLevel#".
        std::string row = joined({std::to_string(wholeNumber(words[1])), kPlaces.at(words[0]), ""}, kSeparator);
        // The row holds both number and place, so [before 12] and [during 12] may stand together,
        // but neither may stand twice.
        if (!scenes_.insert(row).second) throw std::runtime_error("this scene stands twice");
        return row;
    }

    std::string step(std::string_view line) const {
        Cells cells = split(line, '|');
        // A heading must come first, or the cells would be added to the table's own heading row.
        if (scenes_.empty()) throw std::runtime_error("this line belongs to no scene");
        if (cells.size() != 3 && cells.size() != 4) {
            throw std::runtime_error("a line has the cells speaker | side | text, and perhaps | tint; this one has " +
                                     std::to_string(cells.size()));
        }
        // A line without a tint gets an empty fourth cell, so the names below can refer to all
        // four.
        cells.resize(4);
        for (std::string& cell : cells) cell = std::string(trimmed(cell));
        const auto& [speaker, side, text, tint] = std::tie(cells[0], cells[1], cells[2], cells[3]);

        const bool narrated = speaker == kNarrator;
        if (!narrated && !portraits_.contains(speaker)) throw std::runtime_error("unknown speaker " + speaker);
        if (narrated ? side != "top" : side != "left" && side != "right") {
            throw std::runtime_error("the cat speaks from the top, and all others from the left or the right");
        }
        // The length is counted in bytes, so a letter outside ASCII takes more than one. A "#" in
        // the text would split it and shift the cells after it.
        if (text.empty() || text.size() > kLongestLine || text.find(kSeparator) != std::string::npos) {
            throw std::runtime_error("a text has 1 to " + std::to_string(kLongestLine) + " characters, and no #");
        }
        checkTint(tint);
        // The narrator's name and side are left empty: "cat | top | Hi" gives "###Hi", while "bob
        // | left | Hi" gives "bob##Left#Hi".
        return joined({narrated ? "" : speaker, tint,
                       narrated         ? ""
                       : side == "left" ? "Left"
                                        : "Right",
                       text},
                      kSeparator);
    }

    std::set<std::string> portraits_;
    // Holds the start of each row so far, to find repeated scenes and to tell whether a scene has
    // begun.
    std::set<std::string> scenes_;
    // Names the cells of one step only; further steps in a scene repeat the last four columns.
    std::string table_ = "level#place#note#speaker#tint#side#text";
};

Job storyJob(const std::string& file) {
    const std::string script = readFile(file);
    const std::string speakers = readFile(pathBeside(file, "speakers.csv"));
    // content/story/intro.story gives the name intro, and so EncryptedData/intro.csv.
    const std::string name = fileNameOf(file.substr(0, file.size() - kScriptEnding.size()));
    const std::string path = "EncryptedData/" + name + ".csv";
    return {"story " + name, joined({path, packagingRecipe(), speakers, script}, "\n"), [=] {
                // Made inside the work, so that each run begins with an empty table and no scenes.
                ScriptReader reader(speakers);
                forEachLine(script, file, [&](std::string_view line) { reader.read(line); });
                return FileSet{{path, packagedText(path, reader.table())}};
            }};
}

}  // namespace

std::vector<Job> storyJobs(const Project& project) {
    std::vector<Job> jobs;
    for (const std::string& file : filesUnder(project.content + "/story", kScriptEnding))
        jobs.push_back(storyJob(file));
    return jobs;
}

}  // namespace bake

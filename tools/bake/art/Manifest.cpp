/*
 * Reads the .art files under the project's content into one catalogue of frames and files to bake.
 * A single ManifestReader goes through all of them, splitting each line into words and letting the
 * first word decide what the rest means. A group or atlas line opens a list, and the frame lines
 * after it fill that list until the next such line or the end of the file. A bad line is noted as
 * a problem with its place, and reading goes on. The Entry methods later turn an entry into its
 * expanded drawing, or into a recipe that tells whether it has changed.
 */
#include "bake/art/Manifest.h"

#include <cstdio>

#include "bake/core/Files.h"
#include "bake/core/Text.h"

namespace bake {
namespace {

using Words = std::vector<std::string>;

// Maps the first word of a line to the list that it fills, so readLine treats all of these alike.
const std::map<std::string, Entries Catalogue::*> kFileLists = {{"image", &Catalogue::images},
                                                                {"text", &Catalogue::texts},
                                                                {"font", &Catalogue::fonts},
                                                                {"sound", &Catalogue::sounds},
                                                                {"copy", &Catalogue::copies}};

/// Splits at white space outside double quotes. The quotes stay in the words.
Words splitWords(std::string_view line) {
    // Starting with one empty word means that back() here and front() in readLine have something
    // to return, even for an empty line.
    Words words(1);
    bool quoted = false;
    for (const char letter : line) {
        // Flipped before the test below, so the quotes themselves are kept: frame "big gem" a.svg
        // gives three words, the second still quoted.
        quoted ^= letter == '"';
        if (quoted || kWhiteSpace.find(letter) == std::string_view::npos) {
            words.back() += letter;
        } else if (!words.back().empty()) {
            // A new word begins only after one with letters in it, so several spaces in a row
            // count as one.
            words.emplace_back();
        }
    }
    if (quoted) throw std::runtime_error("a quote is never closed");
    return words;
}

std::string unquoted(std::string word) {
    std::erase(word, '"');
    return word;
}

// The word still has its quotes, which lets the author of a manifest force text: true is a truth
// value, but "true" in quotes fails the first test and stays a string.
Value parseValue(const std::string& word) {
    if (word == "true" || word == "false") return word == "true";
    if (const auto number = parseNumber(word)) return *number;
    return unquoted(word);
}

void requireInsideAssets(const std::string& path) {
    // The slash put in front lets one search find a leading ../ as well as one further in, while a
    // name like a..b passes.
    if (path.empty() || path.starts_with('/') || ("/" + path).find("/../") != std::string::npos) {
        throw std::runtime_error("\"" + path + "\" is not a path inside the assets");
    }
}

/// Fills a catalogue line by line, and sees to it that no name is given twice.
class ManifestReader {
public:
    explicit ManifestReader(Project& project) : project_(project) {}

    void readFile(const std::string& path) {
        path_ = path;
        // A group or atlas does not carry over into the next file, which has to open its own.
        frames_ = nullptr;
        for (const auto& [text, line] : expandLines(project_.templates.load(path))) {
            place_ = placeOf(path, line);
            // Every line is attempted by itself, so a mistake costs that line alone.
            project_.problems.attempt([&, content = trimmed(text)] {
                try {
                    if (!content.empty() && !content.starts_with('#')) readLine(content);
                } catch (const std::runtime_error& error) {
                    // The helpers throw without knowing where they are, so the place is added
                    // here.
                    throw SourceError(place_, error.what());
                }
            });
        }
    }

    Catalogue takeCatalogue() { return std::move(catalogue_); }

private:
    void readLine(std::string_view line) {
        const Words words = splitWords(line);
        const std::string& command = words.front();
        if (command == "group" || command == "atlas") {
            // The name is the whole rest of the line and not just the second word, so it may hold
            // spaces without quotes.
            openSheet(command == "atlas", unquoted(std::string(trimmed(line.substr(command.size())))));
        } else if (command == "frame") {
            addFrame(readEntry(words, 2));
        } else if (command == "frames") {
            addSeries(words);
        } else if (kFileLists.contains(command)) {
            addFile(readEntry(words, 2), catalogue_.*kFileLists.at(command));
        } else {
            throw std::runtime_error("a line cannot begin with \"" + command + "\"");
        }
    }

    void openSheet(bool isAtlas, const std::string& name) {
        requireInsideAssets(name);
        // The brackets make an empty list at the first mention and find the same list later, so a
        // group can be filled from several places.
        frames_ = &(isAtlas ? catalogue_.atlases : catalogue_.groups)[name];
        frameKind_ = isAtlas ? "in " + name + ", the frame" : "the frame";
    }

    // Reads a name, a drawing at the given word, and key=value pairs after it. From frame gem
    // gems.svg#red size=3 come the name gem, the file gems.svg beside the manifest, the macro red
    // and the number 3 as size.
    Entry readEntry(const Words& words, size_t drawingAt) const {
        // The drawing stands at word 2 or 3, so this test vouches for the name in word 1 too.
        if (words.size() <= drawingAt) throw std::runtime_error("the line names no drawing");
        const std::string drawing = unquoted(words[drawingAt]);
        const size_t hash = drawing.find('#');
        Entry entry{unquoted(words[1]), place_, pathBeside(path_, drawing.substr(0, hash))};
        if (!fileExists(entry.file)) throw std::runtime_error("cannot find " + entry.file);
        if (hash != std::string::npos) entry.macro = drawing.substr(hash + 1);
        for (size_t at = drawingAt + 1; at < words.size(); ++at) {
            // Only the first equals sign divides, so a value may contain others.
            const size_t equals = words[at].find('=');
            if (equals == std::string::npos) throw std::runtime_error("expected key=value, not \"" + words[at] + "\"");
            entry.parameters.emplace_back(words[at].substr(0, equals), parseValue(words[at].substr(equals + 1)));
        }
        return entry;
    }

    // Makes one frame for each number of the range, all with the same drawing. For spark and 1..4
    // the names are spark01 to spark04, t runs 0, 1/3, 2/3, 1 and phase runs 0, 0.25, 0.5, 0.75.
    void addSeries(const Words& words) {
        const Entry series = readEntry(words, 3);
        int first = 0, last = 0;
        if (std::sscanf(words[2].c_str(), "%4d..%4d", &first, &last) != 2 || last < first) {
            throw std::runtime_error("expected a range like 1..12, not \"" + words[2] + "\"");
        }
        // Points into series, which therefore has to stay unchanged during the loop; each frame is
        // a copy.
        const Value* suffix = findField(series.parameters, "suffix");
        for (int number = first; number <= last; ++number) {
            const double step = number - first;
            Entry frame = series;
            frame.name += zeroPadded(number, 2) + (suffix ? suffix->toString() : "");
            frame.parameters.emplace_back("frame", number);
            // Reaches 1 at the last frame. A range of a single number would divide by zero, so it
            // gets 0.
            frame.parameters.emplace_back("t", last > first ? step / (last - first) : 0);
            // Stops one step short of 1, so that a repeating animation does not show its first
            // frame twice.
            frame.parameters.emplace_back("phase", step / (last - first + 1));
            addFrame(std::move(frame));
        }
    }

    void addFrame(Entry entry) {
        if (!frames_) throw std::runtime_error("a frame needs a \"group\" or \"atlas\" line before it");
        // Claimed before it is added, so a name that is already taken never enters the list.
        claim(frameKind_, entry.name);
        frames_->push_back(std::move(entry));
    }

    void addFile(Entry entry, Entries& list) {
        // The name becomes a path in the assets folder, unlike a frame's name, which is only a key
        // within a sheet.
        requireInsideAssets(entry.name);
        claim("the file", entry.name);
        list.push_back(std::move(entry));
    }

    void claim(const std::string& kind, const std::string& name) {
        // emplace leaves an existing entry alone, so the message gives the place that took the
        // name first.
        const auto [claim, isNew] = claimedBy_.emplace(kind + " \"" + name + "\"", place_);
        if (!isNew) throw std::runtime_error(claim->first + " is already made by " + claim->second);
    }

    Project& project_;
    Catalogue catalogue_;
    std::map<std::string, std::string> claimedBy_;
    std::string path_;
    std::string place_;
    // Null until the current file has a group or atlas line; afterwards it points to a list inside
    // catalogue_.
    Entries* frames_ = nullptr;
    /// All groups share one set of names, and each atlas has its own.
    std::string frameKind_;
};

}  // namespace

std::string Entry::expand(Templates& templates) const {
    const Template& source = templates.load(file);
    // The qualified name is needed because the member function hides the free one.
    return macro.empty() ? bake::expand(source, parameters) : expandMacro(source, macro, parameters);
}

// Uses the digest of the whole source file, so any edit there changes the recipe, even outside the
// macro. Text is quoted to keep size="3" apart from size=3.
std::string Entry::recipe(Templates& templates) const {
    std::string recipe = name + " " + blame([&] { return templates.load(file).digest; }) + "#" + macro;
    for (const auto& [key, value] : parameters) recipe += " " + key + (value.isText() ? "=\"" : "=") + value.toString();
    return recipe + "\n";
}

// The fallback stands in only for a key that is absent; a value that is present is always asked
// for its number.
double Entry::numberOr(const std::string& key, double fallback) const {
    const Value* value = findField(parameters, key);
    return value ? value->number() : fallback;
}

Catalogue readManifests(Project& project) {
    // One reader for all files, so that a name claimed in one manifest is refused in another.
    ManifestReader reader(project);
    for (const std::string& path : filesUnder(project.content, ".art")) {
        project.problems.attempt([&] { reader.readFile(path); });
    }
    return reader.takeCatalogue();
}

}  // namespace bake

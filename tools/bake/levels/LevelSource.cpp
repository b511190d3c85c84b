/*
 * Reads a level's text into a LevelSource, writes it back as text, and makes the record that the
 * game loads. Parsing goes line by line through a LevelReader, which takes settings until the
 * board's heading and rows from then on, and compares the number of rows once the text has ended.
 * A record turns the board round so that the bottom row comes first, and replaces the designer's
 * words with the game's keys.
 */
#include "bake/levels/LevelSource.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "bake/core/Error.h"
#include "bake/core/Text.h"
#include "model/data/LevelLayout.h"

namespace bake {
namespace {

using Words = std::vector<std::string>;

constexpr int kMostGoals = 4;
constexpr std::string_view kAlternateMark = ":alt";

// The count includes the setting's own word, so "goal red 20" has 3.
void expectWords(const Words& line, size_t count, const std::string& form) {
    if (line.size() != count) throw std::runtime_error("expected \"" + form + "\"");
}

// "red:alt" loses its mark and is stored as Alternate at index 0. A colour named twice keeps the
// later form.
void readColour(LevelSource& level, std::string word) {
    const bool alternate = word.ends_with(kAlternateMark);
    if (alternate) word.resize(word.size() - kAlternateMark.size());
    if (colourOf(word) < 0) throw std::runtime_error("unknown colour \"" + word + "\"");
    level.colours[colourOf(word)] = alternate ? LevelSource::Alternate : LevelSource::Present;
}

void readGoal(LevelSource& level, const Words& line) {
    expectWords(line, 3, "goal WHAT AMOUNT");
    if (goalKeyOf(line[1]).empty()) throw std::runtime_error("unknown goal \"" + line[1] + "\"");
    // The record has four goal slots and record() resizes the list to fit them, so a fifth goal
    // would vanish without a word.
    if (level.goals.size() == kMostGoals) throw std::runtime_error("a level has at most four goals");
    level.goals.push_back({line[1], wholeNumber(line[2])});
}

void readSetting(LevelSource& level, const Words& line) {
    const std::string& key = line.front();
    if (key == "colours") {
        for (size_t i = 1; i < line.size(); ++i) readColour(level, line[i]);
    } else if (key == "peanuts") {
        expectWords(line, 1, "peanuts");
        level.peanuts = true;
    } else if (key == "goal") {
        readGoal(level, line);
    } else if (key == "aim" || key == "moves") {
        expectWords(line, 2, key + " NUMBER");
        (key == "aim" ? level.aim : level.moves) = wholeNumber(line[1]);
    } else if (key == "stars") {
        expectWords(line, 4, "stars FIRST SECOND THIRD");
        level.stars = {wholeNumber(line[1]), wholeNumber(line[2]), wholeNumber(line[3])};
    } else {
        throw std::runtime_error("unknown setting \"" + key + "\"");
    }
}

/// Takes a file line by line: comments and settings, then "board" and its rows, where "#" means grass.
struct LevelReader {
    LevelSource level;
    int width = 0;
    int height = 0;

    // The width doubles as the reader's state: it is 0 until the board's heading is read, and
    // after that each line is a row. A line needs at least one word, since front() is read.
    void read(std::string_view text) {
        const Words line = wordsOf(text);
        // Tested before comments, because a row may begin with "#" for grass.
        if (width > 0) {
            if (std::ssize(line) != width) throw misfit("this row has " + std::to_string(line.size()) + " cells");
            level.board.push_back(line);
        } else if (text.starts_with('#')) {
            level.notes.emplace_back(trimmed(text.substr(1)));
        } else if (line.front() == "board") {
            expectWords(line, 4, "board WIDTH by HEIGHT");
            width = wholeNumber(line[1]);
            height = wholeNumber(line[3]);
        } else {
            readSetting(level, line);
        }
    }

    // Missing or surplus rows show only after the last line, so this runs at the end. Once it
    // passes, the board has a first row, which width() relies on.
    void finish() const {
        if (width <= 0 || height <= 0) throw std::runtime_error("there is no board");
        if (level.height() != height) throw misfit("it has " + std::to_string(level.height()) + " rows");
    }

    std::runtime_error misfit(const std::string& how) const {
        return std::runtime_error("the layout does not fit a board of " + std::to_string(width) + " by " +
                                  std::to_string(height) + ": " + how);
    }
};

/// Every cell is as wide as the widest, so that the rows keep the board's proportions.
std::string formatRows(const Board& board) {
    // If the widest item has 3 characters, each column takes 4, and an item of one character gets
    // three spaces after it.
    size_t pitch = 2;
    for (const Words& row : board) pitch = std::max(pitch, std::ranges::max(row, {}, &std::string::size).size());
    std::string text;
    for (const Words& row : board) {
        std::string line;
        for (const std::string& item : row) line += item + std::string(pitch + 1 - item.size(), ' ');
        text += std::string(trimmed(line)) + "\n";
    }
    return text;
}

}  // namespace

// The last two parts of the path decide: content/levels/event2/003.level is read as
// event2/003.level.
LevelId LevelId::ofFile(const std::string& path) {
    const Words parts = split(path, '/');
    const std::string tail = parts.size() < 2 ? path : parts[parts.size() - 2] + "/" + parts.back();
    LevelId id;
    if (std::sscanf(tail.c_str(), "event%1d/%3d", &id.event, &id.number) != 2) {
        std::sscanf(tail.c_str(), "main/%3d", &id.number);
    }
    // Scanning is lenient, so the name is built again and compared. main/12.level scans as 12 but
    // would be named main/012, and event0/003.level would come out as main/003, so both are
    // refused.
    if (id.number < 1 || tail != id.name() + ".level") {
        throw SourceError(path, "a level's file is named like main/012.level or event2/003.level");
    }
    return id;
}

std::string LevelId::name() const {
    return (event > 0 ? "event" + std::to_string(event) : "main") + "/" + zeroPadded(number, 3);
}

std::string LevelId::fileIn(const std::string& contentFolder) const {
    return contentFolder + "/levels/" + name() + ".level";
}

LevelSource LevelSource::parse(const std::string& text, const std::string& file) {
    LevelReader reader;
    forEachLine(text, file, [&](std::string_view line) { reader.read(line); });
    blaming(file, [&] { reader.finish(); });
    return reader.level;
}

// Gathers the notes at the top, wherever they stood among the settings, and writes the settings in
// a fixed order. Needs a board with at least one row.
std::string LevelSource::format() const {
    std::string text;
    for (const std::string& note : notes) text += "# " + note + "\n";
    text += "colours";
    for (size_t colour = 0; colour < colours.size(); ++colour) {
        if (colours[colour] != Absent) text += std::string(" ") + kColourWords[colour];
        if (colours[colour] == Alternate) text += kAlternateMark;
    }
    text += peanuts ? "\npeanuts\n" : "\n";
    for (const Goal& goal : goals) text += "goal " + goal.word + " " + std::to_string(goal.amount) + "\n";
    text += "aim " + std::to_string(aim) + "\nmoves " + std::to_string(moves) + "\nstars";
    for (const int score : stars) text += " " + std::to_string(score);
    return text + "\n\nboard " + std::to_string(width()) + " by " + std::to_string(height()) + "\n" + formatRows(board);
}

// Only the order of the rows is reversed; each still runs from left to right. A row "a b" above a
// row "c d" gives "c,d,a,b".
std::string LevelSource::layout() const {
    Words rows;
    for (auto row = board.rbegin(); row != board.rend(); ++row) rows.push_back(joined(*row, ","));
    return joined(rows, ",");
}

LevelData LevelSource::record(LevelId id) const {
    Words flavors;
    // The enum's numbers are written as they are, so their order matters: red present and blue
    // alternate give "1,0,0,2,0,0".
    for (const Presence presence : colours) flavors.push_back(std::to_string(presence));
    Words items(id.event > 0 ? kEventLayoutLeadingItems : 0, ".");
    items.push_back(layout());
    std::vector<Goal> slots = goals;
    // Unused slots get an empty word and the amount 0, and goalKeyOf() gives an empty key for
    // them. Without this, slots[3] would not exist in a level with fewer goals.
    slots.resize(kMostGoals);
    return {.level = id.number,
            .gridWidth = width(),
            .gridHeight = height(),
            .moves = moves,
            .firstStarScore = stars[0],
            .secondStarScore = stars[1],
            .thirdStarScore = stars[2],
            .flavors = joined(flavors, ","),
            .peanut = peanuts,
            .goalType1 = goalKeyOf(slots[0].word),
            .goalAmount1 = slots[0].amount,
            .goalType2 = goalKeyOf(slots[1].word),
            .goalAmount2 = slots[1].amount,
            .goalType3 = goalKeyOf(slots[2].word),
            .goalAmount3 = slots[2].amount,
            .goalType4 = goalKeyOf(slots[3].word),
            .goalAmount4 = slots[3].amount,
            .layout = joined(items, ",")};
}

std::string goalKeyOf(const std::string& word) {
    static const std::map<std::string, std::string> kKeys = {
        {"goop", "GOOP_NORMAL"},       {"butter", "PEANUT_BUTTER"},       {"cactuses", "ELEMENT_CACTUS"},
        {"gears", "ELEMENT_GEAR"},     {"bugs", "ELEMENT_BUG"},           {"bubbles", "ELEMENT_BUBBLE"},
        {"bones", "ELEMENT_BONE"},     {"eggs", "ELEMENT_EGG"},           {"honeycombs", "ELEMENT_HONEYCOMB"},
        {"burgers", "ELEMENT_BURGER"}, {"lollipops", "ELEMENT_LOLLIPOP"}, {"stripes", "ELEMENT_STRIPE"},
        {"bombs", "ELEMENT_BOMB"},     {"rainbows", "ELEMENT_RAINBOW"}};
    // Keys count from 1: red has index 0 and gives ELEMENT_01, and orange gives ELEMENT_06.
    if (colourOf(word) >= 0) return "ELEMENT_" + zeroPadded(colourOf(word) + 1, 2);
    return kKeys.contains(word) ? kKeys.at(word) : "";
}

// The index is also the place in LevelSource::colours, so reordering kColourWords changes both the
// flavors and the goal keys.
int colourOf(const std::string& word) {
    const auto found = std::ranges::find(kColourWords, word);
    return found == kColourWords.end() ? -1 : static_cast<int>(found - kColourWords.begin());
}

}  // namespace bake

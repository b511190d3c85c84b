/*
 * Reads the shapes and ideas from their two text files. One section reader serves both: a heading
 * starts a shape or sets the level for the ideas below it, and the other lines fill in rows or
 * ideas. Bad input throws.
 */
#include "levelgen/Designs.h"

#include <algorithm>
#include <stdexcept>

#include "bake/core/Files.h"
#include "bake/core/Text.h"
#include "tune/LevelFiles.h"

using namespace bake;

namespace {

constexpr size_t kIdeaCells = 6;

/// Both files are made of sections, each under a heading in square brackets.
template <class ReadHeading, class ReadLine>
void readSections(const std::string& name, ReadHeading readHeading, ReadLine readLine) {
    const std::string file = sourcePath("tools/levelgen/designs/" + name);
    bool inSection = false;
    forEachLine(readFile(file), file, [&](std::string_view line) {
        if (line.starts_with('[')) {
            inSection = true;
            // Drops the first and last character, so "[cross]" gives "cross".
            readHeading(std::string(line.substr(1, line.size() - 2)));
        } else if (!line.starts_with('#')) {
            // Also guards the row reader, which adds to the last shape and needs one to exist.
            if (!inSection) throw std::runtime_error("this line is under no heading");
            readLine(line);
        }
    });
}

void addRow(Shape& shape, std::string_view line) {
    shape.rows.push_back(joined(wordsOf(line), ""));
    // Canvas takes the width from the first row and indexes all rows by it.
    if (shape.rows.back().size() != shape.rows.front().size()) throw std::runtime_error("the rows differ in length");
}

Idea readIdea(std::string_view line, LevelId from) {
    std::vector<std::string> cells = split(line, '|');
    if (cells.size() != kIdeaCells) throw std::runtime_error("an idea has six cells");
    for (std::string& cell : cells) cell = std::string(trimmed(cell));
    // The level comes from the heading, so it is slotted in between the name and the field.
    return {cells[0], from, cells[1], cells[2], cells[3], wordsOf(cells[4]), wordsOf(cells[5])};
}

}  // namespace

bool Idea::has(const std::string& extra) const {
    return std::ranges::count(extras, extra) > 0;
}

Designs Designs::load() {
    Designs designs;
    readSections(
        "shapes.txt", [&](const std::string& name) { designs.shapes.push_back({name}); },
        [&](std::string_view line) { addRow(designs.shapes.back(), line); });
    // Keeps its value from one heading to the next, so all ideas in between share it.
    LevelId from;
    readSections(
        "ideas.txt", [&](const std::string& level) { from = LevelId::ofFile(level + ".level"); },
        [&](std::string_view line) { designs.ideas.push_back(readIdea(line, from)); });
    return designs;
}

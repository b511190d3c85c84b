/*
 * Lays an idea on a shape and holds the result as a grid of layout item strings. The constructor
 * fills the cells from the shape's letters, and the extras then append to those strings or look
 * for cells with a certain item, so the order in which extras are added matters. The board can be
 * read out at any point.
 */
#include "levelgen/Canvas.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "model/data/LevelLayout.h"

namespace {

// True for an empty item as well, since it has no other letter.
bool isSpread(const std::string& item) {
    return item.find_first_not_of("jpU") == std::string::npos;
}

/// A barrier or a spot within the field lies on the field's goop, but takes the place of anything more solid.
std::string itemFor(char part, const Idea& idea) {
    if (part == '_') return "_";
    if (part == 'f') return idea.field;
    // Upper case means that the part lies on the field. With field "p" and spot "c", "S" gives
    // "cp" but "s" gives only "c"; with field "#", "S" gives "c" too. An upper-case letter without
    // an item of its own gives the plain field.
    std::string own = std::tolower(part) == 'b' ? idea.barrier : std::tolower(part) == 's' ? idea.spot : "";
    if (!std::isupper(part)) return own;
    const bool lasting = own.find_first_of("tjp") != std::string::npos;
    return own.empty() || (isSpread(idea.field) && !lasting) ? own + idea.field : own;
}

}  // namespace

// Keeps references to the shape and the random source, so both must outlive the canvas. `colours`
// may not be empty if an item has a "?".
Canvas::Canvas(const Shape& shape, const Idea& idea, const std::vector<int>& colours, engine::Random& random)
    : shape_(shape), random_(random), items_(height(), std::vector<std::string>(width())) {
    int coloured = 0;
    for (const Cell cell : cells()) {
        const Cell twin{mirrored(cell.column), cell.row};
        // Cells come row by row from the left, so the left twin is already filled. Copying it
        // whole gives both the same colour; the middle column is its own twin and goes on below.
        if (twin.column < cell.column && partAt(twin) == partAt(cell)) {
            itemAt(cell) = itemAt(twin);
            continue;
        }
        std::string& item = itemAt(cell) = itemFor(partAt(cell), idea);
        if (const size_t mark = item.find('?'); mark != std::string::npos) {
            // Colours count from 0 and digits from 1. With colours 2 and 0, the marks become "3",
            // "1", "3" and so on.
            item[mark] = static_cast<char>('1' + colours[coloured++ % colours.size()]);
        }
    }
}

void Canvas::addExtra(const std::string& name) {
    if (name == "cactuses") return addDroppers("c");
    if (name == "bugs") return addDroppers("V");
    if (name == "bubbles") return addBubbles();
    if (name == "gears") return hideGears(2, "g");
    if (name == "big-gears") return hideGears(3, "G");
    if (name == "bones") return buryBones();
    if (name == "pens") return addPens();
    if (name == "shelves") return addShelves();
    if (name == "belts") return addBelts();
    if (name == "loop") return addLoop();
    // Each extra above throws Misfit instead when it finds no room; this error is for a name that
    // is not known at all.
    throw std::runtime_error("unknown extra " + name);
}

bake::Board Canvas::board() const {
    bake::Board board = items_;
    for (auto& row : board) std::ranges::replace(row, std::string(), std::string("."));
    return board;
}

int Canvas::looseCells() const {
    return static_cast<int>(std::ranges::count_if(cells(), [&](Cell place) {
        // Reads the items as they are now, so extras added earlier lower the count.
        const CellDescription cell = parseLayoutItem(itemAt(place));
        return !cell.hole && !cell.grass && cell.blocker == BlockerType::None &&
               cell.contentKind == ContentKind::Standard;
    }));
}

std::vector<Canvas::Cell> Canvas::cells() const {
    std::vector<Cell> all;
    all.reserve(width() * height());
    for (int index = 0; index < width() * height(); ++index) all.push_back({index % width(), index / width()});
    return all;
}

char Canvas::partAt(Cell cell) const {
    const bool onBoard = cell.column >= 0 && cell.column < width() && cell.row >= 0 && cell.row < height();
    // Callers test this first to keep `itemAt` from an index off the board.
    return onBoard ? shape_.rows[cell.row][cell.column] : '_';
}

/*
 * Tests a level's description against the rules of the board and throws the first complaint it
 * meets. checkLevel parses the layout once and hands the cells to the checks of letters, gears and
 * bones. Goals are measured by supplyOf, which parses the layout for itself and so can also be
 * called alone. Cells are numbered row by row, so an index divided by the width gives the row, and
 * the remainder the column.
 */
#include "bake/levels/LevelCheck.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <stdexcept>

#include "model/data/LevelLayout.h"
#include "model/data/StarMarks.h"

namespace bake {
namespace {

using Cells = std::vector<CellDescription>;

// A new layout letter must be added here too, or checkCells rejects the items that use it.
constexpr char kLayoutCharacters[] = ".^>oreVc@l|-wGgntmuPLxybB*jpTCW_#QqhsU]0123456789";
constexpr int kFewestColours = 3;
constexpr int kBigGearSide = 3;
constexpr int kSmallGearSide = 2;

void require(bool holds, const std::string& complaint) {
    if (!holds) throw std::runtime_error(complaint);
}

int countOf(const Cells& cells, ContentKind kind) {
    return static_cast<int>(std::ranges::count(cells, kind, &CellDescription::contentKind));
}

bool hasChestOf(const Cells& cells, int colour) {
    return std::ranges::any_of(cells, [&](const CellDescription& cell) {
        return cell.contentKind == ContentKind::Chest && cell.color == colour;
    });
}

/// A colour that comes out of a chest no longer falls in from above.
bool falls(const LevelSource& level, const Cells& cells, int colour) {
    // The colour serves as an index, so callers must rule out a negative one first.
    return level.colours[colour] != LevelSource::Absent && !hasChestOf(cells, colour);
}

/// The cells of a block with this bottom-left corner; none when it does not lie on the board.
std::vector<int> blockAt(const LevelSource& level, int column, int row, int width, int height) {
    std::vector<int> block;
    if (column < 0 || row < 0 || column + width > level.width() || row + height > level.height()) return block;
    // On a board 9 wide, a block of 2 by 2 at column 2, row 1 has the cells 11, 12, 20 and 21.
    for (int i = 0; i < width * height; ++i) block.push_back((row + i / width) * level.width() + column + i % width);
    return block;
}

/// Whether squares with these sides fit side by side into the free cells, the first of them at `from` or later.
bool squaresFit(const LevelSource& level, const std::set<int>& free, std::vector<int> sides, int from = 0) {
    if (sides.empty()) return true;
    // Takes sides from the back, so the list should end with the largest: they are hardest to
    // place, and a dead end shows sooner.
    const int side = sides.back();
    sides.pop_back();
    // Squares of equal size are interchangeable. The next of the same side therefore starts at
    // this corner instead of trying the same pair in both orders; another side starts again at 0.
    const bool sameAgain = !sides.empty() && sides.back() == side;
    return std::any_of(free.lower_bound(from), free.end(), [&](int corner) {
        // Each try works on its own copy, so a failed one leaves the free cells as they were.
        std::set<int> rest = free;
        int covered = 0;
        for (const int cell : blockAt(level, corner % level.width(), corner / level.width(), side, side)) {
            covered += static_cast<int>(rest.erase(cell));
        }
        // A block off the board is empty and covers 0 cells, and one over a taken cell covers too
        // few, so both fail here. Otherwise the remaining squares must fit into what is left.
        return covered == side * side && squaresFit(level, rest, sides, sameAgain ? corner : 0);
    });
}

void checkGears(const LevelSource& level, const Cells& cells) {
    std::set<int> grass;
    for (int index = 0; index < std::ssize(cells); ++index) {
        const ContentKind kind = cells[index].contentKind;
        if (cells[index].grass) grass.insert(index);
        // Gears must stand on grass, but beyond that their cells serve only to count them: the fit
        // below may place them anywhere in the grass.
        require(cells[index].grass || (kind != ContentKind::Gear && kind != ContentKind::SecondGear),
                "a gear lies outside the grass");
    }
    // Small sides go first and big ones last, because squaresFit takes from the back. One small
    // and two big gears give 2, 3, 3.
    std::vector<int> sides(countOf(cells, ContentKind::SecondGear), kSmallGearSide);
    sides.insert(sides.end(), countOf(cells, ContentKind::Gear), kBigGearSide);
    require(squaresFit(level, grass, sides), "the grass cannot hold its gears");
}

/// A bone's head is its top-right cell.
void checkBones(const LevelSource& level, const Cells& cells) {
    // Shared by all bones, so that no two can lie under the same cell.
    std::set<int> taken;
    for (int index = 0; index < std::ssize(cells); ++index) {
        const CellDescription& head = cells[index];
        if (head.contentKind != ContentKind::Bone) continue;
        require(head.boneWidth > 0 && head.boneHeight > 0, "a bone needs its width and height, as in y0n31");
        // Steps back from the head to the bottom-left corner. On a board 9 wide, a head at index
        // 31 is column 4, row 3; a bone 2 wide and 3 high then starts at column 3, row 1.
        const std::vector<int> block =
            blockAt(level, index % level.width() + 1 - head.boneWidth, index / level.width() + 1 - head.boneHeight,
                    head.boneWidth, head.boneHeight);
        // The insertion fails for a cell that an earlier bone has claimed.
        const auto claim = [&](int cell) { return cells[cell].dirtLevel >= 0 && taken.insert(cell).second; };
        // The test for an empty block is needed because all_of holds for an empty list, which
        // would let a bone hang over the edge.
        require(!block.empty() && std::ranges::all_of(block, claim), "a bone must lie wholly under dirt of its own");
    }
}

void checkCells(const LevelSource& level, const Cells& cells) {
    for (const auto& row : level.board) {
        for (const std::string& item : row) {
            require(item.find_first_not_of(kLayoutCharacters) == std::string::npos, "unknown letter in " + item);
            // An item without a colour has a negative one and passes.
            require(parseLayoutItem(item).color < std::ssize(kColourWords), "unknown colour in " + item);
        }
    }
    for (const CellDescription& cell : cells) {
        // A honeycomb with no colour of its own passes. A colour that comes out of a chest does
        // not count as falling, so it is refused here.
        require(cell.contentKind != ContentKind::Honeycomb || cell.color < 0 || falls(level, cells, cell.color),
                "a honeycomb wants a colour that does not fall");
    }
}

std::string starMarksComplaint(const std::array<int, 3>& stars) {
    constexpr float kPercent = 100;
    std::array<char, 224> text{};
    // The measures are shares of the bar, so 0.05 is shown as 5.0%. snprintf cuts a text that
    // outgrows the buffer and still ends it properly.
    std::snprintf(text.data(), text.size(),
                  "the marks of the stars %d %d %d would stand too close on the score bar: the middles of two stand "
                  "%.1f%% of it apart, and marks %.1f%% wide need %.1f%% to show a gap",
                  stars[0], stars[1], stars[2], kPercent * narrowestStarMarkGap(stars), kPercent * kStarMarkWidth,
                  kPercent * kStarMarkSpacing);
    return text.data();
}

void checkGoals(const LevelSource& level) {
    require(!level.goals.empty(), "there is no goal");
    std::set<std::string> seen;
    for (const auto& [word, amount] : level.goals) {
        // The insertion reports false for a word already seen.
        require(seen.insert(word).second, "the goal " + word + " stands twice");
        require(amount > 0, "the goal " + word + " asks for nothing");
        const int supply = supplyOf(level, word);
        // An endless supply is simply the number kEndless, so the same comparison serves for it.
        require(amount <= supply, "the board cannot supply " + std::to_string(amount) + " " + word + ": it has " +
                                      std::to_string(supply));
    }
}

}  // namespace

void checkLevel(const LevelSource& level) {
    // Parsed once here for the checks that need the cells.
    const Cells cells = parseLayout(level.layout());
    const auto colourFalls = [&](const char* word) { return falls(level, cells, colourOf(word)); };
    require(level.moves > 0, "there are no moves");
    require(level.aim > 0 && level.aim <= 100, "the aim is a percentage from 1 to 100");
    // Comes before the test of the gaps, so that one deals with rising scores alone.
    require(0 < level.stars[0] && level.stars[0] < level.stars[1] && level.stars[1] < level.stars[2],
            "the star scores do not rise");
    if (starMarksTooClose(level.stars)) throw std::runtime_error(starMarksComplaint(level.stars));
    // Colours that come out of chests do not count towards the three.
    require(std::ranges::count_if(kColourWords, colourFalls) >= kFewestColours, "at least three colours must fall");
    checkCells(level, cells);
    checkGears(level, cells);
    checkBones(level, cells);
    checkGoals(level);
}

int supplyOf(const LevelSource& level, const std::string& goalWord) {
    const Cells cells = parseLayout(level.layout());
    if (const int colour = colourOf(goalWord); colour >= 0) {
        // Either way of arriving is enough: a colour that falls, or one with a chest on the board.
        // A colour with neither supplies 0.
        return falls(level, cells, colour) || hasChestOf(cells, colour) ? kEndless : 0;
    }
    if (goalWord == "bubbles") return std::ranges::any_of(cells, &CellDescription::bubbleColumn) ? kEndless : 0;
    // Without level.peanuts the butter is limited to what the board holds: three peanuts and two
    // cells with butter supply 5. With it, butter goes on to the general case below.
    if (goalWord == "butter" && !level.peanuts) {
        return countOf(cells, ContentKind::Peanut) +
               static_cast<int>(std::ranges::count_if(cells, &CellDescription::peanutButter));
    }
    return capGoalAmount(cells, goalKeyOf(goalWord), kEndless);
}

}  // namespace bake

/*
 * Decodes the compact text of a level's layout into one `CellDescription` per cell. An item is
 * read character by character: letters set what the cell holds, and digits fill in numbers that
 * earlier letters asked for. What a digit means therefore depends on the state of the cell so far,
 * and the order of characters matters. The decoded cells can then be counted to limit a goal to
 * what the layout offers.
 */
#include "model/data/LevelLayout.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "model/utilities/StringUtilities.h"

namespace {

// Must equal the defaults in `CellDescription`, because a field with this value is one that still
// waits for its digit.
constexpr int kUnset = -1;
// The digits 0 and 9 map back to this value, so after "T0" the track still waits and takes the
// next digit too.
constexpr int kUnnamedTrack = 1;
/// The track piece that each digit names; 0 and 9 name none.
constexpr std::array kTrackPieceOfDigit = {kUnnamedTrack, 9, 2, 3, 8, 4, 7, 6, 5, kUnnamedTrack};

constexpr std::pair<char, ContentKind> kContentLetters[] = {
    {'^', ContentKind::VerticalStripe},
    {'>', ContentKind::HorizontalStripe},
    {'o', ContentKind::SquareBomb},
    {'r', ContentKind::Rainbow},
    {'e', ContentKind::Egg},
    {'V', ContentKind::Bug},
    {'c', ContentKind::Cactus},
    {'@', ContentKind::Spiral},
    {'l', ContentKind::VerticalLineBlocker},
    {'|', ContentKind::VerticalLineBlocker},
    {'-', ContentKind::HorizontalLineBlocker},
    {'w', ContentKind::Snow},
    {'G', ContentKind::Gear},
    {'g', ContentKind::SecondGear},
    {'n', ContentKind::Bone},
    {'t', ContentKind::Chest},
    {'m', ContentKind::Honeycomb},
    {'u', ContentKind::Burger},
    {'P', ContentKind::Peanut},
    {'L', ContentKind::Lollipop},
    {'x', ContentKind::Empty},
};

// A goal may have several rows, and their counts are added: both kinds of gear serve the one gear
// goal.
constexpr std::pair<std::string_view, ContentKind> kCountedContents[] = {
    {"ELEMENT_LOLLIPOP", ContentKind::Lollipop}, {"ELEMENT_CACTUS", ContentKind::Cactus},
    {"ELEMENT_GEAR", ContentKind::Gear},         {"ELEMENT_GEAR", ContentKind::SecondGear},
    {"ELEMENT_BONE", ContentKind::Bone},         {"ELEMENT_EGG", ContentKind::Egg},
    {"ELEMENT_BUG", ContentKind::Bug},           {"ELEMENT_HONEYCOMB", ContentKind::Honeycomb},
    {"ELEMENT_BURGER", ContentKind::Burger},
};

void readLetter(CellDescription& cell, char letter) {
    // After a track, this letter asks for the link digit, and the 0 marks the wait. In "T4c2" the
    // track becomes piece 8 with link 2. Without a track before it, `c` is a cactus and `C` does
    // nothing.
    if (cell.track != 0 && (letter == 'c' || letter == 'C')) {
        cell.trackLink = 0;
        return;
    }
    for (const auto& [contentLetter, kind] : kContentLetters) {
        if (letter == contentLetter) cell.contentKind = kind;
    }
    switch (letter) {
        case 'y':
            // Buried only stands in for missing content. A content letter before the `y` is kept
            // and one after it replaces Buried, so both orders give the same cell.
            if (cell.contentKind == ContentKind::Standard) cell.contentKind = ContentKind::Buried;
            cell.dirt = true;
            break;
        case 'b': cell.blocker = BlockerType::SingleWrapper; break;
        case 'B': cell.blocker = BlockerType::DoubleWrapper; break;
        case '*': cell.blocker = BlockerType::Ice; break;
        case 'j': cell.jelly = JellyType::Goop; break;
        case 'p': cell.jelly = JellyType::Poison; break;
        case 'T': cell.track = kUnnamedTrack; break;
        // Makes the next four digits wall digits. The value stays 1 until the fourth has arrived.
        case 'W': cell.walls = 1; break;
        case '_': cell.hole = true; break;
        case '#': cell.grass = true; break;
        case 'Q':
        case 'q': cell.bubbleColumn = true; break;
        case 'h': cell.tutorialHighlight = true; break;
        case 's': cell.tutorialSwap = true; break;
        case 'U': cell.peanutButter = true; break;
        case ']': cell.shuffleable = false; break;
        default: break;
    }
}

void readWallDigit(CellDescription& cell, int digit) {
    for (int* wall : {&cell.wall1, &cell.wall2, &cell.wall3}) {
        if (*wall != kUnset) continue;
        *wall = digit;
        return;
    }
    cell.wall4 = digit;
    // Reached only with the fourth digit. "W1010" gives 1 + 8 + 0 + 2 + 0 = 11.
    cell.walls = 1 + 8 * cell.wall1 + 4 * cell.wall2 + 2 * cell.wall3 + cell.wall4;
}

/// A digit goes to the first thing that still waits for one, and otherwise names the colour.
void readDigit(CellDescription& cell, int digit) {
    const bool bone = cell.contentKind == ContentKind::Bone;
    // The order of these tests decides who gets the digit. In "y25" the dirt takes the 2 and the 5
    // names the colour; in "n23" the bone takes both, as width and height.
    if (cell.walls != 0 && cell.wall4 == kUnset) {
        readWallDigit(cell, digit);
    } else if (cell.dirt && cell.dirtLevel == kUnset) {
        cell.dirtLevel = digit;
        // Goes past the last named enumerator on purpose: with 2 crystals the value is `Dirt` + 2.
        cell.blocker = static_cast<BlockerType>(static_cast<int>(BlockerType::Dirt) + digit);
    } else if (bone && cell.boneWidth == kUnset) {
        cell.boneWidth = digit;
    } else if (bone && cell.boneHeight == kUnset) {
        cell.boneHeight = digit;
    } else if (cell.track == kUnnamedTrack) {
        cell.track = kTrackPieceOfDigit[digit];
    } else if (cell.track > kUnnamedTrack && cell.trackLink == 0) {
        cell.trackLink = digit;
    } else if (cell.contentKind == ContentKind::Burger) {
        // A burger never stops taking digits, so the last one wins and none reaches the colour.
        cell.burgerSize = digit;
    } else {
        // Colours count from 1 in the text and from 0 in the cell, so a 0 gives -1, the random
        // colour.
        cell.color = digit - 1;
    }
}

/// Nothing for a goal that play can supply without end.
std::optional<long> countGoalCells(const std::vector<CellDescription>& cells, std::string_view goalType) {
    if (goalType == "GOOP_NORMAL") return std::ranges::count(cells, JellyType::Goop, &CellDescription::jelly);
    // Stays empty for a goal that no row names, which differs from a count of 0 for one that is
    // named but absent from the layout.
    std::optional<long> count;
    for (const auto& [type, kind] : kCountedContents) {
        if (type == goalType)
            count = count.value_or(0) + std::ranges::count(cells, kind, &CellDescription::contentKind);
    }
    return count;
}

}  // namespace

CellDescription parseLayoutItem(std::string_view item) {
    CellDescription cell;
    for (char character : item) {
        if (StringUtilities::isNumeric(character)) {
            readDigit(cell, character - '0');
        } else {
            readLetter(cell, character);
        }
    }
    return cell;
}

std::vector<CellDescription> parseLayout(const std::string& layout, int leadingItems) {
    const auto items = StringUtilities::split(layout, ",");
    std::vector<CellDescription> cells;
    // If there are no more items than `leadingItems`, the result is empty.
    for (size_t i = leadingItems; i < items.size(); ++i) cells.push_back(parseLayoutItem(items[i]));
    return cells;
}

// With 6 eggs in the layout, a goal of 10 becomes 6. A goal without a count is compared with
// itself and stays as it is.
int capGoalAmount(const std::vector<CellDescription>& cells, std::string_view goalType, int amount) {
    return static_cast<int>(std::min<long>(amount, countGoalCells(cells, goalType).value_or(amount)));
}

/*
 * Checks the reading of level documents and of the layout text inside them, from single cells up
 * to whole files. A layout is a list of cells between commas, and a cell is a run of letters and
 * digits without separators. A document is accepted only if its layout fills its grid, and
 * otherwise it is refused with a reason. The last test damages a document at each position to show
 * that this holds for arbitrary bytes.
 */
#include "model/ModelTest.h"

namespace {

TEST(Layout, LettersNameTheContentsInOrder) {
    // The place of a letter in this string is the number of its ContentKind, so e at place 5 is
    // kind 5. Reordering the enum changes what existing levels mean, and this test would fail.
    const std::string letters = ".^>oreVc@l-ywGgn?tmuPLx";
    for (size_t code = 0; code < letters.size(); ++code) {
        if (letters[code] == '?') continue;  // Only the board makes bone parts.
        EXPECT_EQ(parseLayoutItem(letters.substr(code, 1)).contentKind, static_cast<ContentKind>(code))
            << letters[code];
    }
    // Marks add up within one cell, each setting a field of its own.
    const CellDescription marked = parseLayoutItem("_#QhsU]p*");
    EXPECT_TRUE(marked.hole && marked.grass && marked.bubbleColumn && marked.tutorialHighlight && marked.tutorialSwap &&
                marked.peanutButter && !marked.shuffleable);
    EXPECT_EQ(marked.jelly, JellyType::Poison);
    EXPECT_EQ(marked.blocker, BlockerType::Ice);
}

TEST(Layout, ADigitGoesToWhateverWaitsForIt) {
    using Cell = CellDescription;
    // Text of a cell, the field to look at and its value. Colours are written from 1 and stored
    // from 0, so b4 gives 3 and a plain 0 gives -1. A letter takes only the digits it has room
    // for: W takes four, so the 2 in W00002 is a colour, as is the 1 in y21. A digit before its
    // letter does not count for it, so 3u keeps the size 1.
    const std::tuple<const char*, int Cell::*, int> cases[] = {
        {"b4", &Cell::color, 3},       {"0", &Cell::color, -1},      {"n23", &Cell::boneWidth, 2},
        {"n23", &Cell::boneHeight, 3}, {"W0110", &Cell::walls, 7},   {"W01", &Cell::walls, 1},
        {"W00002", &Cell::color, 1},   {"y21", &Cell::dirtLevel, 2}, {"y21", &Cell::color, 0},
        {"u3", &Cell::burgerSize, 3},  {"3u", &Cell::burgerSize, 1}, {"T0", &Cell::track, 1},
        {"T95", &Cell::track, 4},      {"T4c1", &Cell::track, 8},    {"T4c1", &Cell::trackLink, 1},
        {"T43", &Cell::color, 2},      {"C", &Cell::trackLink, -1},
    };
    for (const auto& [item, field, value] : cases) EXPECT_EQ(parseLayoutItem(item).*field, value) << item;
    EXPECT_EQ(parseLayoutItem("by3").blocker, static_cast<BlockerType>(7));
    // The y is a kind of its own when it stands alone, but it does not replace the egg. After T, c
    // belongs to the track and is no content.
    EXPECT_EQ(parseLayoutItem("ey").contentKind, ContentKind::Egg);
    EXPECT_EQ(parseLayoutItem("Tc").contentKind, ContentKind::Standard);
}

TEST(Layout, CapsOnlyTheGoalsThatItMustSupply) {
    const auto cells = parseLayout("G,g,j,jm,p");
    EXPECT_EQ(capGoalAmount(cells, "ELEMENT_GEAR", 40), 2);
    EXPECT_EQ(capGoalAmount(cells, "GOOP_NORMAL", 40), 2);
    // A goal below the supply stays as it is.
    EXPECT_EQ(capGoalAmount(cells, "GOOP_NORMAL", 1), 1);
    EXPECT_EQ(capGoalAmount(cells, "ELEMENT_EGG", 40), 0);
    // Plain pieces need no supply in the layout, so their goal is not capped.
    EXPECT_EQ(capGoalAmount(cells, "ELEMENT_01", 40), 40);
    // Two items are no more than the leading ones that an event's layout skips, so no cells
    // remain.
    EXPECT_THAT(parseLayout("a,b", kEventLayoutLeadingItems), IsEmpty());
}

TEST(LevelDocument, IsRefusedWithAReason) {
    const auto problemWith = [](const std::string& from, const std::string& to) {
        std::string json = levelDocument(1);
        // Only the first match is replaced, and replace() throws if the text is not found, so a
        // changed sample document cannot go unnoticed.
        return parseLevelDocument(json.replace(json.find(from), from.size(), to)).problem;
    };
    EXPECT_THAT(problemWith("moves", "turns"), testing::HasSubstr("moves"));
    EXPECT_THAT(problemWith("12", "\"12\""), testing::HasSubstr("moves"));
    EXPECT_THAT(problemWith("m,m,", "m,"), testing::HasSubstr("3 cells"));
    EXPECT_EQ(problemWith("true", "1"), "");
    // Nesting this deep must be refused without running out of stack.
    EXPECT_FALSE(parseLevelDocument(std::string(1'000'000, '[')).level);
}

TEST(LevelDocument, SurvivesAnyDamage) {
    const std::string whole = levelDocument(1, "W0110T4c1,n23y2,u3,.");
    // The fixed seed repeats the same damage in each run.
    Random random(1);
    for (size_t position = 0; position < whole.size(); ++position) {
        // A document cut off anywhere lacks its closing brace.
        EXPECT_FALSE(parseLevelDocument(whole.substr(0, position)).level);
        for (int attempt = 0; attempt < 20; ++attempt) {
            std::string garbled = whole;
            garbled[position] = static_cast<char>(random.next());
            const auto level = parseLevelDocument(garbled).level;
            // Some damage leaves a readable document, for instance another letter in the layout.
            // It is accepted, but its cells still have to fill the grid.
            if (!level) continue;
            EXPECT_EQ(std::ssize(parseLayout(level->layout)), level->gridWidth * level->gridHeight);
        }
    }
}

}  // namespace

/*
 * Pins down how the text helpers treat odd input: empty, cut or oversized numbers, mixed line
 * breaks and malformed colours. Bad input gives a plain fallback such as 0 or black instead of an
 * error.
 */
#include "model/utilities/StringUtilities.h"

#include <gmock/gmock.h>

#include <climits>

#include "engine/core/Color.h"

namespace {

using S = StringUtilities;
using testing::ElementsAre;

TEST(StringUtilities, SplitsAndJoins) {
    EXPECT_EQ(S::split("", ","), S::Row{});
    EXPECT_THAT(S::split("a,b", ""), ElementsAre("a,b"));
    EXPECT_THAT(S::split("::a::::b::", "::"), ElementsAre("", "a", "", "b", ""));
    // Unreadable fields become 0, trailing letters are ignored, and a number too large stops at
    // INT_MAX.
    EXPECT_THAT(S::splitToInt("3,,x4, -12ab,99999999999", ","), ElementsAre(3, 0, 0, -12, INT_MAX));
    // The later b wins, a splits at its first colon only, and x without a colon becomes its own
    // value.
    EXPECT_EQ(S::serializeMap(S::splitToMap("b:1,x,a:2:3,b:4", ",", ":"), ",", ":"), "a:2:3,b:4,x:x");
    EXPECT_EQ(S::serializeVector(std::vector{1, -2}, ","), "1,-2");
}

TEST(StringUtilities, ReadsTablesWithAnyLineBreak) {
    // A blank line stays as an empty row, so rows keep their positions.
    EXPECT_EQ(S::loadCSVFromString("h1,h2\r\n1,2\r\n\r\n3,4", ",", true), (S::Table{{"1", "2"}, {}, {"3", "4"}}));
    EXPECT_EQ(S::loadCSVFromString("a\rb\n", ",", false), (S::Table{{"a"}, {"b"}}));
    EXPECT_EQ(S::loadCSVFromString("", ",", true), S::Table{});
}

TEST(StringUtilities, ParsesNumbersAndColours) {
    EXPECT_FLOAT_EQ(S::stringToFloat(" +1.5e1x"), 15);
    EXPECT_FLOAT_EQ(S::stringToFloat("nan"), 0);
    EXPECT_EQ(S::getNumberFollowedByACharacter("12b34c5", 'b'), 34);
    EXPECT_EQ(S::getNumberFollowedByACharacter("12b34", '0'), 12);
    EXPECT_EQ(S::getNumberFollowedByACharacter("12b-3", 'b'), 0);
    EXPECT_EQ(S::getNumberFollowedByACharacter("12", 'b'), 0);
    // Each short digit is doubled: a becomes aa, which is 170.
    EXPECT_EQ(S::stringHexCodeToColor3B("abc"), engine::Color3(170, 187, 204));
    EXPECT_EQ(S::stringHexCodeToColor3B("#E51802"), engine::Color3(229, 24, 2));
    // The last two have six characters, but x and the minus sign are not hex digits.
    for (const char* bad : {"", "#", "#12ab5", "0x1234", "-12345"}) {
        EXPECT_EQ(S::stringHexCodeToColor3B(bad), engine::kBlack) << bad;
    }
}

TEST(StringUtilities, WritesNumbersTimesAndLists) {
    EXPECT_EQ(S::intToFixedLengthString(-5, 3), "-005");
    // The absolute value of INT_MIN does not fit in an int, so its sign cannot simply be flipped.
    EXPECT_EQ(S::intToFixedLengthString(INT_MIN, 2), "-2147483648");
    EXPECT_EQ(S::timeStringForSeconds(3725), "1:02:05");
    EXPECT_EQ(S::timeStringForSeconds(3599), "59:59");
    // A single entry keeps its spaces; two or more are trimmed.
    EXPECT_EQ(S::buildCommaList({" a "}), " a ");
    EXPECT_EQ(S::buildCommaList({" a ", " b "}), "a and b");
    EXPECT_EQ(S::buildCommaList({"a", "b", "c"}), "a, b, and c");
}

}  // namespace

// Small boards on which nothing falls, each played with one touch and compared with the board it should leave.

#include "play/board/BoardTest.h"

namespace {

struct Swipe {
    int column;
    int row;
    Direction way = Direction::Right;
};

// Boards are written top row first, while swipes count rows from 0 at the bottom; x is an emptied
// cell. Reports are in alphabetical order and leave out zero counts, so an empty string means that
// nothing was counted.
struct SwipeCase {
    const char* name;
    const char* before;
    Swipe swipe;
    const char* after;
    const char* reports;
};

class BoardRules : public BoardTest {
protected:
    void check(std::initializer_list<SwipeCase> cases) {
        for (const SwipeCase& test : cases) {
            SCOPED_TRACE(test.name);
            rig->laySealed(test.before);
            play(test.swipe.column, test.swipe.row, test.swipe.way);
            EXPECT_EQ(rig->picture(), test.after);
            EXPECT_EQ(rig->reports(), test.reports);
        }
    }
};

// A row of four leaves a vertical stripe, a column of four a horizontal one, five in line a
// rainbow, and crossing lines a bomb where they meet. The special's own cell is counted too: four
// report piece:4 but empty three cells. A four with an arm shares one cell, 4 + 3 - 1 = 6, and
// makes a bomb.
TEST_F(BoardRules, EachMatchShapeLeavesItsSpecial) {
    // The two cases with a four and a bomb differ in which is found first. Six 1s and four 2s give
    // 10 pieces and only the bomb; four 2s and five 1s give 9 and both specials. A ! leaves a cell
    // open at its top, as the upward swipes need.
    check({
        {"row of three", "1 . 1 1", {0, 0}, ". x x x", "move:1 piece:3"},
        {"column of three", ". 1 / 1 . / . 1", {0, 1}, ". x / . x / . x", "move:1 piece:3"},
        {"row of four", "1 1 . 1 / . . 1! .", {2, 0, Top}, "x x ^1 x / . . . .", "move:1 piece:4"},
        {"column of four", ". 1 / 1 . / . 1 / . 1", {0, 2}, ". x / . >1 / . x / . x", "move:1 piece:4"},
        {"five", ". 1 / . 1 / 1 . / . 1 / . 1", {0, 2}, ". x / . x / . r / . x / . x", "move:1 piece:5"},
        {"L", ". 1 . . / . 1 . . / 1 . 1 1", {0, 0}, ". x . . / . x . . / . o1 x x", "move:1 piece:5"},
        {"L hanging down", "1 . 1 1 / . 1 . . / . 1 . .", {0, 2}, ". o1 x x / . x . . / . x . .", "move:1 piece:5"},
        {"T", ". 1 . . / 1 . 1 1 / . 1 . .", {0, 1}, ". x . . / . o1 x x / . x . .", "move:1 piece:5"},
        {"four with an arm",
         ". 1 . . / . 1 . . / 1 . 1 1 / . 1 . .",
         {0, 1},
         ". x . . / . x . . / . o1 x x / . x . .",
         "move:1 piece:6"},
        {"a four found after a bomb makes no stripe",
         "2 2 1 2 / 1 1 2! 1 / . . 1 . / . . 1 .",
         {2, 2, Top},
         "x x x x / x x o1 x / . . x . / . . x .",
         "move:1 piece:10"},
        {"a four found before a bomb keeps its stripe",
         ". 1 . . / 2 1 . . / 1 2 1 1 / 2 . . . / 2 . . .",
         {0, 2},
         ". x . . / x x . . / >2 o1 x x / x . . . / x . . .",
         "move:1 piece:9"},
        {"peanuts make butter but no special",
         ". P / P . / . P / . P",
         {0, 2},
         ". xU / . xU / . xU / . xU",
         "move:1 piece:4"},
    });
}

TEST_F(BoardRules, ASwipeThatMatchesNothingCostsNothing) {
    // Moving the last 1 away gives 1 . 1 2 1, which is no line, so the pieces go back. Walls do
    // not show in the picture, hence the plain 1 after the second case.
    check({
        {"swapped back", "1 . 1 1 2", {3, 0}, "1 . 1 1 2", ""},
        {"wall", "1W0100 . 1 1 / 2 . 2 2", {0, 1}, "1 . 1 1 / 2 . 2 2", ""},
        {"wrapped piece", "b1 . 1 1 / 2 . 2 2", {0, 1}, "b1 . 1 1 / 2 . 2 2", ""},
        {"over the edge", "1 . 1 1", {3, 0}, "1 . 1 1", ""},
        {"rainbow and egg", "e r 1", {1, 0, Left}, "e r 1", ""},
    });
    // A refused swipe must not count as having played, though the player hears that it failed.
    EXPECT_FALSE(grid().playerHasPlayed);
    EXPECT_GT(recordedAudio().timesPlayed("no_match"), 0);
}

TEST_F(BoardRules, SpecialsGoOff) {
    // The first match takes three cells and its stripe adds the egg above and the piece on goop
    // below, 3 + 2 = 5. The bomb's three by three cells are cut to two by two by the corner,
    // adding two to the match. A stripe takes one layer off a wrapped piece, B2 to b2, without
    // counting it, and a rainbow leaves b1 alone.
    check({
        {"vertical stripe",
         ". . . e / 1 . 1 ^1 / . . . .j",
         {0, 1},
         ". . . x / . x x x / . . . x",
         "goop:1 move:1 piece:5 stripe:1"},
        {"horizontal stripe", "1 . >1 1 . B2 _ 3", {0, 0}, "x x x x x b2 _ x", "move:1 piece:6 stripe:1"},
        {"square bomb at the edge",
         ". . . . / . . . . / 1 . 1 o1",
         {0, 0},
         ". . . . / . . x x / . x x x",
         "bomb:1 move:1 piece:5"},
        {"chain", ". . . >2 / . . . . / 1 . 1 ^1", {0, 0}, "x x x x / . . . x / . x x x", "move:1 piece:8 stripe:2"},
        {"rainbow", "1 . b1 2 / r 1 . 1", {0, 0}, "x . b1 2 / x x . x", "move:1 piece:4 rainbow:1"},
        {"rainbow and peanut", "3 . P . / r P . 3", {0, 0}, "3 . xU . / xU x . 3", "move:1 piece:3 rainbow:1"},
    });
}

TEST_F(BoardRules, EveryCombinationCostsOneMove) {
    // Crossed stripes clear a row of four and a column of three that share a cell, 4 + 3 - 1 = 6.
    // Two bombs empty twelve cells but report ten pieces, as they do not count themselves. With a
    // rainbow and a bomb the distant 1 explodes as well, so two corners are cleared.
    check({
        {"stripes", ". . . . / . ^1 ^2 . / . . . .", {1, 1}, ". . x . / x x x x / . . x .", "move:1 piece:6 stripe:2"},
        {"bombs",
         ". . . . . / . . . . . / . . . . . / o1 o2 . . .",
         {0, 0},
         ". . . . . / x x x x . / x x x x . / x x x x .",
         "bomb:2 move:1 piece:10"},
        {"bomb and stripe",
         ". . . . / . . . . / . . . . / o1 ^2 . .",
         {0, 0},
         "x x x . / x x x . / x x x x / x x x x",
         "bomb:1 move:1 piece:12 stripe:1"},
        {"rainbow and bomb",
         ". . . . 1 / . . . . . / . . . . . / r o1 . . .",
         {0, 0},
         ". . . x x / . . . x x / x x . . . / x x . . .",
         "bomb:3 move:1 piece:7 rainbow:1"},
        {"rainbow and stripe", ". . . / r ^1 .", {0, 0}, "x . . / x x .", "move:1 piece:2 rainbow:1 stripe:2"},
        {"rainbows take grass or ice, not both", "#*2 . / r r", {0, 0}, "*2 x / x x", "move:1 piece:1 rainbow:2"},
        {"rainbows", "B1 *2 e y1 / r r .j .", {0, 0}, "x x e y0 / x x x x", "goop:1 move:1 piece:4 rainbow:2"},
    });
    EXPECT_THAT(rig->events, testing::Contains(Event::RainbowCombo));
}

TEST_F(BoardRules, ElementsAnswerAMatchBesideThem) {
    // The swiped 1 completes columns 1 to 3, so of the row above column 0 is not beside the match;
    // that is why half a bone keeps its first dirt. The spiral acts before the 1 below it is
    // destroyed, so that piece ends up wrapped and only two are counted.
    check({
        {"layers", ". B2 b3 *2 / 1 . 1 1", {0, 0}, ". b2 3 2 / . x x x", "move:1 piece:3"},
        {"dirt and grass", ". y2 y0 2# / 1 . 1 1", {0, 0}, ". y1 x 2 / . x x x", "move:1 piece:3"},
        {"goop and butter", "1 j p1 jU1", {0, 0}, ". x x xj", "butter:1 goop:1 move:1 piece:3"},
        {"egg, snow and a wrapped egg", ". e w eb / 1 . 1 1", {0, 0}, ". x x e / . x x x", "move:1 piece:4"},
        {"burgers", ". u1 u4 u5 / 1 . 1 1", {0, 0}, ". u2 u5 x / . x x x", "move:1 piece:4"},
        {"lollipops", ". L1 L2 . / 1 . 1 1", {0, 0}, ". x L2 . / . x x x", "move:1 piece:4"},
        {"spiral", ". . e 4@ / 1 . 1 1", {0, 0}, ". . eb B / . x x b1", "move:1 piece:2"},
        {"line blocker", "2 e 3 1- / 1 . 1 1", {0, 0}, "b2 x b3 b1 / . x x x", "move:1 piece:4"},
        {"column blocker", ". . . 2 / . . . 3l / 1 . 1 1", {0, 0}, ". . . b2 / . . . b3 / . x x b1", "move:1 piece:2"},
        {"bone", ". y0 y0n21 y0 / 1 . 1 1", {0, 0}, ". x x x / . x x x", "move:1 piece:4"},
        {"half a bone", "y0 y0n21 . . / 1 . 1 1", {0, 0}, "+0 n . . / . x x x", "move:1 piece:3"},
        {"half a gear", ". . #g # / . . # # / 1 . 1 1", {0, 0}, ". . +# +# / . . g + / . x x x", "move:1 piece:3"},
        {"gear",
         "# # . 1 . / #g # 1 . 1 / . . . 1 . / r r . . .",
         {0, 0},
         "x x x x x / x x x x x / x x x x x / x x x x x",
         "gear:1 move:1 piece:18 rainbow:2"},
    });
}

TEST_F(BoardRules, BoostersClearTheirCells) {
    struct BoosterCase {
        Booster booster;
        int column;
        const char* after;
        const char* reports;
    };
    // The sword works from a hole because it clears the whole row, and the cat adds the column,
    // three pieces and the egg making 4. A hammer on a hole and a rainbow on the colourless egg
    // are refused.
    const BoosterCase cases[]{
        {Booster::Hammer, 0, "1 . 1 1 / x b2 _ e / 2 . . .", "booster:1 goop:1 piece:1"},
        {Booster::Hammer, 1, "1 . 1 1 / 2j 2 _ e / 2 . . .", "booster:1"},
        {Booster::Hammer, 2, "1 . 1 1 / 2j b2 _ e / 2 . . .", ""},
        {Booster::Sword, 2, "1 . 1 1 / x 2 _ x / 2 . . .", "booster:1 goop:1 piece:2"},
        {Booster::Cat, 0, "x . 1 1 / x 2 _ x / x . . .", "booster:1 goop:1 piece:4"},
        {Booster::Rainbow, 0, "1 . 1 1 / x b2 _ e / x . . .", "booster:1 goop:1 piece:2"},
        {Booster::Rainbow, 3, "1 . 1 1 / 2j b2 _ e / 2 . . .", ""},
    };
    for (const BoosterCase& test : cases) {
        SCOPED_TRACE(BoosterManager::boosterTypeToKey(test.booster) + " on column " + std::to_string(test.column));
        // Each case begins a level and so costs a life; the reset keeps the expected 4 the same
        // for all.
        GameManager::getInstance()->setLives(5);
        rig->laySealed("1 . 1 1 / 2j b2 _ e / 2 . . .");
        rig->useBooster(test.booster, cellAt(test.column, 1));
        rig->settle();
        EXPECT_EQ(rig->picture(), test.after);
        EXPECT_EQ(rig->reports(), test.reports);

        // A refused booster stays selected and unspent, but the tap has begun the level.
        const bool refused = rig->reports().empty();
        EXPECT_EQ(BoosterManager::getInstance()->getActive(test.booster), refused);
        EXPECT_EQ(BoosterManager::getInstance()->getInventory(test.booster), refused ? 1 : 0);
        EXPECT_EQ(GameManager::getInstance()->getLives(), 4);
    }
}

TEST_F(BoardRules, PiecesFallRoundWhatIsInTheirWay) {
    // Falling pieces keep their order: the 3 and the 2 each drop three rows, to rows 0 and 1. Dirt
    // blocks its column and loses a layer to the match, so there the 2 slides in from the side.
    check({
        {"straight down",
         ". 2 . / . 3! . / . 1! . / . 1! . / 1 .! .",
         {0, 0},
         ". x . / . x . / . x . / . 2 . / . 3 .",
         "move:1 piece:3"},
        {"past a wrapper and a hole",
         ". 2 . . / . B3! . . / . _! . . / 1 .! 1 1",
         {0, 0},
         ". x . . / . B3 . . / . _ . . / . 2 x x",
         "move:1 piece:3"},
        {"diagonally beside dirt", "2 y5 _ _ / 1! .! 1 1", {0, 0}, "x y4 _ _ / . 2 x x", "move:1 piece:3"},
        {"a cactus leaves at the bottom", ". c . . / 1 .! 1 1", {0, 0}, ". x . . / . x x x", "cactus:1 move:1 piece:3"},
        {"but not through a wall", ". c . . / 1 W0010 1 1", {0, 0}, ". x . . / . c x x", "move:1 piece:3"},
    });
}

TEST_F(BoardRules, TracksCarryTheirPiecesAfterAMove) {
    // An open track returns the piece at its end to its start, and linked ones pass it to the cell
    // with the same c number, so the e enters at the upper left. Both loops have the same corners,
    // so the straight cells set the direction: T7 takes the 2 to the left and the ring follows.
    check({
        {"an open track feeds itself", "2T2 3T2 u3T2 . / 1 . 1 1", {0, 0}, "u4 2 3 . / . x x x", "move:1 piece:3"},
        {"leftward", "2T7 3T7 eT7 . / . . . . / 1 . 1 1", {0, 0}, "3 e 2 . / . . . . / . x x x", "move:1 piece:3"},
        {"a loop runs clockwise",
         "1T1 2T3 . . / eT6 3T8 . . / . . . . / 1 . 1 1",
         {0, 0},
         "e 1 . . / 3 2 . . / . . . . / . x x x",
         "move:1 piece:3"},
        {"a straight part turns it round",
         "1T1 2T7 3T3 . / eT6 .T2 B1T8 . / . . . . / 1 . 1 1",
         {0, 0},
         "2 3 B1 . / 1 e . . / . . . . / . x x x",
         "move:1 piece:3"},
        {"linked tracks feed each other",
         "1T2c1 2T2c2 . . / 3T2c2 eT2c1 . . / . . . . / 1 . 1 1",
         {0, 0},
         "e 1 . . / 2 3 . . / . . . . / . x x x",
         "move:1 piece:3"},
    });
}

}  // namespace

// The board by itself: everything that can lie on it, and its blasts while they go off.

#include "support/BoardRig.h"
#include "tour/Tour.h"

namespace {

using Booster = BoosterManager::Type;

// Puts the added berries and bubbles above the gems that the board drew itself.
constexpr int kZOverBoard = 20;

// Starts the game before the rig is built, and returns the harness so that both fit in one
// expression. The gradient goes in at -1 to lie behind the board.
Harness& startOnSky(Tour& tour) {
    tour.start();
    runningScene()->addChild(GradientLayer::create({110, 195, 255, 255}, {150, 215, 110, 255}, visibleSize()), -1);
    return tour;
}

/// A full board with these five items in the middle of its middle row.
std::string boardAround(const std::string& middle) {
    // Nine cells. Two dots, the five items and two dots make nine again, and four rows above and
    // below make nine rows, so the items fill columns 2 to 6 of row 4, counted from 0.
    const std::string row = ". . . . . . . . . ";
    const std::string half = row + "/ " + row + "/ " + row + "/ " + row;
    return half + "/ . . " + middle + " . . / " + half;
}

}  // namespace

TOUR_VIEW(board_pieces) {
    BoardRig rig(startOnSky(tour));
    for (const char* flavors : {"1,1,1,1,1,1", "2,2,2,2,2,2"}) {
        // Has to be set before lay(), which builds the board anew for each set.
        rig.flavors = flavors;
        rig.lay(
            "1 2 3 4 5 6 r / ^2 ^3 ^4 ^5 ^6 ^1 P / >3 >4 >5 >6 >1 >2 e / o4 o5 o6 o1 o2 o3 @ /"
            "L1 L2 L3 L4 L5 L6 l / m1 m2 m3 m4 m5 m6 - / u1 u2 u3 u4 u5 w t6 / b1 B2 *3 j4 p5 U6 #");
        tour.advance(1);
        tour.shoot(flavors[0] == '1' ? "plain" : "alternate");
    }

    // The four top rows poisoned, and below them a berry and a bubble in each colour.
    for (int column = 0; column < kFlavorCount; ++column) {
        // Rows count from the bottom. The layout has eight, so 4 to 7 are the top half.
        for (int row = 4; row < rig.grid->height; ++row) rig.gemAt(column, row)->addPoisonVisuals();
        for (int row : {2, 3}) {
            Gem* replaced = rig.gemAt(column, row);
            // The board's own gem is hidden and stays in its cell; the new one is just drawn over
            // it, with its position and scale. Row 2 becomes the berry through the last argument
            // of create, row 3 the bubble through setType.
            replaced->setVisible(false);
            Gem* shown = rig.grid->add(Gem::create(column, false, row == 2), replaced->position(), kZOverBoard);
            shown->setGridScale(replaced->gridScale);
            if (row == 3) shown->setType(Gem::Type::Bubble);
        }
    }
    tour.advance(2.1f);
    tour.shoot("poison_berries_bubbles");
}

TOUR_VIEW(board_elements) {
    BoardRig rig(startOnSky(tour));
    rig.lay(
        "_ . c . V . . . _ / T1 T2 T3 . . #G # # . / T4 _ T5 . . # # # . / T6 T7 T8 . . # # # . /"
        ". . W1111 . _ . . #g # / T7 T7 T7 . . _ . # # / y0 y1 y2 y3 y4 y5 . . y0n13 / y0 y0 y0 y0n41 . . . . y0 /"
        "_ . . . Q 1 2 1 y0");
    tour.advance(1);
    tour.shoot("covered");

    // Bare all but one cell of each bone and gear, and let a bubble in.
    GridLayer* grid = rig.grid;
    for (int cell = 0; cell < grid->cellCount(); ++cell) {
        const Gem* gem = grid->gems[cell];
        if (gem->is(Gem::Type::BonePart, Gem::Type::Covered)) grid->decreaseGridBlocker(cell);
    }
    // The cells must be set before the interaction starts further down. The hand gets two of the
    // three cells.
    grid->tutorialCells = {grid->shape().at(3, 5), grid->shape().at(4, 5), grid->shape().at(4, 6)};
    grid->tutorialHandCells = {grid->shape().at(3, 5), grid->shape().at(4, 5)};
    tour.advance(1);
    tour.shoot("bared");
    grid->dialogDelegateStartInteraction(nullptr);
    tour.advance(1.2f);
    tour.shoot("tutorial");
}

TOUR_VIEW(board_blasts) {
    // The name goes into the picture's file name, and the seconds run from the swipe to the
    // picture, so they choose the moment of the blast that is seen.
    struct Blast {
        const char* name;
        const char* middle;
        float seconds;
    };
    // The second of the five is swiped to the right.
    const Blast blasts[]{
        {"match", "2 1 3 1 1", 0.65f},        {"column", "2 1 3 ^1 1", 0.85f},
        {"row", "2 1 3 >1 1", 0.85f},         {"bomb", "2 1 3 o1 1", 0.95f},
        {"rainbow", "2 r 3 1 1", 0.7f},       {"stripes", "1 ^2 >4 1 3", 0.85f},
        {"bombs", "1 o2 o4 1 3", 1.3f},       {"bomb_stripe", "1 o5 ^4 1 3", 1.2f},
        {"rainbow_bomb", "1 r o4 1 3", 2.3f}, {"rainbow_stripe", "1 r ^3 1 2", 2.3f},
        {"rainbows", "1 r r 1 3", 2.6f},
    };
    BoardRig rig(startOnSky(tour));
    for (const Blast& blast : blasts) {
        rig.lay(boardAround(blast.middle));
        // Column 3 of row 4 is the second of the five. In the column blast, 2 1 3 ^1 1 becomes 2 3
        // 1 ^1 1, which lines up three of colour 1 with the striped one among them.
        rig.swipe(3, 4, Direction::Right);
        tour.advance(blast.seconds);
        tour.shoot(blast.name);
    }
}

TOUR_VIEW(board_boosters) {
    BoardRig rig(startOnSky(tour));
    // Only the first pair spells out its type, and the others take theirs from it.
    for (auto [booster, seconds] : {std::pair{Booster::Hammer, 0.35f},
                                    {Booster::Sword, 0.45f},
                                    {Booster::Cat, 0.25f},
                                    {Booster::Rainbow, 0.4f}}) {
        // A fresh board for each booster keeps the last one's damage out of the picture. The
        // target at 4, 4 is the centre of the nine by nine cells.
        rig.lay(boardAround(". . . . ."));
        rig.useBooster(booster, rig.grid->shape().at(4, 4));
        tour.advance(seconds);
        tour.shoot(BoosterManager::boosterTypeToKey(booster));
    }
}

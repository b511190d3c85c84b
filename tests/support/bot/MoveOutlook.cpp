/*
 * Rates a swap by playing it out on a private copy of the board. `worthOf` makes the swap with its
 * matches and blasts, then alternates between letting pieces fall and matching again. Whatever
 * that achieves is added through `gain`, scaled by the current certainty. The board is held twice,
 * as pieces and as cell views, so a piece enters or leaves a cell only through `place`, which
 * writes both. `vacate` also raises `changed`, which tells `dropPieces` whether another round can
 * follow.
 */
#include "support/bot/MoveOutlook.h"

#include <algorithm>

#include "play/board/rules/MatchShapes.h"

using Type = Gem::Type;

namespace {

// The swap is the first round, so at most three rounds of falling follow.
constexpr int kRoundsForeseen = 4;
/// Each further round is less sure to come about as foreseen.
constexpr float kCertaintyPerRound = 0.85f;
/// The share of a special's worth that is given up by setting it off.
constexpr float kCostOfFiring = 0.4f;
/// A cactus or a bug that leaves the board is worth this many rows more.
constexpr float kExitRows = 2;
/// Matches anything, as a blast does.
constexpr int kAnyFlavor = -1;

bool isStripe(Type type) {
    return type == Type::VerticalStripe || type == Type::HorizontalStripe;
}

// The order decides: five in a line beats a crossing, and a crossing beats four in a line. Four in
// a row give a vertical stripe, four in a column a horizontal one, three nothing.
Type specialFor(const Match& match) {
    if (match.shape == Match::Shape::Five) return Type::Rainbow;
    if (match.crossing != kNoCell) return Type::SquareBomb;
    if (match.shape == Match::Shape::FourInARow) return Type::VerticalStripe;
    return match.shape == Match::Shape::FourInAColumn ? Type::HorizontalStripe : Type::None;
}

/// Nothing falls past these.
bool barsTheColumn(const SeenPiece& piece) {
    return piece.buried || piece.type == Type::Snow || piece.type == Type::Honeycomb || piece.type == Type::Lollipop;
}

}  // namespace

float MoveOutlook::worthOf(const Move& move, const BoardSight& sight, const Priorities& priorities) {
    MoveOutlook outlook(sight, priorities);
    outlook.swap(move);
    // `dropPieces` runs before certainty is lowered, so falls directly after the swap count in
    // full. The matches they cause count 0.85, those of the next rounds 0.7225 and about 0.61.
    for (int round = 1; round < kRoundsForeseen && outlook.dropPieces(); ++round) {
        outlook.certainty *= kCertaintyPerRound;
        outlook.findMatches(kNoCell);
    }
    return outlook.worth;
}

// The board is copied, so one sight can serve many moves. `priorities` is only referred to and
// must outlive this object.
MoveOutlook::MoveOutlook(const BoardSight& sight, const Priorities& priorities)
    : board(sight), priorities(priorities), hit(sight.pieces.size()) {}

void MoveOutlook::swap(const Move& swapped) {
    const auto [from, to] = std::pair(swapped.from, swapped.to);
    // Saved first, because `move` overwrites the target cell. `move` credits only the swiped
    // piece, so the displaced one's descent is added below: a cactus pushed from row 3 to row 2
    // gains one row, one pushed up loses one.
    const SeenPiece displaced = board.pieces[to];
    const CellView displacedView = board.view.cells[to];
    move(from, to);
    place(from, displaced, displacedView);
    gain(priorities.ofDescent(displaced) * static_cast<float>(board.view.row(to) - board.view.row(from)));

    const CellView& a = board.view.cells[to];
    const CellView& b = board.view.cells[from];
    // Both cells are empty after a combination, but the search for matches still runs for the rest
    // of the board.
    if (a.matchable && b.matchable && (a.rainbow || b.rainbow || (a.bomb && b.bomb))) combine(to, from);
    findMatches(to);
}

/// Two specials, or a rainbow and any piece.
void MoveOutlook::combine(int cell, int other) {
    SeenPiece first = board.pieces[cell];
    SeenPiece second = board.pieces[other];
    // The stronger one leads.
    if (second.type == Type::Rainbow || (second.type == Type::SquareBomb && first.type != Type::Rainbow))
        std::swap(first, second);
    // Both cells are emptied before anything goes off, otherwise the blasts would destroy and fire
    // the same two specials again.
    for (const int used : {cell, other}) {
        gain(priorities.ofPiece(board.pieces[used]) - kCostOfFiring * priorities.ofSpecial(board.pieces[used].type));
        clearSpread(used);
        vacate(used);
    }

    const BoardView& view = board.view;
    if (second.type == Type::Rainbow) {
        blast(view.around(cell, view.width, view.height));
    } else if (first.type == Type::Rainbow) {
        // Passing on the partner's type lets `blastColour` turn the cleared pieces into stripes or
        // bombs when the partner was one.
        blastColour(second.type == Type::Peanut ? CellView::kPeanutColour : second.flavor, second.type);
    } else if (second.type == Type::SquareBomb) {
        blast(view.around(cell, 2, 2));
    } else {
        // A bomb with a stripe widens both arms by one cell to each side; two stripes clear a
        // plain cross.
        const int breadth = first.type == Type::SquareBomb ? 1 : 0;
        blast(view.around(cell, breadth, view.height));
        blast(view.around(cell, view.width, breadth));
    }
}

void MoveOutlook::findMatches(int preferredCell) {
    const BoardView& view = board.view;
    // Matches are committed as they are found, so later cells already see the board without them.
    for (int cell = 0; cell < view.count(); ++cell) {
        const int colour = view.cells[cell].colour;
        // A cheap filter that only looks right and up. It does not check for the end of a row: on
        // a board 9 wide, cell 7 looks at 8 and 9, and 9 starts the next row. `findMatchAt` has
        // the last word.
        const auto continues = [&](int step) {
            return cell + 2 * step < view.count() && view.joins(cell + step, colour) &&
                   view.joins(cell + 2 * step, colour);
        };
        if (!view.joins(cell, colour) || !(continues(1) || continues(view.width))) continue;
        const Match match = findMatchAt(view, view.column(cell), view.row(cell));
        if (!match.cells.empty()) commit(match, preferredCell);
    }
}

void MoveOutlook::commit(const Match& match, int preferredCell) {
    // Copied now, because the cells are empty by the time the special needs their flavour and
    // colour.
    const SeenPiece sample = board.pieces[match.cells.front()];
    const CellView sampleView = board.view.cells[match.cells.front()];
    for (const int cell : match.cells) {
        // Neighbours are disturbed while the match still stands. One that touches two matched
        // cells suffers only once, because `hit` remembers it or because it is already gone.
        for (const int neighbour : board.view.neighbours(cell)) disturb(neighbour, sample.flavor);
    }
    for (const int cell : match.cells) {
        while (board.pieces[cell].layers > 0) chip(cell);
        destroy(cell);
    }

    const Type special = sample.type == Type::Peanut ? Type::None : specialFor(match);
    if (special == Type::None) return;
    gain(priorities.ofSpecial(special));
    const bool preferred = std::ranges::find(match.cells, preferredCell) != match.cells.end();
    // The special appears at the crossing, else where the player swiped, else in the first cell.
    // It is placed after the clearing, which would otherwise destroy it.
    const int home = match.crossing != kNoCell ? match.crossing : preferred ? preferredCell : match.cells.front();
    const int colour = special == Type::Rainbow ? CellView::kNoColour : sampleView.colour;
    place(home, {.type = special, .flavor = sample.flavor}, {.colour = colour, .matchable = true, .swappable = true});
}

void MoveOutlook::blast(const std::vector<int>& cells) {
    for (const int cell : cells) {
        // Grass or a layer absorbs the blast, and the piece beneath survives it.
        if (chip(cell)) continue;
        if (board.view.cells[cell].matchable) {
            destroy(cell);
        } else {
            disturb(cell, kAnyFlavor);
            // Even a cell that holds no piece loses its topmost spread.
            if (isOpen(cell)) clearSpread(cell);
        }
    }
}

void MoveOutlook::blastColour(int colour, Type turnedInto) {
    // Collected before anything is destroyed, since destroying a piece empties cells and may set
    // off others. A target that is gone by its turn is skipped by `destroy`.
    std::vector<int> targets;
    for (int cell = 0; cell < board.view.count(); ++cell) {
        if (board.view.joins(cell, colour) && board.view.cells[cell].swappable) targets.push_back(cell);
    }
    for (const int cell : targets) destroy(cell);
    if (!isStripe(turnedInto) && turnedInto != Type::SquareBomb) return;
    for (const int cell : targets) {
        // Which way a stripe will face cannot be known, so they take turns.
        const Type stripe = cell % 2 == 0 ? Type::VerticalStripe : Type::HorizontalStripe;
        // Poisoned, so that `ofPiece` leaves out the colour, which `destroy` has already credited.
        const SeenPiece special{.type = isStripe(turnedInto) ? stripe : turnedInto, .poisoned = true};
        gain(priorities.ofPiece(special));
        fire(special, cell);
    }
}

void MoveOutlook::fire(const SeenPiece& special, int cell) {
    const BoardView& view = board.view;
    switch (special.type) {
        case Type::VerticalStripe: blast(view.around(cell, 0, view.height)); break;
        case Type::HorizontalStripe: blast(view.around(cell, view.width, 0)); break;
        case Type::SquareBomb: blast(view.around(cell, 1, 1)); break;
        // A rainbow caught in a blast clears its colour but turns nothing into specials.
        case Type::Rainbow: blastColour(special.flavor, Type::Normal); break;
        default: break;
    }
}

void MoveOutlook::destroy(int cell) {
    const SeenPiece piece = board.pieces[cell];
    if (piece.type == Type::None) return;
    // Setting off a special can cost more than it brings. With no stripe goal, an unwanted colour
    // and no play for score, a stripe gives 0.06 - 0.4 × 3.5 = -1.34 before stirring.
    gain(priorities.ofPiece(piece) + priorities.ofStirring(cell) - kCostOfFiring * priorities.ofSpecial(piece.type));
    clearSpread(cell);
    // Must come before `fire`: two stripes in each other's path would otherwise set each other off
    // without end.
    vacate(cell);
    fire(piece, cell);
}

/// Takes off the grass or one layer; false when there is neither.
bool MoveOutlook::chip(int cell) {
    // The grass flag stays set, so the cell never counts as open, and `hit` keeps its cover from
    // being credited twice.
    if (board.ground[cell].grass) {
        // What comes to light is unknown, so the cell stays out of the reckoning.
        if (!hit[cell]) gain(priorities.ofCover(cell));
    } else if (board.pieces[cell].layers > 0) {
        --board.pieces[cell].layers;
        gain(priorities.ofCover(cell));
    } else {
        return false;
    }
    hit[cell] = true;
    return true;
}

/// A match beside the cell, or a blast over it.
void MoveOutlook::disturb(int cell, int matchedFlavor) {
    // A cell reacts once per round, and a layer takes the hit for the piece beneath it.
    if (hit[cell] || chip(cell)) return;
    SeenPiece& piece = board.pieces[cell];
    const bool rightColour = matchedFlavor == kAnyFlavor || matchedFlavor == piece.flavor;
    // A burger with appetite 3 takes two hits here, and the third destroys it.
    if (piece.type == Type::Burger && piece.appetite > 1) {
        gain(priorities.ofPiece(piece));
        --piece.appetite;
        hit[cell] = true;
    } else if (piece.type == Type::Egg || piece.type == Type::Snow || piece.type == Type::Burger ||
               (piece.type == Type::Lollipop && rightColour)) {
        destroy(cell);
    } else if (piece.type == Type::Chest) {
        gain(priorities.ofChest(piece));
        hit[cell] = true;
    }
}

void MoveOutlook::clearSpread(int cell) {
    SeenGround& ground = board.ground[cell];
    gain(priorities.ofSpread(ground));
    // Only the topmost spread goes. With peanut butter over goop, the first call removes the
    // butter and the second the goop, so the gain has to be read before the flags change.
    if (!std::exchange(ground.peanutButter, false)) ground.goop = ground.poisonGoop = false;
}

/// False when nothing had gone since the last time, so that nothing can follow.
bool MoveOutlook::dropPieces() {
    // Runs before the test, because the swap itself may have put a cactus on an exit, and its
    // leaving counts as a change.
    collectArrivals();
    if (!std::exchange(changed, false)) return false;
    // Cells run from the bottom row up. A piece that falls leaves a gap above, which is filled
    // later in the same pass, so one pass settles a whole column.
    for (int cell = 0; cell < board.view.count(); ++cell) {
        if (isOpen(cell)) fillFromAbove(cell);
        // Only grass keeps its mark between rounds, because its cover has been paid for while the
        // grass still stands.
        hit[cell] = hit[cell] && board.ground[cell].grass;
    }
    // Falling pieces raised the flag too; from here on only departures and matches may ask for
    // another round.
    changed = false;
    collectArrivals();
    return true;
}

void MoveOutlook::fillFromAbove(int cell) {
    const BoardView& view = board.view;
    for (int below = cell, above = cell + view.width; above < view.count(); below = above, above += view.width) {
        if (view.cells[below].wallAbove || barsTheColumn(board.pieces[above])) return;
        // Relies on the order of `Gem::Type`. Loose blockers fall although they cannot be swapped;
        // other fixed cells are skipped, and what lies above falls past them.
        const bool looseBlocker =
            board.pieces[above].type >= Type::Spiral && board.pieces[above].type <= Type::HorizontalBlocker;
        if (!view.cells[above].swappable && !looseBlocker) continue;
        move(above, cell);
        vacate(above);
        return;
    }
}

/// Cacti and bugs that stand on an exit leave, and honeycombs swallow the pieces of their colour.
void MoveOutlook::collectArrivals() {
    const BoardView& view = board.view;
    for (int cell = 0; cell < view.count(); ++cell) {
        SeenPiece& piece = board.pieces[cell];
        if (piece.layers > 0) continue;
        if (board.ground[cell].exit && (piece.type == Type::Cactus || piece.type == Type::Bug)) {
            // With its goal open, a cactus earns 2 × 2 = 4 here, on top of the rows that `move`
            // has credited.
            gain(kExitRows * priorities.ofDescent(piece));
            vacate(cell);
        } else if (piece.type == Type::Honeycomb && piece.appetite > 0 &&
                   view.joins(view.beside(cell, Direction::Top), piece.flavor)) {
            gain(priorities.ofPiece(piece));
            --piece.appetite;
            vacate(cell + view.width);
        }
    }
}

// The source cell keeps its old content, so the caller must refill or vacate it.
void MoveOutlook::move(int from, int to) {
    gain(priorities.ofDescent(board.pieces[from]) * static_cast<float>(board.view.row(from) - board.view.row(to)));
    place(to, board.pieces[from], board.view.cells[from]);
}

void MoveOutlook::place(int cell, SeenPiece piece, CellView view) {
    // Walls belong to the cell and stay when its piece changes.
    view.wallAbove = board.view.cells[cell].wallAbove;
    view.wallToRight = board.view.cells[cell].wallToRight;
    board.pieces[cell] = piece;
    board.view.cells[cell] = view;
}

void MoveOutlook::vacate(int cell) {
    place(cell, {}, {});
    changed = true;
}

bool MoveOutlook::isOpen(int cell) const {
    return board.pieces[cell].type == Type::None && !board.ground[cell].grass;
}

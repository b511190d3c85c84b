/*
 * Turns a board written as text into a live GridLayer, drives it with touches and writes its state
 * back as text. `read` fills `items_` and `layout_`, and `build` makes the grid, which takes its
 * pattern from `layout_` through the delegate call `getGridPattern`. After that the board reports
 * to this rig, which counts what it hears in `reported` and stands in for the level screen where
 * the board expects something to be done. Swipes and taps go through the harness as input, so they
 * need frames to take effect, which `settle` runs.
 */
#include "support/BoardRig.h"

#include "model/utilities/StringUtilities.h"
#include "support/LevelSetup.h"

namespace {

constexpr int kLevel = 1;
constexpr int kFirstFillerFlavor = 3;
constexpr float kSwipeSeconds = 0.05f;
constexpr float kFlightSeconds = 1;
constexpr float kWordSeconds = 2.9f;

/// The layout's letter for each Gem::Type; a space for an ordinary piece and "+" for the rest of a gear or bone.
constexpr std::string_view kTypeLetters = " ^>orec@l-ywGg+n+tVQ_muPLx";

std::string layerLetters(Gem::Blocker layer) {
    switch (layer) {
        case Gem::Blocker::None: return "";
        case Gem::Blocker::Wrapper: return "b";
        case Gem::Blocker::DoubleWrapper: return "B";
        case Gem::Blocker::Ice: return "*";
        // Layers from Dirt on are written as their distance from it: Dirt is "0" and the value
        // after it is "1".
        default: return std::to_string(static_cast<int>(layer) - static_cast<int>(Gem::Blocker::Dirt));
    }
}

}  // namespace

BoardRig::BoardRig(Harness& harness) : harness_(harness) {
    startWithoutScreens(harness);
    for (const char* group :
         {"Gameplay Sprites", "Gameplay Bomb Effect Sprites", "Gameplay Jelly Effect Sprites", "Gameplay UI Sprites",
          "Gameplay Gem Sprites", "Gameplay Gem2 Sprites", "Gameplay Rainbow Sprites", "Track Sprites"}) {
        sheets_.load(group);
    }
}

GridShape BoardRig::read(const std::string& rows) {
    GridShape shape;
    items_.clear();
    for (const std::string& line : StringUtilities::split(rows, "/")) {
        std::vector<std::string> row = StringUtilities::split(line, " ");
        std::erase(row, "");
        // Rows are written from the top but cells count from the bottom left, so each row goes in
        // front of those before it: "a b / c d" is stored as c, d, a, b. The empty items that the
        // spaces around "/" leave are dropped first, or they would count as cells.
        items_.insert(items_.begin(), row.begin(), row.end());
        shape = {static_cast<int>(row.size()), shape.height + 1};
    }
    if (std::ssize(items_) != shape.count()) throw std::runtime_error("The rows differ in length: " + rows);

    layout_.clear();
    for (const std::string& item : items_) layout_.push_back(parseLayoutItem(item));
    return shape;
}

void BoardRig::build(GridShape shape) {
    // The level's data and the cleared records come before the grid is created, since the grid is
    // handed this rig and may ask or report from then on.
    LevelData& level = GameManager::getInstance()->levels.at(kLevel - 1);
    level.flavors = flavors;
    level.peanut = peanuts;
    reported.clear();
    events.clear();
    levelOver = gaveUp = false;

    // The grid, the pieces in flight and the tutorial overlays all hang below `stage_`, so taking
    // out this one node clears away the last board.
    if (stage_) stage_->removeFromParent();
    stage_ = runningScene()->add(Node::create(), {});
    grid = stage_->add(GridLayer::create(this, kLevel, shape.width, shape.height), {});
    harness_.step();
}

void BoardRig::lay(const std::string& rows) {
    build(read(rows));
}

void BoardRig::laySealed(const std::string& rows) {
    const GridShape shape = read(rows);
    const int wallOnTop = parseLayoutItem("W1000").walls;
    for (int index = 0; index < shape.count(); ++index) {
        CellDescription& cell = layout_[index];
        cell.shuffleable = false;
        // A cell with walls of its own keeps just those, and one marked "!" gets none added. The
        // marks are looked up in `items_`, which has the same order as `layout_`.
        if (cell.walls == 0 && items_[index].find('!') == std::string::npos) cell.walls = wallOnTop;
        // Colours the layout leaves open run in diagonals, so direct neighbours always differ. At
        // column 2, row 3 the sum 5 leaves 2, which gives flavor 5, written as colour 6.
        if (cell.color < 0) cell.color = kFirstFillerFlavor + (shape.column(index) + shape.row(index)) % 3;
    }
    build(shape);
}

void BoardRig::swipe(int column, int row, Direction way) {
    swipe(grid->shape().at(column, row), way);
}

void BoardRig::swipe(int cell, Direction way) {
    const Vec2 from = grid->gemPositionForGridIndex(cell);
    harness_.drag(from, from + Vec2{columnStep(way), rowStep(way)} * grid->cellSize, kSwipeSeconds);
}

void BoardRig::swipe(const Move& move) {
    harness_.drag(grid->gemPositionForGridIndex(move.from), grid->gemPositionForGridIndex(move.to), kSwipeSeconds);
}

void BoardRig::useBooster(BoosterManager::Type type, int cell) {
    BoosterManager::getInstance()->setInventory(1, type);
    BoosterManager::getInstance()->setActive(true, type, true);
    harness_.tap(grid->gemPositionForGridIndex(cell));
}

// A board that has given up counts as at rest whatever else is pending, or `settle` could wait for
// an end that never comes. Otherwise no single sign is enough: effects, frozen cells, matched
// pieces, a swap or a bonus can each still change the board.
bool BoardRig::isAtRest() const {
    const bool anyFrozen = std::ranges::any_of(grid->frozenCellCounts, [](int count) { return count > 0; });
    const bool anyMatched = std::ranges::any_of(grid->gems, [](Gem* gem) { return gem->state == Gem::State::Matched; });
    return gaveUp || (grid->settleTime > 0.2f && grid->pendingEffects == 0 && !anyFrozen && !anyMatched &&
                      !grid->swapA && !grid->swapB && !grid->bonusRequested && !grid->bonusRunning);
}

void BoardRig::settle() {
    harness_.waitFor([this] { return isAtRest(); }, 300);
}

std::string BoardRig::describe(int cell) const {
    const Gem* gem = grid->gems[cell];
    std::string item;
    if (gem->state == Gem::State::Empty) {
        item = "x";
    } else {
        if (!gem->is(Gem::Type::Normal)) item = kTypeLetters[static_cast<int>(gem->type)];
        item += layerLetters(gem->blocker);
        const bool coloured = gem->isJubby() || gem->is(Gem::Type::Bubble, Gem::Type::Honeycomb, Gem::Type::Lollipop);
        // Flavors count from 0 but are written from 1. Those from 3 up are the fillers of
        // `laySealed` and are left out, so a plain piece of flavor 4 ends as "." while one of
        // flavor 0 keeps its "1".
        if (coloured && gem->flavor < kFirstFillerFlavor) item += std::to_string(gem->flavor + 1);
        if (gem->is(Gem::Type::Burger)) item += std::to_string(gem->burgerLayers);
    }
    if (grid->gemIsGrassCovered(cell)) item += "#";
    if (grid->gemHasGoop(cell)) item += grid->gemHasPoisonGoop(cell) ? "p" : "j";
    if (grid->gemHasPeanutButter(cell)) item += "U";
    return item.empty() ? "." : item;
}

std::string BoardRig::picture() const {
    std::string rows;
    // Goes from the top row down, the reverse of the cell order, to match the way boards are
    // written. A plain board of two by two reads ". . / . .".
    for (int row = grid->height - 1; row >= 0; --row) {
        for (int cell : grid->shape().rowCells(row)) rows += describe(cell) + " ";
        if (row > 0) rows += "/ ";
    }
    return StringUtilities::trimmed(rows);
}

std::string BoardRig::reports() const {
    std::string text;
    for (const auto& [what, count] : reported) {
        if (count > 0) text += what + ":" + std::to_string(count) + " ";
    }
    return StringUtilities::trimmed(text);
}

bool BoardRig::getAlternateGemSprite(int flavor) {
    // Each flavor has one digit and a comma, so its digit is at twice its index: in "1,2,1" flavor
    // 1 is at position 2 and gives true. Longer entries would shift the rest, and a flavor beyond
    // the list throws.
    return flavors.at(2 * flavor) == '2';
}

bool BoardRig::incrementScore(Gem* gem) {
    ++reported["piece"];
    // Each piece is counted, goal or not. False leaves the piece to the board. True means that the
    // rig has taken it over, and it must then be marked ready to remove, which happens only once
    // its flight has ended.
    if (!isGoal || gem->pendingType != Gem::Type::None || !isGoal(gem)) return false;

    stage_->addChild(gem);
    gem->run(sequence(delay(gem->destructionDelay), moveTo(kFlightSeconds, {}), hide(),
                      call([gem] { gem->setReadyToRemove(true); })));
    return true;
}

void BoardRig::decrementMoves(int count) {
    reported["move"] += count;
    // The report adds the full count even when fewer moves are left: taking 3 from 2 reports 3 and
    // leaves 0, which ends the level on the grid.
    moves = std::max(moves - count, 0);
    if (moves == 0) grid->levelEnded = true;
}

void BoardRig::animateEvent(EventAnimationType event, Callback completion) {
    events.push_back(event);
    // The completion runs 2.9 seconds later and not within this call, so the board goes through a
    // wait as it would for a real animation.
    stage_->run(sequence(delay(kWordSeconds), call(std::move(completion))));
}

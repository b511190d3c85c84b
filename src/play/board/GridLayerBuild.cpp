/*
 * Builds the board from the level's pattern. buildNewGrid first settles the layout, hiding gears
 * and spreading bones over their cells, since the later steps read its final contents. It then
 * derives the colours and cell marks, places the layers, and lets createPlayableGems fill gems
 * again and again until a board has no ready-made line and offers a move. Throughout, layout and
 * gems share one cell index. The colour and tutorial collections are added to without being
 * cleared, so they must be empty at the start.
 */
#include "play/board/GridLayer.h"
#include "play/board/rules/GrassLayout.h"

namespace {

/// After this many boards without a move the last one is left to the turn loop, which shuffles it or ends the level.
constexpr int kBuildAttempts = 200;

Gem::Type typeFor(ContentKind content) {
    using enum Gem::Type;
    // In the order of ContentKind.
    static constexpr Gem::Type kTypes[]{
        // The kind's number is used as an index without a range check: 4 gives Rainbow. A kind
        // added in the middle of the enum needs its entry at the same place, or all later ones
        // shift.
        Normal,   VerticalStripe,  HorizontalStripe,  SquareBomb, Rainbow, Egg,      Bug,       Cactus,
        Spiral,   VerticalBlocker, HorizontalBlocker, BuriedItem, Snow,    BigGear,  SmallGear, Bone,
        BonePart, Chest,           Honeycomb,         Burger,     Peanut,  Lollipop, None};
    return kTypes[static_cast<int>(content)];
}

Gem::Blocker layerFor(BlockerType blocker) {
    switch (blocker) {
        case BlockerType::None: return Gem::Blocker::None;
        case BlockerType::SingleWrapper: return Gem::Blocker::Wrapper;
        case BlockerType::DoubleWrapper: return Gem::Blocker::DoubleWrapper;
        case BlockerType::Ice: return Gem::Blocker::Ice;
        default: break;
    }
    // Both enums must list their dirt values in the same order. A value two past BlockerType::Dirt
    // becomes the one two past Gem::Blocker::Dirt, and anything beyond the last is capped.
    const int crystals = static_cast<int>(blocker) - static_cast<int>(BlockerType::Dirt);
    return std::min(static_cast<Gem::Blocker>(static_cast<int>(Gem::Blocker::Dirt) + crystals),
                    Gem::Blocker::DirtWithAllCrystals);
}

bool hasFixedColour(const CellDescription& cell) {
    return cell.color >= 0 && cell.color < kFlavorCount;
}

/// A bone reaches left and down from its head.
void markBoneFootprints(GridShape shape, GridLayer::Layout& layout) {
    for (int head = 0; head < shape.count(); ++head) {
        CellDescription& bone = layout[head];
        if (bone.contentKind != ContentKind::Bone) continue;

        bone.boneWidth = std::max(bone.boneWidth, 1);
        bone.boneHeight = std::max(bone.boneHeight, 1);
        for (int i = 1; i < bone.boneWidth * bone.boneHeight; ++i) {
            // Walks column by column, starting below the head. With width 2 and height 3, i = 1
            // and 2 are the cells one and two below it, i = 3 is the cell to its left, and 4 and 5
            // lie below that one. Parts that fall off the board are skipped.
            const int part = shape.offset(head, -(i / bone.boneHeight), -(i % bone.boneHeight));
            if (part == kNoCell) continue;
            layout[part].contentKind = ContentKind::BonePart;
            layout[part].ownerCell = head;
            bone.boneCells.push_back(part);
        }
    }
}

}  // namespace

void GridLayer::buildNewGrid() {
    Layout layout = delegate->getGridPattern();
    // Pads a short pattern with default cells and cuts a long one, so that every cell of the board
    // can be looked up in it.
    layout.resize(cellCount());
    frozenCellCounts.resize(layout.size());
    boardView = {shape(), std::vector<CellView>(layout.size())};
    placeGridBackground(layout);
    addEffectNodes();

    const GameManager* game = GameManager::getInstance();
    const int berries = game->getQuestBerries();
    questEnabled = game->getLastLevelAttempt() == 0 && berries >= 0 && berries < kBerriesInFullJar;
    peanutOption = game->getPeanutOption(level);

    const HiddenGears hiddenGears = scatterUnderGrass(shape(), layout);
    gears = hiddenGears.placed;
    markBoneFootprints(shape(), layout);
    chooseStandardFlavors(layout);
    readCellMarks(layout);
    placeCellLayers(layout);
    placeTracks(layout);
    placeWalls(layout);

    std::set<int> covered;
    // A gear's first cell keeps its own content and the others become Covered. A gear without
    // cells would break this range.
    for (const Cells& gear : gears) covered.insert(gear.begin() + 1, gear.end());
    // createPlayableGems has to stand first: placeGems needs the pieces even when the gears are
    // incomplete, and the other order would skip making them.
    if (createPlayableGems(layout, covered) && hiddenGears.complete) {
        placePreLevelBoosters();
    } else {
        // Without a gear the level could not be won, and lines that no colour avoids might cascade for ever.
        after(0, [this] { giveUp(); });
    }
    placeGems();
    placeExits();
}

/// A chest is the only source of its colour.
void GridLayer::chooseStandardFlavors(const Layout& layout) {
    std::vector<int> flavors = GameManager::getInstance()->getFlavors(level);
    // Levels may list fewer colours than exist; the missing ones get zero and stay unused.
    flavors.resize(kFlavorCount);
    for (const CellDescription& cell : layout) {
        if (cell.contentKind == ContentKind::Chest && hasFixedColour(cell)) flavors[cell.color] = 0;
    }

    // A level that is left without any colour gets them all.
    const bool none = std::ranges::none_of(flavors, [](int use) { return use > 0; });
    for (int flavor = 0; flavor < kFlavorCount; ++flavor) {
        // With none set, even a colour that was struck out for its chest comes back, so the list
        // is never empty.
        if (flavors[flavor] > 0 || none) standardFlavors.push_back(flavor);
    }
}

void GridLayer::readCellMarks(const Layout& layout) {
    std::set<int> columnsWithBubbles;
    for (int index = 0; index < cellCount(); ++index) {
        const CellDescription& cell = layout[index];
        if (cell.bubbleColumn) columnsWithBubbles.insert(shape().column(index));
        if (!cell.tutorialHighlight) continue;

        tutorialCells.insert(index);
        if (cell.tutorialSwap) tutorialHandCells.insert(index);
        if (hasFixedColour(cell)) {
            fixedTutorialCells.insert(index);
            fixedTutorialFlavors.insert(cell.color);
        }
    }
    // The set holds a column once, however many of its cells are marked, so the target counts
    // columns and not cells.
    bubbleColumnQueue.assign(columnsWithBubbles.begin(), columnsWithBubbles.end());
    rng().shuffle(bubbleColumnQueue);
    bubbleTarget = static_cast<int>(bubbleColumnQueue.size());
}

/// False when every attempt held a ready-made line.
bool GridLayer::createPlayableGems(const Layout& layout, const std::set<int>& covered) {
    const Cells leftToChance = cellsWhere([&](int index) {
        const CellDescription& cell = layout[index];
        return !hasFixedColour(cell) && cell.contentKind == ContentKind::Standard && !cell.hole &&
               !covered.contains(index);
    });

    bool linesAvoidable = false;
    for (int attempt = 0; attempt < kBuildAttempts; ++attempt) {
        gems.clear();
        for (int cell = 0; cell < cellCount(); ++cell) createGem(layout, cell, covered.contains(cell));

        bool withoutLines = true;
        // The &= has no short circuit, so the remaining cells are still treated after one has
        // failed. A recoloured piece is checked against every line through its cell, so it cannot
        // complete a line with pieces handled earlier.
        for (int cell : leftToChance) withoutLines &= avoidReadyMadeLine(cell);
        linesAvoidable |= withoutLines;
        if (withoutLines && isPlayable()) break;
    }
    return linesAvoidable;
}

void GridLayer::createGem(const Layout& layout, int cell, bool covered) {
    const CellDescription& wanted = layout[cell];
    const int flavor = hasFixedColour(wanted) ? wanted.color : getRandomStandardFlavor();
    // Pieces are appended, so cells must be created in rising order for the index in gems to equal
    // the cell.
    Gem* gem = gems.emplace_back(getStandardGem(flavor, shape().column(cell), shape().row(cell), false));

    const Gem::Type type = wanted.hole ? Gem::Type::Hole : covered ? Gem::Type::Covered : typeFor(wanted.contentKind);
    if (type == Gem::Type::Bone) {
        gem->boneWidth = wanted.boneWidth;
        gem->boneHeight = wanted.boneHeight;
        for (int part : wanted.boneCells) {
            // Parts lie left of and below the head, and must have been created before it to be
            // found here. A part may have turned out a hole or covered, or been claimed by a later
            // bone, and is then left out.
            if (gems[part]->is(Gem::Type::BonePart) && layout[part].ownerCell == cell) {
                gem->boneParts.emplace_back(gems[part])->boneHead = gem;
            }
        }
    }
    gem->setType(type);
    if (type == Gem::Type::None) gem->vacate();
    if (type == Gem::Type::Burger) {
        // Starts at 1, so a burger of size 3 gets two ingredients added.
        for (int layer = 1; layer < wanted.burgerSize; ++layer) gem->addBurgerIngredient(false);
    }

    const Gem::Blocker layer = layerFor(wanted.blocker);
    gem->setBlocker(layer, layer >= Gem::Blocker::Ice);
    gem->shuffleable = wanted.shuffleable;
}

/// False when the piece completes a line in every colour.
bool GridLayer::avoidReadyMadeLine(int cell) {
    Gem* gem = gems[cell];
    if (drawPeanut()) gem->setType(Gem::Type::Peanut);

    std::size_t coloursTried = 0;
    while (checkNewGemForMatch(gem, shape().column(cell), shape().row(cell))) {
        if (drawPeanut()) {
            gem->setType(Gem::Type::Peanut);
            continue;
        }
        // Each standard colour gets one try. With four colours the piece is recoloured up to four
        // times, and the next failed check gives up; peanut draws are not counted.
        if (coloursTried++ == standardFlavors.size()) return false;
        const int flavor = incrementStandardFlavor(gem->flavor);
        gem->setFlavor(flavor, delegate->getAlternateGemSprite(flavor));
        // The piece may have been a peanut until now, and would remain one under its new colour
        // without this.
        gem->setType(Gem::Type::Normal);
    }
    return true;
}

bool GridLayer::checkNewGemForMatch(const Gem* gem, int column, int row) const {
    const int cell = shape().at(column, row);
    const auto matchesAt = [&](Direction way, int steps) {
        const int other = shape().beside(cell, way, steps);
        return other != kNoCell && gemsFlavorsAndTypesMatch(gem, gems[other]);
    };
    for (Direction way : {Direction::Right, Direction::Top}) {
        // The piece can be the last, the middle or the first of three, so these pairs cover every
        // line of three through it. Negative steps go the opposite way, and a place off the board
        // counts as no match.
        for (auto [first, second] : {std::pair{-2, -1}, {-1, 1}, {1, 2}}) {
            if (matchesAt(way, first) && matchesAt(way, second)) return true;
        }
    }

    // A stray piece of the tutorial's colours beside it would change the match that it teaches.
    return fixedTutorialFlavors.contains(gem->flavor) &&
           std::ranges::any_of(shape().neighbours(cell), [&](int other) { return fixedTutorialCells.contains(other); });
}

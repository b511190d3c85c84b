/*
 * Builds the look of the board from a level's Layout: tiles and rim, goop and other cell layers,
 * tracks, walls, pieces and exits. The place methods also fill members that play relies on later,
 * such as gemClip, tracks and wallSides. Order matters: placeCellLayers has to size grass before
 * placeGems indexes it, and placeExits reads the types of the pieces, so these must exist by then.
 * For the rim, lookRoundCorner sums up the cells at a corner point and borderAt turns that sum
 * into a sprite.
 */
#include "play/board/GridLayer.h"
#include "play/board/pieces/BoardEffects.h"
#include "play/board/pieces/Track.h"

namespace {

/// The cells round one corner point of the grid.
struct GridCorner {
    int cells = 0;
    /// The sum of the directions in which they lie.
    Vec2 inward;
    // Tells the two diagonal pairs of cells apart, since both give a zero inward sum.
    bool lowerLeft = false;
};

// Corner (column, row) is the lower left corner of the cell with the same column and row, so the
// cells round it lie at column - 1 and column, row - 1 and row. Holes and places off the board
// count as outside. With cells only above the point, the directions (-1, 1) and (1, 1) add up to
// (0, 2), which points straight into the board.
GridCorner lookRoundCorner(GridShape shape, const GridLayer::Layout& layout, int column, int row) {
    GridCorner point;
    for (int right : {0, 1}) {
        for (int up : {0, 1}) {
            const int cell = shape.at(column - 1 + right, row - 1 + up);
            if (cell == kNoCell || layout[cell].hole) continue;
            ++point.cells;
            point.inward += {2 * right - 1, 2 * up - 1};
            point.lowerLeft |= !right && !up;
        }
    }
    return point;
}

Sprite* borderSprite(const char* frame, Vec2 anchor, float rotation) {
    auto* sprite = Sprite::fromFrame(frame);
    sprite->setAnchor(anchor);
    sprite->setRotation(rotation);
    return sprite;
}

/// The piece of the board's rim at a corner point; null inside the board and outside it.
Sprite* borderAt(const GridCorner& point) {
    constexpr auto kOutside = "level_checkers_corner_outside";
    constexpr auto kInside = "level_checkers_corner_inside";
    const float angle = toDegrees(point.inward.angle());

    // A single cell makes an outer corner from two mirrored halves. The art fits a cell at the
    // upper left: its direction (-1, 1) has the angle 135 and gives no rotation, while a cell at
    // the upper right, at 45 degrees, gives 90.
    if (point.cells == 1) {
        const Size size = frameSize(kOutside);
        Sprite* corner = borderSprite(kOutside, {0, size.width / std::max(size.height, 1.0f)}, 135 - angle);
        corner->add(borderSprite(kOutside, kAnchorBottomRight, -90), corner->at(1, 0))->setScaleX(-1);
        return corner;
    }
    // Two cells side by side make a straight edge. Cells above give (0, 2), an angle of 90 and so
    // no rotation, which is how the frame is drawn.
    if (point.cells == 2 && point.inward != Vec2{}) {
        return borderSprite("level_checkers_bottomedge", kAnchorTop, 90 - angle);
    }
    // Two cells that touch only at this point cancel out to a zero sum, whose angle says nothing,
    // so lowerLeft picks the diagonal. The half turned by 180 serves the opposite gap.
    if (point.cells == 2) {
        Sprite* corner = borderSprite(kInside, kAnchorBottomRight, point.lowerLeft ? 0 : -90);
        corner->add(borderSprite(kInside, kAnchorBottomRight, 180), corner->at(1, 0));
        return corner;
    }
    // Three cells leave one gap. With the gap at the upper left the sum is (1, -1), at -45
    // degrees, so the rotation is 360 and the art stands as drawn. Four cells or none need no rim.
    return point.cells == 3 ? borderSprite(kInside, kAnchorBottomRight, 315 - angle) : nullptr;
}

/// Neighbouring tiles overlap a little, so that no seam shows between them.
Size tileSizeWithoutOverlap() {
    const Size tile = frameSize("level_checkers_gray01");
    return {tile.width - 2, tile.height - 2};
}

/// The wall code less one has a bit for each side, the top's first.
bool hasWall(const CellDescription& cell, Direction side) {
    // Code 9 less one is 8, binary 1000, so only the side with value 0 has a wall; code 16 gives
    // walls on all four. Zero means no walls and must be ruled out first, because -1 has every bit
    // set.
    return cell.walls != 0 && ((cell.walls - 1) >> (3 - static_cast<int>(side)) & 1) != 0;
}

}  // namespace

void GridLayer::addEffectNodes() {
    Node* effects = add(Node::create(), {}, kZEffects);
    for (Node*& node : effectNodes) node = effects->add(Node::create(), {});
    for (Node*& node : scoreLabelNodes) node = add(Node::create(), {}, kZEffects);
}

Sprite* GridLayer::cellSprite(const std::string& frame, int cell) const {
    auto* sprite = Sprite::fromFrame(frame);
    sprite->setPosition(gemPositionForGridIndex(cell));
    sprite->setScale(gemScaleForContentSize());
    return sprite;
}

Node* GridLayer::buildCheckerboard(const Layout& layout) const {
    const float scale = gemScaleForContentSize(tileSizeWithoutOverlap());
    Node* tiles = Node::create();
    for (int cell = 0; cell < cellCount(); ++cell) {
        if (layout[cell].hole) continue;
        const bool odd = (shape().row(cell) + shape().column(cell)) % 2 == 1;
        Sprite* tile = cellSprite(odd ? "level_checkers_gray02" : "level_checkers_gray01", cell);
        tile->setScale(scale);
        tiles->addChild(tile);
    }
    return tiles;
}

void GridLayer::placeGridBackground(const Layout& layout) {
    addChild(buildCheckerboard(layout), kZTiles);
    // A second checkerboard serves as the stencil, so pieces show only where there are tiles and
    // disappear over holes. Tracks add their arriving and leaving pieces to gemClip, so it must
    // exist before they move.
    gemClip = add(ClippingNode::create(buildCheckerboard(layout), 0.5f), {}, kZGems);

    const float scale = gemScaleForContentSize(tileSizeWithoutOverlap());
    // Both loops include the upper bound, since a row of 9 cells has 10 corner points.
    for (int row = 0; row <= height; ++row) {
        for (int column = 0; column <= width; ++column) {
            if (Sprite* border = borderAt(lookRoundCorner(shape(), layout, column, row))) {
                add(border, gridRect().origin + Vec2{column, row} * cellSize, kZTiles)->setScale(scale);
            }
        }
    }
}

void GridLayer::placeCellLayers(const Layout& layout) {
    const auto lay = [this](const char* frame, int cell, int zOrder) {
        Sprite* sprite = cellSprite(frame, cell);
        addChild(sprite, zOrder);
        return sprite;
    };
    // One entry for each cell, so that later code can index by cell; cells without a layer keep an
    // empty entry.
    goop.resize(layout.size());
    peanutButter.resize(layout.size());
    grass.resize(layout.size());

    // One kind after the other, so that each goes out in one draw call.
    for (JellyType kind : {JellyType::Goop, JellyType::Poison}) {
        for (int cell : cellsWhere([&](int index) { return layout[index].jelly == kind; })) {
            const bool poison = kind == JellyType::Poison;
            goop[cell] = {poison, lay(poison ? "goop_grid_poison" : "goop_grid", cell, kZGoop)};
            if (poison) recolor(goop[cell].sprite, kPoisonColor);
        }
    }
    for (int cell = 0; cell < cellCount(); ++cell) {
        if (layout[cell].peanutButter) peanutButter[cell] = lay("peanut_butter", cell, kZPeanutButter);
        if (layout[cell].grass) grass[cell] = lay("grass_grid", cell, kZUnclipped);
    }
}

void GridLayer::placeTracks(const Layout& layout) {
    for (const TrackPath& path : findTrackPaths(shape(), layout)) {
        Track* track = tracks.emplace_back(add(Track::create(), {}, kZGoop));
        track->closed = path.closed;
        // The order of the parts is the direction of travel: moving the track takes the last part
        // as the exit and the first as the entry.
        for (const TrackPart& part : path.parts) {
            Sprite* belt = cellSprite(numberedName(part.framePrefix(), 1), part.cell);
            belt->setFlippedX(part.reversed);
            track->addPart(belt, part.framePrefix(), part);
        }
    }
}

void GridLayer::placeWalls(const Layout& layout) {
    wallSides.resize(layout.size());
    Node* walls = add(Node::create(), {}, kZWalls);
    for (int cell = 0; cell < cellCount(); ++cell) {
        for (Direction side : kAllSides) {
            if (!hasWall(layout[cell], side)) continue;

            // A wall is recorded from both cells it separates, so a check from either side finds
            // it. At the board's edge there is no neighbour to record.
            wallSides[cell][static_cast<int>(side)] = true;
            if (const int neighbour = shape().beside(cell, side); neighbour != kNoCell) {
                wallSides[neighbour][static_cast<int>(opposite(side))] = true;
            }
            Sprite* wall = cellSprite("strawwall", cell);
            // Half a step towards the side puts the wall on the line between the two cells. Walls
            // above or below a cell are turned to lie flat.
            walls->add(wall, wall->position() + cellStep(side) / 2);
            if (rowStep(side) != 0) wall->setRotation(90);
        }
    }
}

/// From the top down, so that lower pieces and their grass overlap those above.
void GridLayer::placeGems() {
    for (int cell = cellCount() - 1; cell >= 0; --cell) {
        addToGrid(gems[cell]);
        // The z-order is the one placeCellLayers gave; setting it again here, just after the
        // piece, renews the drawing order.
        if (grass[cell]) grass[cell]->setZOrder(kZUnclipped);
    }
}

void GridLayer::placeExits() {
    if (std::ranges::none_of(gems, &Gem::isDroppableType)) return;

    const bool winter = GameManager::getInstance()->getLevelZoneSuffix(level) == "event04";
    for (int column = 0; column < width; ++column) {
        // Climbs from the bottom row past the holes. With a width of 9, holes at cells 4 and 13
        // put the exit of column 4 under cell 22. A column made up of holes runs past the last
        // cell and gets none.
        int lowest = column;
        while (lowest < cellCount() && gems[lowest]->is(Gem::Type::Hole)) lowest += width;
        if (lowest >= cellCount()) continue;

        Sprite* exit = cellSprite(winter ? "element_giftbottom" : "element_basket", lowest);
        exits.push_back(add(exit, exit->position() - Vec2{0, 0.8f * cellSize}, kZUnclipped));
    }
}

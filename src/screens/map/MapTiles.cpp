/*
 * Draws the map as two layers of tiles: a small, blurred image of each one that stays for the life
 * of the node, and sharp images laid over those near the view. The constructor stacks the small
 * ones, which gives the node its size and later gives each sharp tile its place and height. Sharp
 * tiles come in at once through loadVisible or in the background through stream, and both end in
 * place, so each has to check that the slot is still empty.
 */
#include "screens/map/MapTiles.h"

namespace {

constexpr float kSmallTileScale = 8;
/// The height, in screens, of the stretch that is kept sharp.
constexpr int kStreamedScreens = 7;
constexpr int kZFullTiles = 1;
/// Seen only while the map is pulled past its top.
constexpr char kBeyondTheTop[] = "extra_map.jpg";

}  // namespace

std::string mapTileFilename(int index, bool small) {
    // With 76 tiles, index 0 at the bottom reads mapTile_75 and index 75 at the top reads
    // mapTile_0.
    return "mapTile_" + std::to_string(MapTiles::kCount - 1 - index) + (small ? "_small.jpg" : ".jpg");
}

MapTiles::MapTiles() {
    for (int index = 0; index < kCount; ++index) {
        auto* tile = add(Sprite::fromFile(mapTileFilename(index, true)), {0, height()}, kAnchorBottomLeft);
        tile->setScale(kSmallTileScale);
        smallTiles_[index] = tile;
        setSize({std::max(width(), tile->boxWidth()), height() + tile->boxHeight()});
    }
    add(Sprite::fromFile(kBeyondTheTop), {0, height()}, kAnchorBottomLeft, kZFullTiles);
}

MapTiles::~MapTiles() {
    textureCache().removeUnused();
    textureCache().remove(kBeyondTheTop);
    for (int index = 0; index < kCount; ++index) {
        textureCache().remove(mapTileFilename(index, true));
        textureCache().remove(mapTileFilename(index, false));
    }
}

void MapTiles::loadVisible() {
    const int middle = indexInView();
    // Half a screen of tiles, rounded up: if three fill a screen, the reach is 2 and five tiles
    // are loaded.
    const int reach = (tilesPerScreens(1) + 1) / 2;
    for (int index = std::max(middle - reach, 0); index <= std::min(middle + reach, kCount - 1); ++index) {
        if (!hasFullTile(index)) place(index, textureCache().load(mapTileFilename(index, false)));
    }
}

void MapTiles::stream() {
    const int middle = indexInView();
    const int reach = tilesPerScreens(kStreamedScreens) / 2;
    // The nearest first: after a jump, those are the ones the player waits for.
    for (int distance = 0; distance <= reach; ++distance) {
        request(middle - distance);
        request(middle + distance);
    }
    for (int index = 0; index < kCount; ++index) {
        // This also removes a tile whose load finished after the view had moved away, since the
        // callback places it regardless.
        if (hasFullTile(index) && std::abs(index - middle) > reach) drop(index);
    }
}

int MapTiles::indexAt(float y) const {
    const auto found = std::ranges::find_if(smallTiles_, [y](const Sprite* tile) {
        return y >= tile->y() && y <= tile->y() + tile->height() * kSmallTileScale;
    });
    return found == smallTiles_.end() ? 0 : static_cast<int>(found - smallTiles_.begin());
}

int MapTiles::indexInView() const {
    return indexAt(toLocal(visibleSize().center()).y);
}

int MapTiles::tilesPerScreens(int screens) const {
    const float tileHeight = smallTiles_.back()->boxHeight();
    return tileHeight > 0 ? static_cast<int>(std::ceil(screens * visibleSize().height / tileHeight)) : 0;
}

/// A tile that cannot be read stays pending, so that it is not asked for in every frame.
void MapTiles::request(int index) {
    // The insertion comes last, so only a valid index without a sharp tile is marked as pending. A
    // second request for it stops here.
    if (index < 0 || index >= kCount || hasFullTile(index) || !pending_.insert(index).second) return;
    textureCache().loadAsync(mapTileFilename(index, false), whileAlive(this, [this, index](Texture* texture) {
                                 if (texture) pending_.erase(index);
                                 // loadVisible takes no notice of pending loads and may have
                                 // filled the slot meanwhile.
                                 if (!hasFullTile(index)) place(index, texture);
                             }));
}

void MapTiles::place(int index, Texture* texture) {
    if (!texture) return;
    const Sprite* small = smallTiles_[index];
    auto* tile = add(Sprite::fromTexture(texture), small->position(), small->anchor(), kZFullTiles);
    // Sharp tiles match the blurred ones in height, whatever their own resolution.
    tile->setScale(small->boxHeight() / tile->height());
    fullTiles_[index] = tile;
}

void MapTiles::drop(int index) {
    Sprite* tile = std::exchange(fullTiles_[index], nullptr);
    // The texture has to be read before the sprite leaves its parent, which may free it.
    textureCache().remove(tile->texture());
    tile->removeFromParent();
}

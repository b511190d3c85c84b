#pragma once

#include <array>
#include <set>

#include "engine/Engine.h"

/// The image of a tile. Tiles count from the bottom of the map, their files from the top.
std::string mapTileFilename(int index, bool small);

/// The picture of the main map, a column of tiles. A small, blurred version of every tile is always there; the
/// sharp ones are loaded round the view as it moves and dropped again far from it.
class MapTiles : public Node {
public:
    static constexpr int kCount = 76;

    MapTiles();
    ~MapTiles() override;

    /// Loads the tiles in view at once, so that the first picture is sharp.
    void loadVisible();
    /// Asks for the tiles near the view in the background, and drops the others.
    void stream();

    /// The tile at this height; 0 when there is none.
    int indexAt(float y) const;
    bool hasFullTile(int index) const { return fullTiles_[index] != nullptr; }

private:
    int indexInView() const;
    /// How many tiles it takes to fill that many screens.
    int tilesPerScreens(int screens) const;
    void request(int index);
    void place(int index, Texture* texture);
    void drop(int index);

    std::array<Sprite*, kCount> smallTiles_{};
    std::array<Sprite*, kCount> fullTiles_{};
    std::set<int> pending_;
};

#pragma once

#include <map>

#include "engine/Engine.h"

class MapTiles;

/// The tall picture of the main map with an icon for every level, the markers of the player and of friends, the
/// quest bear and two buttons. The map screen scrolls it and asks it what was tapped. Each topic below has its own
/// source file.
class MapLayer : public Layer {
public:
    /// Hears the centre and size, in the world, of the chest that has opened; both are zero without a chest.
    using UnlockCallback = std::function<void(Vec2, Size)>;

    // The map as a whole (MapLayer.cpp)
    static MapLayer* create() { return makeAndInit<MapLayer>(); }
    bool init();
    void update(float dt) override;
    void loadVisibleTiles();
    const MapTiles& tiles() const { return *tiles_; }

    /// The nearest level within reach that the player may play, or 0.
    int getLevelForTouchLocation(Vec2 world) const;
    /// The icon's bottom left corner on the map.
    Vec2 getIconLocationForLevel(int level) const { return iconBox(level).origin; }
    Size getIconSizeForLevel(int level) const { return iconBox(level).size; }

    bool isBerryQuestBearTapped(Vec2 world) const;
    void showBerryQuestBubble() { berryBubble_->setVisible(true); }
    void hideBerryQuestBubble() { berryBubble_->setVisible(false); }

    // Level icons (MapLayerIcons.cpp)
    /// False unless a level waits to be unlocked.
    bool animateLevelUnlock(UnlockCallback callback);

    // The player and friends (MapLayerPeople.cpp)
    /// Marks the next level of each friend who is not on the map yet.
    void addFriendsIcons();

private:
    enum ZOrder { kZIcons = 2, kZAboveIcons };

    /// Empty for a level that is not on the map.
    Rect iconBox(int level) const;
    /// A bubble that floats over two smaller ones, whose middles lie at these fractions of its width.
    static Node* thoughtBubble(const std::string& frame, float firstBallX, float secondBallX);
    static float randomIdleSeconds();
    void addQuestBear();
    void addButtons();

    void addLevelIcons();
    Sprite* addLevelIcon(int level, bool reached);
    static Sprite* addChest(Sprite* icon, bool jumps);
    void markCurrentLevel(int level, Sprite* chest);

    Node* createPlayerMarker(const Sprite* icon);
    void addPlayerProfilePictureCheck();

    MapTiles* tiles_ = nullptr;
    /// Level 1 first.
    std::vector<Sprite*> icons_;
    std::function<void(UnlockCallback)> unlockAnimation_;
    /// How many friends stand on each level.
    std::map<int, int> friendMarkers_;
    Sprite* profilePicture_ = nullptr;
    Sprite* questBear_ = nullptr;
    Node* berryBubble_ = nullptr;
};

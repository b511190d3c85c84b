#pragma once

#include "engine/Engine.h"

class MenuLayer;
class ScrollLayer;

/// The popup that lists the zones of the map with the stars won in each. A tap on a row takes the map there; the
/// popup then waits off screen, behind a turning ring, until the map is sharp again.
class MapNavigationLayer : public Layer {
public:
    /// Whether a jump is waiting for its tile.
    static inline bool isBusy = false;

    static MapNavigationLayer* create(MenuLayer* mapScreen) { return makeAndInit<MapNavigationLayer>(mapScreen); }
    bool init(MenuLayer* mapScreen);

protected:
    void onExit() override { endJump(); }

private:
    struct Zone {
        std::string name;
        int firstLevel = 0;
        int lastLevel = 0;
        int stars = 0;
    };

    static constexpr int kNoRow = -1;

    static std::vector<Zone> readZones();
    int zoneInView() const;
    void addList(Node* frame);
    Node* createRow(int index);
    void addEventListener();
    int rowAt(Vec2 world) const;
    void jumpTo(const Zone& zone);
    void awaitTile(int tile);
    void finishJump();
    void endJump();

    WeakPtr<MenuLayer> mapScreen_;
    Size rowSize_;
    std::vector<Zone> zones_;
    ScrollLayer* scrollView_ = nullptr;
    Node* list_ = nullptr;
    std::vector<Sprite*> rowBackgrounds_;
    int selectedRow_ = kNoRow;
    RefPtr<Sprite> loadingRing_;
};

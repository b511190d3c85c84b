#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "ui/GraphicsManager.h"

class Cheerleader;
class MenuLayer;

/// The popup that presents one character and its prize. It shows the star levels with their cooldowns, the same
/// before a level just gained is filled in, or the congratulation on a character just unlocked.
class CharacterInformationLayer : public Layer {
public:
    /// `level` includes the levels `gained`. The way on to the collection leads through `mapScreen`, or with
    /// `fromEvent` through a new main map. `plural` greets several characters at once.
    static CharacterInformationLayer* create(int index, int level, int gained = 0, MenuLayer* mapScreen = nullptr,
                                             bool plural = false, bool fromEvent = false);
    bool init(int character, int currentLevel, int gained, MenuLayer* map, bool plural, bool openedFromEvent);

    /// Celebrates the rise, and lets a running countdown profit from it.
    void animateUpgrade(int from, int to);

    static Cheerleader* getCheerleader(int index);
    static std::string getPrizeFrameName(int index);
    static std::string getPrizeName(int index);
    static std::string getDescription(int index, int levelIndex);

private:
    // The popup (CharacterInformationLayer.cpp)

    bool isEventCard() const;
    Cheerleader* addFigure(int character, Vec2 place);
    void addCollectionButton(float pictureHeights);
    void goToCollection();
    void fillStar(int star);
    void shortenCountdown(int from, int to) const;
    static float getPrizeIconRise(int index);

    // What it shows below the picture (CharacterInformationLayerViews.cpp). Each view answers the popup's height
    // in heights of the picture.

    float addInformationView(int gained);
    void addStarRibbon(int filled);
    void addHint();
    void addPrize();
    void addLevelRows(int filled);
    void addExpiry();
    float addUnlockView(bool plural);
    void addEventRewards();
    void addUnlockMessage(const std::string& message, Vec2 place, Vec2 extent);

    SpritesheetGroups sheets_{"Character Collection Sprites", kCommonSprites, kPopupSprites};
    int index = 0;
    int level = 0;
    bool fromEvent = false;
    Sprite* background = nullptr;
    Cheerleader* cheerleader = nullptr;
    std::vector<Sprite*> bigStars;
    std::vector<Sprite*> miniStars;
    std::vector<Label*> rowNumbers;
    WeakPtr<MenuLayer> mapScreen;
};

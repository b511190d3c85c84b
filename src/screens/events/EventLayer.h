#pragma once

#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "popups/dialog/DialogDelegate.h"
#include "screens/events/GameEvent.h"
#include "ui/GraphicsManager.h"

/// The map of a timed event: a picture with a marker for each level and the prize that waits at the end. On entry
/// it tells the story so far, and then pays the prize or offers another try if either is due.
class EventLayer : public Layer, public DialogDelegate {
public:
    /// Null unless the number is one of an event.
    static EventLayer* create(int eventNumber);
    bool init(int number);

    /// Every step of the entrance leads back here when it ends.
    void nextEntranceAction();
    /// Opens the level's details, after its story if that has not been told.
    void loadLevel(int level);

    bool dialogDelegateStartInteraction(DialogLayer*) override { return false; }
    void dialogHasEnded(int level, GameManager::DialogLocation location, bool skipped) override;

    /// Level 1 first.
    std::vector<RefPtr<Sprite>> markers;
    int currentStage = 1;
    /// The boosters are falling, and have yet to be credited.
    bool busy = false;

    /// How an event's boosters hang on its map and fall from there.
    struct BoosterDisplay;

private:
    static constexpr int kNoLevel = -1;
    enum ZOrder { kZMarker = 1, kZHeader = 10, kZFlyingCard, kZDialog = 16 };

    // The map (EventLayer.cpp)

    void addMap();
    void addMarker(GameEvent::LevelState state);
    void addMenu();
    void addHeader();
    float headerBottom() const;
    void addEventListener();
    void onTouchEnded(const Touch& touch);
    void onBackKey();
    /// False when the level has no such dialog.
    bool playDialog(int level, GameManager::DialogLocation location);
    static void leaveEvent();

    // The prize (EventLayerPrizes.cpp)

    void addPrize();
    void addBoosters();
    void addThanksgivingBoosters();
    void addChristmasBoosters();
    void hangBoosters(const BoosterDisplay& display);
    void lowerBoostersBelowHeader();
    void addCardPrize();

    void animatePrize();
    void animateBoostersDropping();
    void animateThanksgivingBoostersDropping();
    void animateChristmasBoostersDropping();
    void dropBoosters(const BoosterDisplay& display);
    void collectPrize(const std::vector<GameManager::RewardContent>& rewards);
    void animatePumpkingCard();
    void unlockPumpkingCard();

    SpritesheetGroups sheets_{"Menu Sprites", kCommonSprites, kPopupSprites, "Event Sprites",
                              "Character Collection Sprites"};
    int eventNumber = 0;
    std::optional<GameEvent> gameEvent;
    MenuItem* backButton = nullptr;
    MenuItem* infoButton = nullptr;
    std::vector<RefPtr<Sprite>> boosterSprites;
    Sprite* prizeSprite = nullptr;
    Sprite* prizeShadow = nullptr;
    Sprite* mapSprite = nullptr;
    RefPtr<DialogLayer> dialogLayer;
    float mapScale = 1;
    /// How far below their places on the map the boosters hang.
    float boosterLowering = 0;
    /// The level whose details open when its story has been told.
    int pendingLevel = kNoLevel;
    bool introPending = false;
    bool postLevelDialogPending = false;
};

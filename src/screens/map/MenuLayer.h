#pragma once

#include <array>

#include "engine/Engine.h"
#include "model/GameManager.h"
#include "popups/dialog/DialogDelegate.h"
#include "ui/GraphicsManager.h"

class CharacterCollectionButton;
class EventIcon;
class GoldHeartsButton;
class RuderShirtsButton;
class MapLayer;
class ScrollLayer;

/// The map screen: the scrolling map of levels under the meters and buttons. It opens with an entrance sequence that
/// shows the player's news one at a time, and takes no touches until that has ended. Each topic below has its own
/// source file.
class MenuLayer : public Layer, public DialogDelegate {
public:
    // The screen and the road into a level (MenuLayer.cpp)
    /// `lifeLost` has the lives meter count one down. `open` is a deep link whose popup comes first, or empty.
    static MenuLayer* create(bool showInterstitial, bool showIntro, bool lifeLost, const std::string& open);
    bool init(bool showInterstitial, bool showIntro, bool lifeLost, const std::string& open);
    ~MenuLayer() override;

    void loadLevelForTapLocation(Vec2 world);
    /// Plays the story before the level if it is unseen, and then opens the level's details.
    void loadLevel(int level);
    /// The map's y at which the level lies at this fraction of the screen's height, as far as the map reaches.
    float mapPositionShowing(int level, float heightOnScreen) const;

    bool dialogDelegateStartInteraction(DialogLayer*) override { return false; }
    void dialogHasEnded(int level, GameManager::DialogLocation location, bool skipped) override;

    // The entrance sequence (MenuLayerEntrance.cpp)
    /// Performs the first step that is due; whatever that shows calls this again when it ends.
    void nextEntranceAction();
    bool isEntranceOver() const { return entranceBlocker == nullptr; }

    ScrollLayer* scrollLayer = nullptr;
    MapLayer* mapLayer = nullptr;
    CharacterCollectionButton* collectionButton = nullptr;
    /// Has the entrance sequence open the collection after the popup on screen.
    bool openCollectionNext = false;

private:
    enum ZOrder { kZBlocker = 1, kZDialog };

    void querySocialNetwork();
    void addMap();
    float initialMapPosition() const;
    void addLivesMeter(bool lifeLost);
    float meterY() const { return height() - 0.1f * width(); }
    /// False when there are no lines.
    bool playDialog(const GameManager::Dialog& lines, GameManager::DialogLocation location, int level);
    /// The story that is playing, whether this screen or a popup began it; null when there is none.
    DialogLayer* dialogLayer() const;
    bool offerBerryQuest(int level);
    void showBerryQuest();
    void onBackKey();

    void beginEntrance(bool showIntro);
    /// Goes on with the sequence, unless this screen is gone by then.
    Callback continuation();
    // Each of these answers whether it showed something that will continue the sequence.
    bool showRequestedPopup();
    bool playPostLevelDialog();
    bool deliverGoldHeart();
    bool showAnnouncement();
    bool showCharacterUpgrade();
    bool checkNewVersionPopups();
    bool showLaterStep();
    bool showRewards();

    // The unlocking of a level (MenuLayerUnlock.cpp)
    bool unlockLatestLevel();
    void deliverChestGift(Vec2 chestCenter, Size chestSize);
    void moveOntoUnlockedLevel();
    void flyGift(Sprite* icon, bool withGem, Vec2 chestCenter, Size chestSize);
    void finishUnlock();

    // Buttons (MenuLayerButtons.cpp)
    struct RightButtons {
        MenuItem* shirts = nullptr;
        MenuItem* hearts = nullptr;
        MenuItem* collection = nullptr;
    };
    void addButtons();
    /// Settings, navigation and mail, from the bottom up.
    std::array<MenuItem*, 3> makeLeftButtons();
    /// The T-shirts are null where they are not sold.
    RightButtons makeRightButtons();
    void startEventTimerCheck(const std::vector<EventIcon*>& icons);
    void showCollection(Callback onClose);

    SpritesheetGroups sheets_{
        "Menu Sprites",           kCommonSprites,       kPopupSprites,     "Character Collection Sprites",
        "Map Navigation Sprites", "FB Friends Sprites", "Settings Sprites"};
    GoldHeartsButton* goldHeartsButton = nullptr;
    /// Null where the T-shirts are not sold.
    RuderShirtsButton* shirtsButton = nullptr;
    RefPtr<MenuItem> berryQuestItem;
    Node* entranceBlocker = nullptr;
    bool berryQuestOffered = false;
    /// From the start of an unlock until its gift has been taken.
    bool entranceBusy = false;

    // What the entrance sequence has yet to do, in its order.
    std::string openOnEntry;
    bool postLevelDialogPending = false;
    int goldHeartLevel = 0;
    bool firstPassDone = false;
    int upgradedCharacter = -1;
    int upgradeGain = 0;
    bool facebookReminderPending = false;
    bool unlockPending = false;
    GameManager::RewardContent chestReward;
    bool showInterstitial = false;
    int dailyRewardNumber = 0;
    int weeklyVIPGems = 0;
    bool refundNoticePending = false;
    bool openLatestLevel = false;
};

#pragma once

#include <vector>

#include "engine/Engine.h"
#include "screens/collection/CharacterCard.h"
#include "ui/GraphicsManager.h"

class ScrollLayer;

/// The popup with every character card: two slots for the active ones above a scrolling grid of the rest. A card
/// that is activated flies into a free slot, or waits while the player picks the one that it replaces.
class CharacterCollectionLayer : public Layer {
public:
    /// Whether a card is moving on the collection that is on screen.
    static inline bool isBusy = false;

    static CharacterCollectionLayer* create();
    bool init();
    ~CharacterCollectionLayer() override;

    /// Whether a collection is on screen, if only under another popup.
    static bool isOpen();
    static Node* getActivatingGuidePopUp();

    /// Null when the character's card is not shown.
    CharacterCard* cardOf(int index) const;
    void activateCharacter(int index);
    void replaceActivated(int index);
    void cancelActivating();

protected:
    void onEnter() override;
    void onExit() override;

private:
    using Cards = std::vector<RefPtr<CharacterCard>>;

    static constexpr int kExtraCards = 3;
    enum ZOrder { kZGridCard = 1, kZBlocker = 4, kZSlot, kZActiveCard, kZFlyingCard };

    // Layout (CharacterCollectionLayer.cpp)

    void cleanActiveList() const;
    void addFrame();
    void addActiveArea();
    void addGrid();
    void createCards();
    void placeCards();
    void followEventCardExpiry();
    void playPendingUnlock();
    Size gridSize() const;
    Vec2 gridPlace(int place) const;
    Vec2 slotPlace(int slot) const;
    Vec2 bannerPlace() const;

    // Touches (CharacterCollectionLayerTouches.cpp)

    void addEventListener();
    void addEventListenerAboveScroll();
    void addEventListenerBelowScroll();
    void addBlocker(float blockerWidth, float bottom, std::function<void(const Touch&)> onTap);
    void onGridTap(const Touch& touch);
    void onActiveAreaTap(const Touch& touch);
    static CharacterCard* cardAt(const Cards& cards, Vec2 world);

    // Moving cards (CharacterCollectionLayerActivation.cpp)

    void setBusy(bool value);
    /// Busy from now on, until `done` has run.
    void stayBusy(float seconds, Callback done = {});
    void flyIntoFreeSlot();
    void offerReplacement();
    void addReplaceMessages();
    void endReplaceOffer(float fadeSeconds);
    void flyPendingCard(Vec2 target, float runUp);
    void returnToGrid(CharacterCard* card);
    void storeActiveCards() const;
    void fadeGrid(float wait, float seconds, int opacity);
    void resetNonActivatedCardPosition(float seconds);

    static inline WeakPtr<CharacterCollectionLayer> latest;

    SpritesheetGroups sheets_{"Character Collection Sprites", kCommonSprites, kPopupSprites};
    int columns = 2;
    Size cardSize;
    float gap = 0;
    /// The room above the grid's first row.
    float gridTop = 0;
    bool eventCardHeld = false;
    bool busy = false;

    Node* popupFrame = nullptr;
    MenuItem* closeButton = nullptr;
    ScrollLayer* scrollView = nullptr;
    Node* gridNode = nullptr;
    Sprite* collectionBanner = nullptr;
    std::vector<Sprite*> slotSprites;
    std::vector<RefPtr<Label>> replaceMessages;

    Cards allCards;
    /// In the order of the slots.
    Cards activeCards;
    Cards gridCards;
    /// The card on its way into a slot.
    CharacterCard* pendingCard = nullptr;
};

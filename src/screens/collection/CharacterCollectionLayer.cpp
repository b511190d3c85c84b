/*
 * Builds the collection popup and works out where its cards belong. init() first settles which
 * characters count as active, then makes the cards and splits them into active and grid cards, and
 * only then lays out slots and grid, since the grid's height follows from the number of its cards.
 * Cards are direct children of the popup frame while active and of the scrolling grid node
 * otherwise, and other steps read the parent to tell which. When the popup comes on screen, a
 * pending unlock is played once on a card in the grid.
 */
#include "screens/collection/CharacterCollectionLayer.h"

#include "model/GameManager.h"
#include "popups/PopupParts.h"
#include "screens/ScreenParts.h"
#include "screens/collection/CollectionParts.h"
#include "ui/widgets/ScrollLayer.h"

namespace {

constexpr int kEventCard = GameManager::kPumpkingCard;
constexpr int kNoCharacter = -1;
/// The part of the popup's height that the grid takes.
constexpr float kGridShare = 0.57f;
constexpr int kSlotHintOpacity = 152;

// Both the list entry and the time have to go, since an active character is one with a running
// countdown.
void deactivateEventCard() {
    std::vector<int> active = game()->getActivatedCharacters();
    std::erase(active, kEventCard);
    game()->setActivatedCharacters(active);
    game()->setCharacterRewardLastAwardedTime(kEventCard, 0);
}

}  // namespace

CharacterCollectionLayer* CharacterCollectionLayer::create() {
    return makeAndInit<CharacterCollectionLayer>();
}

// The weak pointer covers a collection that is already destroyed, and isRunning() one that was
// made but is not on screen.
bool CharacterCollectionLayer::isOpen() {
    return latest && latest->isRunning();
}

bool CharacterCollectionLayer::init() {
    latest = this;
    // Read once and kept, so the cards and the destructor go by the same answer for as long as the
    // popup lives.
    eventCardHeld = game()->getPumpkingCardUnlockedTime() != 0;
    cleanActiveList();

    cardSize = CharacterCard::cardSize();
    gap = 0.05f * cardSize.width;
    gridTop = 2 * frameSize("UI_popup_frame_edge_ref").height + 0.12f * cardSize.height;
    // 3.6 card widths is the width of the frame with three columns: 3 cards plus 12 gaps of 0.05.
    // A screen that is not wider than that gets two columns, which take 2.5 card widths.
    columns = 3.6f * cardSize.width < visibleSize().width / director().contentScaleFactor() ? 3 : 2;

    addFrame();
    if (!popupFrame) return false;
    // The order matters from here: gridSize() counts `gridCards`, and placeCards() needs both the
    // slot sprites and the sized grid node.
    createCards();
    addActiveArea();
    addGrid();
    addEventListener();
    addEventListenerAboveScroll();
    addEventListenerBelowScroll();
    placeCards();
    followEventCardExpiry();
    return true;
}

CharacterCollectionLayer::~CharacterCollectionLayer() {
    if (!eventCardHeld) deactivateEventCard();
}

/// The unlock is the player's to see, so it waits for a collection that comes on screen. One that never does, as when
/// it is asked for on a screen that is already leaving, neither takes it away nor stays busy.
void CharacterCollectionLayer::onEnter() {
    playPendingUnlock();
}

void CharacterCollectionLayer::onExit() {
    // Only the collection that set the shared flag clears it, so one that leaves while idle does
    // not release another that is still moving a card.
    if (busy) isBusy = false;
}

/// An active character has a running countdown, and the event card has been won and shown.
void CharacterCollectionLayer::cleanActiveList() const {
    // An event card whose unlock is still to be shown must lie in the grid, because
    // playPendingUnlock() passes over cards in a slot.
    if (!eventCardHeld || game()->getCharacterNeedsUnlockAnimation() == kEventCard) deactivateEventCard();

    // Read after the event card was dropped, so that its time is already 0 here.
    const std::vector<long> times = game()->getCharacterRewardLastAwardedTime();
    std::vector<int> active = game()->getActivatedCharacters();
    // The range is tested before `times[index]` is read, so a stored index outside the characters
    // is dropped without being looked up.
    std::erase_if(active,
                  [&](int index) { return index < 0 || index >= game()->getCharacterCount() || times[index] == 0; });
    game()->setActivatedCharacters(active);
}

void CharacterCollectionLayer::addFrame() {
    const Size size{columns * cardSize.width + (2 * columns + 6) * gap, 6 * gap + 2.7f * cardSize.height};
    popupFrame = CommonUIElements::backgroundWithBorder({.title = _x("Characters", "Character Collection Popup Title"),
                                                         .size = size,
                                                         .zOrder = 1,
                                                         .stripes = false,
                                                         .topColor = kCollectionPaper,
                                                         .bottomColor = "e3d389",
                                                         .mode = PopupFrameOptions::kSplitMode});
    if (!popupFrame) return;
    wrapPopupFrame(this, popupFrame);
    closeButton = static_cast<MenuItem*>(popupFrame->childByName("menu")->childByName("close"));
}

void CharacterCollectionLayer::createCards() {
    for (int index = 0; index < game()->getCharacterCount() + kExtraCards; ++index) {
        // Without the event card, positions in `allCards` no longer equal the character indices,
        // so cards have to be looked up with cardOf().
        if (index == kEventCard && !eventCardHeld) continue;
        allCards.push_back(make<CharacterCard>(index));
        allCards.back()->collection = this;
    }
    gridCards = allCards;
    for (const int index : game()->getActivatedCharacters()) {
        // A card becomes active only if it could be taken out of the grid, which skips repeated
        // indices and those without a card. The stored order becomes the order of the slots.
        if (std::erase(gridCards, RefPtr(cardOf(index))) > 0) activeCards.push_back(cardOf(index));
    }
}

CharacterCard* CharacterCollectionLayer::cardOf(int index) const {
    const auto card = std::ranges::find(allCards, index, [](const CharacterCard* each) { return each->index; });
    return card == allCards.end() ? nullptr : card->get();
}

void CharacterCollectionLayer::addActiveArea() {
    const Node* banner = popupFrame->add(Sprite::fromFrame("collection_banner_active"), at(0.5f, 1) - Vec2{0, gap});
    // The slots lie left and right of the middle, 1.15 card widths apart, which is also the
    // distance between two columns of the grid.
    for (const float side : {-0.5f, 0.5f}) {
        auto* slot = Sprite::fromFrame("collection_cardslot");
        const Vec2 place{width() / 2 + side * (cardSize.width + 3 * gap),
                         bottomOf(banner) - 2 * gap - slot->height() / 2};
        slotSprites.push_back(popupFrame->add(slot, place, kZSlot));

        const std::string hint = _x("Activate a character\ncard to get rewards.", "Character Collection Popup");
        slot->add(CommonUIElements::bodyLabel(hint, 0.025f * height()), slot->at(0.5f, 0.135f))
            ->setOpacity(kSlotHintOpacity);
    }
}

void CharacterCollectionLayer::addGrid() {
    scrollView = ScrollLayer::create({width(), kGridShare * height()}, ScrollLayer::MoveDirection::Vertical);
    scrollView->clippingEnabled = true;
    popupFrame->add(scrollView, at(0.5f, kGridShare), kAnchorTop);

    gridNode = Node::create();
    gridNode->setSize(gridSize());
    // This puts the grid's top at the top of the window: with a window of 500 and a grid of 800, y
    // is -300.
    gridNode->setPosition(width() / 2, scrollView->height() - gridNode->height());
    scrollView->setMovingNode(gridNode);
    collectionBanner = gridNode->add(Sprite::fromFrame("collection_banner_collection"), bannerPlace());
}

void CharacterCollectionLayer::placeCards() {
    for (int slot = 0; slot < std::ssize(activeCards); ++slot) {
        popupFrame->add(activeCards[slot]->cardSprite.get(), slotPlace(slot), kZActiveCard);
    }
    for (int place = 0; place < std::ssize(gridCards); ++place) {
        gridNode->add(gridCards[place]->cardSprite.get(), gridPlace(place), kZGridCard);
    }
    // For a grid card this is the place it glides back to when its activation is cancelled.
    for (CharacterCard* card : allCards) card->homePosition = card->cardSprite->position();
}

void CharacterCollectionLayer::followEventCardExpiry() {
    const CharacterCard* card = cardOf(kEventCard);
    // The label exists only if the event card was made and shows its expiry, so both cases end
    // here quietly.
    auto* label = card ? static_cast<Label*>(card->cardSprite->childByName(CharacterCard::kTimeLabelName)) : nullptr;
    if (!label) return;
    followEventCardTime(this, "Pumpking expiring check",
                        [label](const auto& fields) { label->setText(fields[0] + ":" + fields[1] + ":" + fields[2]); });
}

void CharacterCollectionLayer::playPendingUnlock() {
    CharacterCard* card = cardOf(game()->getCharacterNeedsUnlockAnimation());
    // Cleared before the checks, so the request is used up even if the card cannot play it.
    game()->setCharacterNeedsUnlockAnimation(kNoCharacter);
    if (!card || card->isExtra() || card->cardSprite->parent() != gridNode) return;

    if (card->index >= columns) {
        // Moves the grid until the card is at 0.53 of the window's height. With a window of 500
        // and a card at y = 200, the grid goes to 65 and the card appears at 265.
        scrollView->scrollTo({width() / 2, 0.53f * scrollView->height() - card->cardSprite->y()}, 1);
    }
    card->animateUnlock(1);
    // The unlock waits 1 second, the time the scrolling takes, and then runs 27 beats of 1/12
    // second: 14 until the circle starts and 13 for the circle. That makes 3.25 seconds.
    stayBusy(3.25f);
}

// Places. The grid's own x = 0 is its middle.

Size CharacterCollectionLayer::gridSize() const {
    // Rounds up, so 7 cards in 3 columns take (7 + 2) / 3 = 3 rows.
    const int rows = (std::ssize(gridCards) + columns - 1) / columns;
    return {width() - 2 * gap, rows * (cardSize.height + 3 * gap) + gridTop};
}

Vec2 CharacterCollectionLayer::gridPlace(int place) const {
    // Counts from the middle: -1, 0, 1 with three columns and -0.5, 0.5 with two. Place 4 of three
    // columns is the middle of the second row. The height below is the grid node's present one, so
    // a new size must be set before places are asked for.
    const float column = place % columns - (columns - 1) / 2.0f;
    const int row = place / columns;
    return {column * (cardSize.width + 3 * gap),
            gridNode->height() - gridTop - cardSize.height / 2 - row * (cardSize.height + 3 * gap)};
}

Vec2 CharacterCollectionLayer::slotPlace(int slot) const {
    // The remainder keeps the lookup within the slot sprites, whatever number of active cards was
    // stored.
    return slotSprites[slot % slotSprites.size()]->position() + cardSize.at(0, 0.04f);
}

Vec2 CharacterCollectionLayer::bannerPlace() const {
    return {0, gridNode->height() - 0.16f * cardSize.height};
}

// Everything is measured by the picture: it is centred 0.6 of its height down, the text 1.3 and
// the button 1.7, in a frame of 2 heights.
Node* CharacterCollectionLayer::getActivatingGuidePopUp() {
    PopupBuilder popup;
    auto* picture = Sprite::fromFrame("collection_activeillustration");
    popup.add(picture, picture->at(0, -0.6f));
    popup.addText(_x("Press \"Activate\" on an unlocked\ncharacter to place it here!", "Character Activation Popup"),
                  0.12f * picture->height(), picture->at(0, -1.3f));
    const std::string ok = _x("OK", "Character Activation Popup, Click to Dismiss the Popup");
    popup.addButton(CommonUIElements::button(kButtonMedium, ok, dismissPopup), picture->at(0, -1.7f));
    return popup.buildFrame({.title = _x("Active Area", "Character Activation Popup Title"),
                             .size = {1.6f * picture->width(), 2 * picture->height()},
                             .zOrder = 1,
                             .stripes = false,
                             .topColor = kCollectionPaper});
}

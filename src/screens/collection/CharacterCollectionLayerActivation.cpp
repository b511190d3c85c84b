// How cards move into the slots and out of them.

#include "model/GameManager.h"
#include "platform/stats/StatsManager.h"
#include "popups/PopupParts.h"
#include "screens/ScreenParts.h"
#include "screens/collection/CharacterCollectionLayer.h"
#include "ui/widgets/ScrollLayer.h"

namespace {

/// The step that a card's flight is timed in, and the one of the offer to replace a card.
constexpr float kFlightBeat = 1.0f / 14;
constexpr float kOfferBeat = 1.0f / 12;
// As many beats as a button's pop takes, so the gap in the grid starts to close just when the
// timer button appears.
constexpr int kLandedBeats = 17;
constexpr int kRearrangeBeats = 4;
// 21 beats of 1/14 second, or 1.5 seconds.
constexpr float kFlightSeconds = (kLandedBeats + kRearrangeBeats) * kFlightBeat;
// Covers the 2 + 7 + 2 beats of glide(), so the collection stays busy until the card has arrived.
constexpr float kOfferSeconds = 11 * kOfferBeat;
constexpr int kWobbleTag = 1;

/// A card breathes through two scales while it glides to a place in the grid.
Action* glide(Vec2 place, float firstScale, float secondScale) {
    return together(
        sequence(scaleTo(2 * kOfferBeat, firstScale), scaleTo(7 * kOfferBeat, secondScale), scaleTo(2 * kOfferBeat, 1)),
        sequence(delay(4 * kOfferBeat), moveTo(5 * kOfferBeat, place)));
}

// The last turn ends at 0 degrees, so the rounds join smoothly. It runs until it is stopped by
// kWobbleTag.
Action* wobble() {
    ActionList turns;
    for (const float degrees : {-0.5f, 0.0f, 0.5f, 0.0f}) turns.push_back(rotateTo(kOfferBeat / 2, degrees));
    return forever(sequence(turns));
}

}  // namespace

void CharacterCollectionLayer::setBusy(bool value) {
    busy = isBusy = value;
    closeButton->setEnabled(!busy);
    scrollView->locked = busy;
    for (CharacterCard* card : allCards) {
        // While a replacement is on offer the other grid cards are invisible, so their buttons
        // stay off even when the collection is no longer busy.
        const bool fadedOut = pendingCard && card != pendingCard && card->cardSprite->parent() == gridNode;
        if (!card->isExtra()) card->buttonMenu->setEnabled(!busy && !fadedOut);
    }
}

/// On a schedule, since a popup that is stacked on this one stops its actions.
void CharacterCollectionLayer::stayBusy(float seconds, Callback done) {
    setBusy(true);
    scheduleOnce("End of the card animation", seconds, [this, done = std::move(done)] {
        // `done` comes first because it may clear `pendingCard`, and setBusy() reads that to
        // decide which buttons come back.
        runIfSet(done);
        setBusy(false);
    });
}

void CharacterCollectionLayer::activateCharacter(int index) {
    // `pendingCard` outlasts `busy` while the player chooses a card to replace, so both are needed
    // to keep a second activation out.
    if (busy || pendingCard) return;
    pendingCard = cardOf(index);
    if (!pendingCard) return;
    std::ssize(activeCards) == GameManager::kMaxActiveCharacters ? offerReplacement() : flyIntoFreeSlot();
}

void CharacterCollectionLayer::flyIntoFreeSlot() {
    // The number of active cards is the index of the next free slot, so the place must be asked
    // for before the card joins the list.
    flyPendingCard(slotPlace(std::ssize(activeCards)), 0.05f);
    activeCards.push_back(pendingCard);
    storeActiveCards();
    scheduleOnce("Close the gap in the grid", kLandedBeats * kFlightBeat,
                 [this] { resetNonActivatedCardPosition(kRearrangeBeats * kFlightBeat); });
}

/// Takes the card out of the grid. It backs away by `runUp` of the distance, flies to the slot and starts to count.
void CharacterCollectionLayer::flyPendingCard(Vec2 target, float runUp) {
    StatsManager::getInstance()->logCollectionsCardUse(game()->getCharacterName(pendingCard->index));
    std::erase(gridCards, RefPtr(pendingCard));

    Sprite* sprite = pendingCard->cardSprite;
    // The scroll view starts at the frame's bottom left corner, so adding the grid node's position
    // is enough to turn a place in the grid into one in the frame.
    const Vec2 start = sprite->position() + gridNode->position();
    popupFrame->add(sprite, start, kZFlyingCard);
    // The negative fraction lies behind the start: from x = 100 to 300 with a `runUp` of 0.05, the
    // card first backs away to 90.
    sprite->run(together(
        sequence(moveTo(3 * kFlightBeat, lerp(start, target, -runUp)), moveTo(5 * kFlightBeat, target)),
        sequence(scaleTo(4 * kFlightBeat, 1.05f), scaleTo(6 * kFlightBeat, 0.99f), scaleTo(2 * kFlightBeat, 1))));
    pendingCard->activateWithPop(kFlightBeat);
    // The card stays pending and above the others for the whole flight, and then drops to the
    // level of the active cards.
    stayBusy(kFlightSeconds, [this] { std::exchange(pendingCard, nullptr)->cardSprite->setZOrder(kZActiveCard); });
}

void CharacterCollectionLayer::storeActiveCards() const {
    std::vector<int> indices;
    // The order is that of the slots, and createCards() fills the slots from it next time.
    for (const CharacterCard* card : activeCards) indices.push_back(card->index);
    game()->setActivatedCharacters(indices);
}

// With both slots taken.

void CharacterCollectionLayer::offerReplacement() {
    addReplaceMessages();
    // The card is still a child of the grid, so the grid's y is taken off to reach 0.35 of the
    // frame's height. With a height of 1000 and the grid at -300, the target is 650.
    pendingCard->cardSprite->run(glide({0, 0.35f * height() - gridNode->y()}, 1.05f, 0.99f));
    for (const CharacterCard* card : activeCards) card->cardSprite->run(wobble(), kWobbleTag);
    fadeGrid(2 * kOfferBeat, 4 * kOfferBeat, 0);
    stayBusy(kOfferSeconds);
}

void CharacterCollectionLayer::addReplaceMessages() {
    const auto addMessage = [this](const std::string& text, float size, float y) {
        Label* label = popupFrame->add(CommonUIElements::bodyLabel(text, size * height()), at(0.5f, y));
        label->setOpacity(0);
        label->run(sequence(delay(8 * kOfferBeat), fadeIn(7 * kOfferBeat)));
        replaceMessages.push_back(label);
    };
    const std::string message = _x("Only two cards can be active at a time!\nTo activate %s1, you must replace a card.",
                                   "%s1 is character name");
    addMessage(I18nUtils::formatMatch(message, game()->getCharacterName(pendingCard->index)), 0.03f, 0.1f);
    addMessage(_x("(Any timer progress on a replaced card will be lost)", "Character Collection Popup"), 0.025f, 0.05f);
}

void CharacterCollectionLayer::endReplaceOffer(float fadeSeconds) {
    for (const CharacterCard* card : activeCards) {
        card->cardSprite->stopActions(kWobbleTag);
        // The wobble can be stopped in mid-turn, so the card is set upright by hand.
        card->cardSprite->setRotation(0);
    }
    // The member is emptied at once, so a later offer starts afresh while these labels fade and
    // remove themselves.
    for (Label* label : std::exchange(replaceMessages, {})) {
        // The messages fade in until beat 15, but the player may choose from beat 11 on. Without
        // this stop, fading in and fading out would run together.
        label->stopAllActions();
        label->run(sequence(fadeOut(fadeSeconds), removeSelf()));
    }
}

void CharacterCollectionLayer::replaceActivated(int index) {
    CharacterCard* replaced = cardOf(index);
    const auto slot = std::ranges::find(activeCards, RefPtr(replaced));
    // An index without a card gives a null that is not in the list, so it ends here like a card
    // that is not active.
    if (busy || !pendingCard || slot == activeCards.end()) return;

    // Must come before the slot is overwritten, since it stops the wobble only of cards still in
    // `activeCards`.
    endReplaceOffer(0.5f);
    *slot = pendingCard;
    storeActiveCards();
    game()->setCharacterRewardLastAwardedTime(index, 0);

    const Vec2 from = replaced->cardSprite->position();
    flyPendingCard(from, 0.1f);
    // Read after flyPendingCard(), which has moved the card into the frame, so `from` and `to` are
    // in the same coordinates.
    const Vec2 to = pendingCard->cardSprite->position();
    Action* way = sequence(moveTo(3 * kFlightBeat, lerp(from, to, -0.1f)),
                           moveTo(5 * kFlightBeat, lerp(from, to, 0.9f)), moveTo(5 * kFlightBeat, to));
    // The card is invisible from beat 12 and reaches the other's old place at beat 13, where
    // returnToGrid() can change its parent unseen.
    replaced->cardSprite->run(sequence(together(way, sequence(delay(9 * kFlightBeat), fadeOut(3 * kFlightBeat))),
                                       call([this, replaced] { returnToGrid(replaced); })));
}

void CharacterCollectionLayer::returnToGrid(CharacterCard* card) {
    card->addActivateButton(true);
    gridNode->addChild(card->cardSprite, kZGridCard);
    // Keeps the grid sorted by index: card 3 goes before 4 among 1, 4 and 6, and a card with the
    // highest index goes to the end.
    gridCards.insert(std::ranges::find_if(gridCards, [card](const auto& other) { return other->index > card->index; }),
                     card);
    resetNonActivatedCardPosition(0);
    // The returned card is faded out too, so it must already be in `gridCards` to appear with the
    // rest.
    fadeGrid(0, kRearrangeBeats * kFlightBeat, kOpaque);
}

void CharacterCollectionLayer::cancelActivating() {
    if (busy || !pendingCard) return;
    endReplaceOffer(7 * kOfferBeat);
    // 7 + 4 beats end together with the glide and the busy time.
    fadeGrid(7 * kOfferBeat, 4 * kOfferBeat, kOpaque);
    pendingCard->cardSprite->run(glide(pendingCard->homePosition, 0.99f, 1.05f));
    // `pendingCard` is cleared only at the end, since fadeGrid() and setBusy() treat it as the one
    // grid card that was not faded out.
    stayBusy(kOfferSeconds, [this] { pendingCard = nullptr; });
}

// The rest of the grid.

void CharacterCollectionLayer::fadeGrid(float wait, float seconds, int opacity) {
    collectionBanner->run(sequence(delay(wait), fadeTo(seconds, opacity)));
    for (const CharacterCard* card : gridCards) {
        if (card != pendingCard) card->cardSprite->run(sequence(delay(wait), fadeTo(seconds, opacity)));
    }
}

void CharacterCollectionLayer::resetNonActivatedCardPosition(float seconds) {
    // The grid is measured from its bottom, but its top is what must stay put.
    const float shrinkage = std::max(gridNode->height() - gridSize().height, 0.0f);
    gridNode->setSize(gridSize());
    // If the height drops from 900 to 700, the grid moves up by 200, so a top at -300 + 900 = 600
    // stays at -100 + 700 = 600.
    gridNode->setY(gridNode->y() + shrinkage);
    collectionBanner->setPosition(bannerPlace());

    for (int place = 0; place < std::ssize(gridCards); ++place) {
        CharacterCard* card = gridCards[place];
        card->homePosition = gridPlace(place);
        // Undoes the grid's shift for the card, so it starts its move from where it was seen. The
        // new place above already counts from the new height.
        card->cardSprite->setY(card->cardSprite->y() - shrinkage);
        card->cardSprite->run(moveTo(seconds, card->homePosition));
    }
}

// Taps on the cards themselves; their buttons look after their own.

#include "screens/collection/CharacterCollectionLayer.h"
#include "ui/PopupManager.h"
#include "ui/widgets/ScrollLayer.h"

// Answers the first card in the list's order that contains the point, or null when the point hits
// none. The pointer is borrowed, the list keeps the card.
CharacterCard* CharacterCollectionLayer::cardAt(const Cards& cards, Vec2 world) {
    const auto card = std::ranges::find_if(cards, [world](const CharacterCard* each) { return each->contains(world); });
    return card == cards.end() ? nullptr : card->get();
}

/// Listens behind the grid's buttons, and lets the scroll view hear the touch as well.
void CharacterCollectionLayer::addEventListener() {
    gridNode->add(Node::create(), {})
        ->setTouchListener(
            {.began = [this](const Touch& touch) { return !busy && scrollView->worldBox().contains(touch.location); },
             .ended = [this](const Touch& touch) { onGridTap(touch); },
             .swallows = false});
}

/// Cards that are scrolled out of view lie above and below the grid. A blocker keeps touches from their buttons.
void CharacterCollectionLayer::addBlocker(float blockerWidth, float bottom, std::function<void(const Touch&)> onTap) {
    Node* blocker = popupFrame->add(Node::create(), {width() / 2, bottom}, kAnchorBottom, kZBlocker);
    // As tall as the visible screen, so it covers whatever has scrolled past that edge of the
    // grid.
    blocker->setSize({blockerWidth, visibleSize().height});
    blocker->setTouchListener(
        {.began = [blocker](const Touch& touch) { return blocker->worldBox().contains(touch.location); },
         .ended = std::move(onTap)});
}

void CharacterCollectionLayer::addEventListenerAboveScroll() {
    // Taps up here are not just held back. They go to the active cards, which lie in this area.
    addBlocker(scrollView->width() - 6 * gap, scrollView->height(),
               [this](const Touch& touch) { onActiveAreaTap(touch); });
}

void CharacterCollectionLayer::addEventListenerBelowScroll() {
    // Its bottom lies one screen height below the frame's lower edge, so its top meets that edge.
    // Without a handler it merely holds touches back.
    addBlocker(scrollView->width(), -visibleSize().height, {});
}

void CharacterCollectionLayer::onGridTap(const Touch& touch) {
    const CharacterCard* card = cardAt(gridCards, touch.location);
    // A touch must end on the card it began on. Two misses compare equal as null, so a tap between
    // cards gets through and can still call off the activating below.
    if (busy || !scrollView->worldBox().contains(touch.location) || card != cardAt(gridCards, touch.startLocation))
        return;

    if (pendingCard) {
        pendingCard->contains(touch.location) ? pendingCard->showInformation() : cancelActivating();
    } else if (card && !card->isExtra() &&
               std::abs(touch.location.y - touch.startLocation.y) < 0.05f * cardSize.height) {
        // A drag of the list is no tap: with cards 200 high, the finger may move less than 10 up
        // or down.
        card->showInformation();
    }
}

void CharacterCollectionLayer::onActiveAreaTap(const Touch& touch) {
    const CharacterCard* card = cardAt(activeCards, touch.location);
    if (busy || card != cardAt(activeCards, touch.startLocation)) return;

    // While a card waits to be activated, a tap on an active one names the card to replace.
    if (card) return pendingCard ? replaceActivated(card->index) : card->showInformation();
    // Active cards fill the slots from the front, so with two of them the search for an empty slot
    // starts at slot 2.
    for (std::size_t slot = activeCards.size(); slot < slotSprites.size(); ++slot) {
        if (!slotSprites[slot]->worldBox().contains(touch.location)) continue;
        PopupManager::getInstance()->showPopup(getActivatingGuidePopUp(), {.stackOnTop = true});
    }
}

// Character cards: unlocked, activated, collected and replaced.

#include "journeys/JourneyTest.h"
#include "popups/CommonPopups.h"
#include "screens/collection/CharacterCollectionLayer.h"
#include "screens/collection/CharacterInformationLayer.h"
#include "support/FeatureSetup.h"

using testing::ElementsAre;

class CollectionTest : public JourneyTest {
protected:
    static constexpr int kGemCharacter = 2;

    void openCollection() {
        waitForEntrance(*this);
        tapFrame("collection_mapicon_base");
        waitForPopup("Characters");
    }
    // One level beyond the fourth character's place on the map makes cards 0 to 3 available. The
    // active ones are set before the map opens, so that the collection is built with them.
    void openWithFourCharacters(std::initializer_list<int> active) {
        becomePlayerAtLevel(game->getCharacterMapLevel(3) + 1);
        activateCharacters(active);
        openMap(*this);
        openCollection();
    }

    // Looked up afresh on each call, so that no test holds on to a card of a collection that has
    // been closed. It needs an open collection.
    static Node* card(int index) { return findNode<CharacterCollectionLayer>()->cardOf(index)->cardSprite; }
    // Waits for the collection to be idle as well as for the caption, since the button may be
    // visible while an animation still runs. The time afterwards lets the effect of the tap play
    // out.
    void press(const std::string& caption, int index) {
        waitFor([&] { return !CharacterCollectionLayer::isBusy && showsText(caption, card(index)); });
        tap(findLabel(caption, card(index)));
        advance(2);
    }
    void closeCollection() {
        tap(findByName("close", popups->currentPopup()));
        waitFor([] { return !findNode<CharacterCollectionLayer>(); }, 1);
    }
};

TEST_F(CollectionTest, ACardIsUnlockedActivatedCollectedAndReplaced) {
    openMapAtLevel(game->getCharacterMapLevel(0));
    waitForEntrance(*this);
    openLevelFromMap(game->getLatestLevel());
    winAndReturnToMap();
    choose("Go to Characters");
    waitForNode<CharacterCollectionLayer>();
    EXPECT_TRUE(findByFrame("collection_lock", card(0)));
    press("ACTIVATE", 0);
    EXPECT_THAT(game->getActivatedCharacters(), ElementsAre(0));

    Belongings expected = belongings();
    // Stops about 10 seconds short of the countdown's end, so COLLECT must not be offered yet. The
    // press() below then waits out what is left.
    skipTime(game->getCharacterCooldown(0, 1) - 10);
    advance(1);
    EXPECT_FALSE(showsText("COLLECT"));
    press("COLLECT", 0);
    choose("OK");
    advance(1);
    expected.boosters[Booster::Stripes] += game->getCharacterPrizeCount(0, 0);
    EXPECT_EQ(belongings(), expected);
    EXPECT_FALSE(showsText("COLLECT"));
    closeCollection();
    backThroughAllNews();

    becomePlayerAtLevel(game->getCharacterMapLevel(kGemCharacter) + 1);
    openCollection();
    press("ACTIVATE", 1);
    // Two cards are active already, so this only asks which one to replace. The list stays 0, 1
    // until card 0 is tapped, and the new card then takes that card's position: 2, 1.
    press("ACTIVATE", kGemCharacter);
    EXPECT_THAT(game->getActivatedCharacters(), ElementsAre(0, 1));
    tap(card(0));
    advance(2);
    EXPECT_THAT(game->getActivatedCharacters(), ElementsAre(kGemCharacter, 1));
    // A replaced card loses its countdown, so activating it again cannot pay for time spent
    // outside the active pair.
    EXPECT_EQ(game->getCharacterRewardLastAwardedTime()[0], 0);
    EXPECT_TRUE(showsText("ACTIVATE", card(0)));

    skipTime(game->getCharacterCooldown(kGemCharacter, 1) + 5);
    press("COLLECT", kGemCharacter);
    expected.gems += game->getCharacterPrizeCount(kGemCharacter, 0);
    EXPECT_EQ(belongings(), expected);
}

TEST_F(CollectionTest, APopupStackedInMidFlightLeavesItUsable) {
    openWithFourCharacters({});
    // Tapped directly and not through press(), which would let the animation finish before the
    // popup arrives.
    tap(findLabel("ACTIVATE", card(0)));
    ASSERT_TRUE(CharacterCollectionLayer::isBusy);
    CommonPopups::showIAPFailed();
    choose("OK");
    advance(1);

    press("ACTIVATE", 1);
    // The activation that the popup interrupted has been completed too, not dropped.
    EXPECT_THAT(game->getActivatedCharacters(), ElementsAre(0, 1));
    closeCollection();
}

TEST_F(CollectionTest, ItsBusyStateEndsWithIt) {
    openWithFourCharacters({});
    tap(findLabel("ACTIVATE", card(0)));
    CommonPopups::showSyncFailed();
    advance(0.7f);
    // The flag is static and so outlives the layer. If it stayed set, the next collection would
    // seem busy from the start.
    EXPECT_FALSE(CharacterCollectionLayer::isBusy);
}

TEST_F(CollectionTest, ATapOnAFadedCardsButtonOnlyCancelsTheReplacement) {
    openWithFourCharacters({0, 1});
    const Node* collection = popups->currentPopup();
    // Card 3 is faded while a replacement is being chosen. Both of its buttons are tried, because
    // either could act on the tap instead of just ending the choice.
    for (const char* button : {"collection_activate", "collection_infobutton"}) {
        press("ACTIVATE", 2);
        ASSERT_TRUE(showsText("Only two cards"));
        tap(findByFrame(button, card(3)));
        advance(2);
        // The same popup on top means that the tap did not open the card's information.
        EXPECT_EQ(popups->currentPopup(), collection);
        EXPECT_FALSE(showsText("Only two cards"));
        EXPECT_EQ(card(3)->opacity(), kOpaque);
    }
    EXPECT_THAT(game->getActivatedCharacters(), ElementsAre(0, 1));
}

TEST_F(CollectionTest, TapsExplainButDragsAndLinksOpenNothing) {
    openWithFourCharacters({0});
    const Node* collection = popups->currentPopup();
    // The collection is already open, so the link must not put a second one over it.
    game->deepLinkTo(GameManager::kLinkCharacterCollection);
    const Vec2 middle = card(1)->worldBox().center();
    // The drag begins on a card and ends 40 away, so it must not count as a tap that opens the
    // card.
    drag(middle, middle + Vec2{0, 40}, 1);
    EXPECT_EQ(popups->currentPopup(), collection);

    tap(findByFrame("collection_cardslot"));
    choose("OK");
    advance(1);
    tap(card(0));
    waitForPopup("Get at least two stars on levels 1-");
}

/// A link to the collection that comes as the map leaves opens none: the card's unlock waits for the collection that
/// the player does see, and nothing is left busy, which would keep the back key from the next map.
TEST_F(CollectionTest, OneAskedForAsTheMapLeavesKeepsTheUnlockForTheNextAndLeavesNothingBusy) {
    becomePlayerAtLevel(game->getCharacterMapLevel(0) + 1);
    openMap(*this);
    waitForEntrance(*this);
    // Unlocked on a popup that the player closed without going to the characters.
    game->setCharacterNeedsUnlockAnimation(0);

    game->gotoMap(false, false, false, "");
    // Long enough for the map to begin leaving and short enough that it has not been replaced,
    // which the assertion confirms.
    advance(0.1f);
    ASSERT_TRUE(LoadingLayer::screenIsLeaving);
    game->deepLinkTo(GameManager::kLinkCharacterCollection);
    waitForEntrance(*this);
    EXPECT_FALSE(popups->currentPopup());
    EXPECT_FALSE(CharacterCollectionLayer::isBusy);
    // The number of the waiting card is still there, so no unseen collection has used up its
    // unlock.
    EXPECT_EQ(game->getCharacterNeedsUnlockAnimation(), 0);

    openCollection();
    EXPECT_TRUE(CharacterCollectionLayer::isBusy) << "the card's unlock plays";
    // Opening the collection takes the waiting card, and -1 stands for none. The press() below
    // works only once the unlock has ended, since it waits for the busy flag to clear.
    EXPECT_EQ(game->getCharacterNeedsUnlockAnimation(), -1);
    press("ACTIVATE", 0);
    closeCollection();
}

TEST_F(CollectionTest, AnEventCardThatIsWonAgainStartsWithoutItsOldCountdown) {
    // A time left over from an earlier win. Creating the layer is enough to clear it to 0, without
    // any tap or passing time.
    game->setCharacterRewardLastAwardedTime(GameManager::kPumpkingCard, 1);
    game->setPumpkingCardUnlockedTime(currentTime());
    game->setCharacterNeedsUnlockAnimation(GameManager::kPumpkingCard);
    CharacterCollectionLayer::create();
    EXPECT_EQ(game->getCharacterRewardLastAwardedTime()[GameManager::kPumpkingCard], 0);
}

TEST_F(CollectionTest, AnUpgradeRestartsOnlyACountdownThatIsLongerThanTheNewOne) {
    activateCharacters({0});
    // After 60 seconds most of the old countdown is still to come, more than the upgraded one
    // would take, so it is restarted. With only 60 seconds left, a restart would make the player
    // wait longer, so the old start is kept.
    for (const long waited : {60L, game->getCharacterCooldown(0, 1) - 60}) {
        const long began = currentTime() - waited;
        game->setCharacterRewardLastAwardedTime(0, began);
        CharacterInformationLayer::create(0, 3, 2)->animateUpgrade(1, 3);
        EXPECT_EQ(game->getCharacterRewardLastAwardedTime()[0], waited == 60 ? currentTime() - 1 : began);
    }
}

// The timed events, from the map's icon to their prizes.

#include "journeys/JourneyTest.h"
#include "screens/collection/CharacterCollectionLayer.h"
#include "screens/collection/CharacterInformationLayer.h"
#include "screens/events/EventLayer.h"
#include "support/FeatureSetup.h"
#include "support/LevelSetup.h"

// Plays timed events by tapping through the map, the event's own map and its popups, then compares
// what the player owns with a snapshot taken beforehand. An event is announced before its icon or
// map is opened, and a level's board is replaced before PLAY, so a win or a loss is settled by the
// board and not by luck. Tests that are only about the end of an event have its earlier levels won
// in advance and start at the prize. The stage rules are checked at the end on GameEvent alone,
// without a launched game.
class EventsTest : public JourneyTest {
protected:
    void SetUp() override {
        JourneyTest::SetUp();
        becomePlayerAtLevel(51);
    }

    void enterFromMap(int event) {
        announceEvent(event);
        openMap(*this);
        waitForEntrance(*this);
        tapFrame(numberedName("event", event) + "_mapicon_title");
        waitForEventMap(*this);
    }

    // `level` counts from 1 and the markers from 0, so level 3 taps markers[2]. The popup that
    // follows the outcome is left to the caller: win goes on with NEXT, the losing test with TRY
    // AGAIN.
    void play(int level, const LevelData& board) {
        replaceLevel(level, board);
        tap(waitForEventMap(*this)->markers.at(level - 1));
        choose("PLAY");
        waitForLevel();
        bot.playLevel();
        advance(5);
    }
    void win(int level) {
        play(level, redPiecesLevel(3, 12));
        choose("NEXT");
    }

    /// Wins the card, closes its popup the given way and expects the map's entrance to show no second congratulation.
    void winCardAndClose(const Callback& close) {
        const auto congratulates = [this] { return dynamic_cast<CharacterInformationLayer*>(popups->currentPopup()); };
        // Event 2 is a straight run of five levels, so with 1 to 4 won beforehand, winning level 5
        // completes it and brings the card.
        winEventLevels(2, {1, 2, 3, 4});
        enterFromMap(2);
        win(5);
        waitFor([&] { return congratulates() != nullptr; });
        advance(2);
        close();

        const MenuLayer* map = waitForMap(*this);
        int again = 0;
        // The entrance may stop at popups, so whichever is up is closed every second until it is
        // over. The count comes before the back key, or a second congratulation would be gone
        // unnoticed.
        for (int second = 0; second < 60 && !map->isEntranceOver(); ++second) {
            advance(1);
            if (congratulates()) ++again;
            if (popups->currentPopup()) pressBackKey();
        }
        EXPECT_TRUE(map->isEntranceOver());
        EXPECT_EQ(again, 0);
        EXPECT_EQ(game->currentEvent, 0);
    }

    // Adds nine boosters, two each of Stripes and Bombs and one of the other five, to a copy, so
    // the caller's snapshot stays as it was.
    static Belongings withBoosterPrize(Belongings owned) {
        using enum Booster;
        for (const Booster type : {Stripes, Stripes, Bombs, Bombs, Shuffle, Hammer, Sword, Cat, Rainbow}) {
            ++owned.boosters[type];
        }
        return owned;
    }
};

TEST_F(EventsTest, WonOverOneBranchAndReplayedForGems) {
    game->setWallet(70, false);
    enterFromMap(1);
    Belongings expected = withBoosterPrize(belongings());
    win(1);
    win(3);
    // Winning level 1 opened both 2 and 3, and winning 3 closed 2, whose marker has index 1. Its
    // tap must open nothing, while level 4 can still be won.
    tap(waitForEventMap(*this)->markers[1]);
    EXPECT_FALSE(popups->currentPopup()) << "the other branch is closed";
    win(4);
    choose("CLAIM PRIZE");
    EXPECT_EQ(belongings(), expected);

    choose("REPLAY");
    advance(2);
    // The replay takes 50 of the 70 gems and leaves the boosters already claimed.
    expected.gems -= 50;
    EXPECT_EQ(waitForEventMap(*this)->currentStage, 1);
    EXPECT_TRUE(findByFrame("event01_booster04")) << "the prize is on offer again";
    EXPECT_EQ(belongings(), expected);
}

TEST_F(EventsTest, ALostLevelFailsTheEventWhichThenStartsOver) {
    enterFromMap(3);
    const Belongings before = belongings();
    win(1);
    // 900 pieces in a single move cannot be collected, so the level is lost for certain.
    play(2, redPiecesLevel(900, 1));
    choose("TRY AGAIN");
    advance(2);

    EXPECT_EQ(waitForEventMap(*this)->currentStage, 1);
    EXPECT_FALSE(game->getEventFailed(3));
    EXPECT_EQ(belongings(), before);
}

TEST_F(EventsTest, ThereIsNoLeavingWhileThePrizeFallsAndItIsPaidOnce) {
    const Belongings expected = withBoosterPrize(belongings());
    winEventLevels(4, {1, 2, 3, 4, 5});
    const EventLayer* map = openEventMap(*this, 4);
    // This stops while the prize is still falling. The assertion on `busy` makes sure of it, since
    // otherwise the two attempts to leave would prove nothing.
    advance(1.7f);
    tapFrame("event_backbutton");
    pressBackKey();
    ASSERT_TRUE(map->busy);
    EXPECT_EQ(game->currentEvent, 4);

    choose("CLAIM PRIZE");
    pressBackKey();
    EXPECT_EQ(game->currentEvent, 4) << "the offer of a replay is on its way";
    waitForPopup("REPLAY");
    pressBackKey();
    waitForMap(*this);
    // Coming back must offer the replay and not the prize again; the belongings then hold exactly
    // one prize.
    openEventMap(*this, 4);
    advance(4);
    EXPECT_TRUE(popupShows("REPLAY"));
    EXPECT_EQ(belongings(), expected);
}

TEST_F(EventsTest, NoKillPaysThePrizeTwiceOrMarksItUnpaid) {
    enum Disk { Untouched, PaidAndMarked, Torn };
    const Belongings before = belongings();
    const Belongings after = withBoosterPrize(before);
    winEventLevels(4, {1, 2, 3, 4, 5});
    const auto disk = seenAfterEachFlush<Disk>(
        [&] {
            openEventMap(*this, 4);
            waitForPopup("CLAIM PRIZE");
        },
        [&] {
            // Boosters without the mark, the mark without boosters, or only part of the prize all
            // end up as Torn: a kill at that flush would lose the prize or pay it again.
            const bool marked = game->getEventPrizeCollected(4);
            if (!marked && belongings() == before) return Untouched;
            return marked && belongings() == after ? PaidAndMarked : Torn;
        });
    EXPECT_THAT(disk, testing::Each(testing::Ne(Torn)));
    // Without this, a run that never paid at all would pass, as Untouched is allowed above.
    EXPECT_EQ(disk.back(), PaidAndMarked);
}

TEST_F(EventsTest, TheCardPrizeLeadsIntoTheCollection) {
    Belongings expected = belongings();
    expected.boosters[Booster::Pumpkin] += 2;
    winEventLevels(2, {1, 2, 3, 4});
    enterFromMap(2);
    win(5);
    choose("Go to Characters");

    const auto* collection = waitForNode<CharacterCollectionLayer>();
    advance(4);
    const CharacterCard* card = collection->cardOf(GameManager::kPumpkingCard);
    ASSERT_TRUE(card);
    EXPECT_TRUE(showsText("ACTIVATE", card->cardSprite));
    EXPECT_TRUE(showsText("06:23:59", card->cardSprite));
    EXPECT_EQ(game->currentEvent, 0);
    EXPECT_EQ(belongings(), expected);
}

TEST_F(EventsTest, TheCardIsCongratulatedOnceWhenItsPopupIsClosed) {
    winCardAndClose([this] { chooseFrame("UI_button_close"); });
}

TEST_F(EventsTest, TheCardIsCongratulatedOnceWhenItsPopupIsLeftByTheBackKey) {
    winCardAndClose([this] { pressBackKey(); });
}

TEST_F(EventsTest, TheCountdownDropsItsHoursAndRunsOut) {
    announceEvent(1);
    openEventMap(*this, 1);
    // Leaves one hour and five seconds, so the label shows 01:00:0x for a few seconds before it
    // falls below the hour.
    skipTime(game->getEventTime(1).end - currentTime() - kSecondsPerHour - 5);
    waitForText("01:00:0", 2);
    // The text must start with 59, because a label that kept its hours, such as 00:59:58, would
    // contain "59:5" too.
    waitFor([] { return findLabel("59:5") && findLabel("59:5")->text().starts_with("59"); }, 8);
    skipTime(kSecondsPerHour);
    waitForText("Time's up!", 2);
}

// A score of -1 stands for a level not won, and levels past the end of the list count the same. In
// event 3, {9, -1, 9} closes level 2 and opens 4; {9, 9, -1, 9} closes 3 and is won, and a fifth
// score turns `won` off again while levels and stage stay the same.
TEST(GameEventTest, StagesOpenOneAfterTheOtherAndABranchClosesItsTwin) {
    using enum GameEvent::LevelState;
    const struct {
        int event;
        std::vector<int> scores;
        GameEvent::Progress expected;
    } cases[] = {
        {1, {}, {{Playable, Locked, Locked, Locked}, 1, false}},
        {1, {9}, {{Done, Playable, Playable, Locked}, 2, false}},
        {3, {9, -1, 9}, {{Done, Locked, Done, Playable}, 3, false}},
        {3, {9, 9, -1, 9}, {{Done, Done, Locked, Done}, 2, true}},
        {3, {9, 9, -1, 9, 9}, {{Done, Done, Locked, Done}, 2, false}},
        {2, {9, 9, 9}, {{Done, Done, Done, Playable, Locked}, 4, false}},
    };
    for (const auto& [event, scores, expected] : cases) {
        SCOPED_TRACE(testing::PrintToString(scores));
        const GameEvent::Progress progress = GameEvent(GameEvent::typeOf(event)).progress(scores);
        EXPECT_EQ(progress.levels, expected.levels);
        EXPECT_EQ(progress.currentStage, expected.currentStage);
        EXPECT_EQ(progress.won, expected.won);
    }
}

/*
 * Checks the level screen around the board: goals, score, moves, words, boosters, tutorials and
 * the star bar. Some tests call the screen's own methods with pieces or counts made up for the
 * case, and others play through the bot or tap as a player would. Labels and animations lag behind
 * the values they show, so the tests let time pass or wait for a condition before they compare the
 * two.
 */
#include "model/data/StarMarks.h"
#include "play/level/LevelTest.h"
#include "play/level/hud/BerryJar.h"
#include "play/level/hud/ScoreProgressBar.h"
#include "popups/dialog/DialogLayer.h"

namespace {

using LevelScreen = LevelTest;
using Booster = BoosterManager::Type;
using Event = GridLayerDelegate::EventAnimationType;
using Type = Gem::Type;

TEST_F(LevelScreen, BooksEachKindOfPieceAgainstItsColourGoal) {
    // One piece and what booking it should do: flies is the expected answer of incrementScore, and
    // counts tells whether the goal goes down by one. The defaults describe a healthy piece with
    // no change pending.
    struct Case {
        const char* piece;
        Type type;
        bool flies, counts;
        bool quest = false;
        int poisonCountdown = Gem::kHealthyCountdown;
        Type pendingType = Type::None;
    };
    game->setQuestBerries(7);
    play(redPiecesLevel(50));
    for (const Case& c : {Case{"plain", Type::Normal, true, true},
                          {"stripe", Type::VerticalStripe, false, true},
                          {"rainbow", Type::Rainbow, false, false},
                          {"egg without a goal", Type::Egg, false, false},
                          {"berry", Type::Normal, true, false, true},
                          {"poisoned", Type::Normal, false, false, false, 0},
                          {"about to be a bomb", Type::Normal, false, false, false, 3, Type::SquareBomb}}) {
        SCOPED_TRACE(c.piece);
        // A true value subtracts one, so the goal goes from 50 to 49 for the plain piece and to 48
        // for the stripe, and stays there for the other five.
        const int left = screen->goals[0] - c.counts;
        // Each piece earns five points, even one that does not count towards the goal.
        const int score = screen->score + 5;
        Gem* piece = screen->grid->add(Gem::create(0, false, c.quest), {});
        piece->setType(c.type);
        piece->poisonCountdown = c.poisonCountdown;
        piece->pendingType = c.pendingType;

        EXPECT_EQ(screen->incrementScore(piece), c.flies);
        // Gives a flying piece time to land before the label is compared.
        advance(1.6f);
        EXPECT_EQ(screen->score, score);
        EXPECT_EQ(screen->goals[0], left);
        EXPECT_EQ(screen->hud->goalLabels.at(0)->text(), std::to_string(left));
    }
    // Only the berry adds to the seven set at the start.
    EXPECT_EQ(game->getQuestBerries(), 8);
    EXPECT_EQ(screen->hud->berryJar->berryLabel->text(), "8");
}

TEST_F(LevelScreen, CountersKeepUpWithPlayAndFlownPiecesAreReleased) {
    play(redPiecesLevel(kOutOfReach));
    for (int move = 0; move < 8; ++move) ASSERT_TRUE(bot.playMove(*screen));
    waitFor([this] { return screen->grid->settleTime > 2; });

    ASSERT_LT(screen->goals[0], kOutOfReach);
    EXPECT_EQ(screen->hud->goalLabels.at(0)->text(), std::to_string(screen->goals[0]));
    // The level starts with 20 moves, and eight have been played.
    EXPECT_EQ(screen->hud->movesLabel->text(), "12");
    // A piece that flew to its goal is a child of the display for a while and must not stay there.
    for (Node* child : screen->hud->children()) EXPECT_EQ(dynamic_cast<Gem*>(child), nullptr);
}

TEST_F(LevelScreen, AnElementGoalIsCompletedOnceAndNeverGoesBelowZero) {
    LevelData data = redPiecesLevel(kOutOfReach);
    data.goalType2 = "ELEMENT_STRIPE";
    data.goalAmount2 = 2;
    data.goalType3 = "NO_SUCH_GOAL";
    data.goalAmount3 = 4;
    play(data);
    // The unknown goal is dropped, which leaves the red pieces and the stripes.
    EXPECT_EQ(screen->hud->goalIcons.size(), 2u);

    // Three stripes against a goal of two stop at zero, and one more neither lowers the count nor
    // brings a second checkmark. The jelly has no goal at all and stays at zero as well.
    screen->stripeMatched(3);
    screen->stripeMatched(1);
    screen->jellyMatched(1);
    EXPECT_EQ(screen->goals.stripeGoal, 0);
    EXPECT_EQ(screen->goals.jellyGoal, 0);
    EXPECT_THAT(shownNodes(), testing::Contains(testing::ResultOf(frameNameOf, "level_checkmark")).Times(1));
    // The red goal is still open, so the level is not won yet.
    EXPECT_FALSE(screen->goalReached);
}

TEST_F(LevelScreen, EveryWordCompletesOnceEvenWhenANewerOneHidesIt) {
    play(redPiecesLevel(kOutOfReach));
    const std::size_t children = screen->children().size();
    std::map<Event, int> completions;
    for (int number = 0; number <= static_cast<int>(Event::CatAttack); ++number) {
        const auto event = static_cast<Event>(number);
        // Held weakly, because the next word may either remove the earlier one or just hide it,
        // and both are fine.
        const WeakPtr<Node> earlier = screen->wordNode;
        screen->animateEvent(event, [&completions, event] { ++completions[event]; });
        EXPECT_FALSE(earlier && earlier->isVisible());
    }
    advance(4);
    // The map has a key only for events whose callback ran, so its size counts the kinds that
    // completed.
    EXPECT_EQ(completions.size(), 8u);
    EXPECT_FALSE(completions.contains(Event::BonusCheer));
    EXPECT_THAT(completions, testing::Each(testing::Pair(testing::_, 1)));
    // Words clean up after themselves, which brings the screen back to as many children as before.
    EXPECT_EQ(screen->children().size(), children);
}

TEST_F(LevelScreen, TheExtraMovesBoosterIsSpentAndCountedUp) {
    auto* boosters = BoosterManager::getInstance();
    boosters->setInventory(2, Booster::Geletime);
    boosters->setActive(true, Booster::Geletime, false);
    play(redPiecesLevel(kOutOfReach));
    // Seeing 22 on the way from 20 to 25 shows that the label counts up instead of jumping.
    waitFor([this] { return screen->hud->movesLabel->text() == "22"; });
    waitFor([this] { return screen->hud->movesLabel->text() == "25"; }, 2);
    EXPECT_EQ(screen->moves, 25);
    EXPECT_EQ(screen->boostersUsed, 1);
    EXPECT_EQ(boosters->getInventory(Booster::Geletime), 1);
}

TEST_F(LevelScreen, TheShuffleBoosterIsSpentAtOnceAndCostsNoLife) {
    auto* boosters = BoosterManager::getInstance();
    boosters->setInventory(3, Booster::Shuffle);
    play(redPiecesLevel(kOutOfReach));
    tapBooster(Booster::Shuffle);
    tapBooster(Booster::Shuffle);
    EXPECT_EQ(boosters->getInventory(Booster::Shuffle), 2) << "the second tap came while the first was shuffling";
    EXPECT_FALSE(boosters->getActive(Booster::Shuffle));
    EXPECT_EQ(game->getLives(), 5);
}

TEST_F(LevelScreen, ABoosterTutorialAllowsOnlyItsBoosterAndThenFreesTheBackKey) {
    auto* boosters = BoosterManager::getInstance();
    boosters->setInventory(1, Booster::Sword);
    boosters->setBoosterNewlyUnlocked(Booster::Hammer);
    play(redPiecesLevel(kOutOfReach));
    advance(2);
    // The test gave no hammer, so this one comes from the tutorial.
    EXPECT_EQ(boosters->getInventory(Booster::Hammer), 1);

    // Neither the back key nor the sword may have an effect while the tutorial is on.
    pressBackKey();
    tapBooster(Booster::Sword);
    EXPECT_FALSE(boosters->getActive(Booster::Sword));
    tapBooster(Booster::Hammer);
    advance(2);
    // The tutorial leaves one cell open to touch, and the tap goes to its place in the world.
    ASSERT_EQ(screen->grid->tutorialCells.size(), 1u);
    tap(screen->grid->toWorld(screen->grid->gemPositionForGridIndex(*screen->grid->tutorialCells.begin())));
    waitFor([this] { return !screen->levelDialog && screen->grid->settleTime > 2; });

    EXPECT_EQ(screen->boostersUsed, 1);
    EXPECT_EQ(boosters->getBoosterNewlyUnlocked(), Booster::None);
    // The hammer costs a life like a first move.
    EXPECT_EQ(game->getLives(), 4);
    // The first press opens the pause popup and the second closes it, which shows that the key
    // works again.
    pressBackKey();
    waitForText("KEEP PLAYING");
    pressBackKey();
    EXPECT_EQ(currentPopup(), nullptr);
}

TEST_F(LevelScreen, NoKillDuringABoosterTutorialLeavesItsEndingGiftPaidWhileTheTutorialIsStillDue) {
    auto* boosters = BoosterManager::getInstance();
    boosters->setBoosterNewlyUnlocked(Booster::Hammer);
    play(redPiecesLevel(kOutOfReach));
    advance(2);
    using Disk = std::pair<int, Booster>;
    // Reads the inventory and the pending tutorial after each flush to the store, so each entry is
    // a state the game could be restarted from.
    std::vector<Disk> states = seenAfterEachFlush<Disk>(
        [&] {
            tapBooster(Booster::Hammer);
            advance(2);
            tap(screen->grid->toWorld(screen->grid->gemPositionForGridIndex(*screen->grid->tutorialCells.begin())));
            waitFor([this] { return !screen->levelDialog && screen->grid->settleTime > 2; });
        },
        [&] {
            return Disk{boosters->getInventory(Booster::Hammer), boosters->getBoosterNewlyUnlocked()};
        });
    // Only neighbours that are equal are merged. Counts of 1, 1, 0, 0, 1 become 1, 0, 1, so a
    // return to an earlier count still shows.
    states.erase(std::ranges::unique(states).begin(), states.end());
    // A restart from the middle state teaches the hammer again with a hammer to use, and ends with the same gift.
    EXPECT_THAT(states,
                testing::ElementsAre(Disk{1, Booster::Hammer}, Disk{0, Booster::Hammer}, Disk{1, Booster::None}));
}

TEST_F(LevelScreen, AStoryToldOverTheBoardFreesTheBackKeyWhenItEnds) {
    constexpr auto kInLevel = GameManager::DialogLocation::Level;
    stageLevel(kLevel, redPiecesLevel(kOutOfReach));
    game->dialogs[{kInLevel, kLevel}] = {"princess_happy", "0;0;0", "Left", "Off we go!"};
    const WeakPtr<GameplayLayer> level = screen = openLevelAndSettle(*this, kLevel);
    // This press falls in the middle of the story and must not close the level.
    pressBackKey();
    advance(3);
    ASSERT_TRUE(level && screen->levelDialog);

    tap(screen->center());
    waitFor([this] { return game->getViewedDialog(kLevel, kInLevel); });
    // The same key now leaves the level at once, and no life is lost because no move was made.
    pressBackKey();
    waitFor([&] { return !level; });
    EXPECT_EQ(game->getLives(), 5);
}

TEST_F(LevelScreen, TheGrinchThrowsSnowOnEveryFourthMove) {
    stageLevel(kLevel, redPiecesLevel(kOutOfReach), "grinchbear");
    screen = openLevelAndSettle(*this, kLevel);
    const auto hasSnow = [this] {
        return std::ranges::any_of(screen->grid->gems, [](Gem* gem) { return gem->is(Type::Snow); });
    };
    for (int move = 0; move < 4; ++move) ASSERT_TRUE(bot.playMove(*screen));
    // The snow is still on its way when the fourth move returns, so it is waited for. By the time
    // it lies on the board, no effect may be left pending.
    EXPECT_FALSE(hasSnow());
    waitFor(hasSnow);
    EXPECT_EQ(screen->grid->pendingEffects, 0);
}

TEST_F(LevelScreen, TheStarBarCreepsAfterTheScoreAndLightsItsStars) {
    play(redPiecesLevel(kOutOfReach));
    const ScoreProgressBar* bar = screen->hud->scoreBar;
    screen->hud->setScore(1000, false);
    advance(1);
    // A second after the score jumps to 1000, the bar is still below a fifth. After nine seconds
    // it stands at 1000 of 1507, about 0.66, past the marks at 500 and 1000.
    EXPECT_LT(bar->filledFraction(), 0.2f);
    advance(8);
    EXPECT_FLOAT_EQ(bar->filledFraction(), 1000.0f / 1507);
    EXPECT_EQ(bar->litStars(), 2);
    // Lit or not, each mark is as wide as the baker keeps the marks apart.
    int marks = 0;
    for (const Sprite* sprite : findNodes<Sprite>(screen->hud->scoreBar)) {
        if (!sprite->frame() || !sprite->frame()->name().starts_with("newstarbar_star_")) continue;
        // A mark that is fully transparent does not show, so it is not counted.
        if (sprite->opacity() == 0) continue;
        EXPECT_FLOAT_EQ(sprite->width() * sprite->scaleX(), kStarMarkWidth * frameSize("newstarbar_backing").width);
        ++marks;
    }
    // Three marks form the unlit row, and two lit ones lie over it.
    EXPECT_EQ(marks, 3 + 2);
}

}  // namespace

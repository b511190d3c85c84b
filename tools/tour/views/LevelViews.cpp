// The level screen: its two modes, its tutorials, its words, its cheerleaders and its results.

#include "model/GameManager.h"
#include "play/board/GridLayer.h"
#include "play/level/GameplayLayer.h"
#include "play/level/cheerleader/Cheerleader.h"
#include "play/level/hud/HUDLayer.h"
#include "popups/CommonPopups.h"
#include "popups/dialog/DialogLayer.h"
#include "support/LevelSetup.h"
#include "support/bot/Bot.h"
#include "tour/Tour.h"
#include "ui/CommonUIElements.h"
#include "ui/PopupManager.h"

namespace {

using Event = GridLayerDelegate::EventAnimationType;

/// Far enough along for every booster to be unlocked.
constexpr int kLevel = 60;

// Builds a nine by nine board, each string a row of nine cells. Its four goals are of different
// kinds, so the level shows four goal counters at once.
LevelData fourGoalLevel() {
    const std::string plain = ".,.,.,.,.,.,.,.,.";
    const std::string jelly = ".,.,j,j,j,j,j,.,.";
    // The amounts set below agree with this layout: three jelly rows of five j cells make 15,
    // which is goalAmount2, and the last row's four e cells are goalAmount3. Change the cells and
    // the amounts together.
    LevelData data =
        sampleLevel({"_,.,.,.,.,.,.,.,_", plain, plain, jelly, jelly, jelly, plain, plain, "_,e,e,.,.,.,e,e,_"});
    data.goalType1 = "ELEMENT_01";
    data.goalType2 = "GOOP_NORMAL";
    data.goalType3 = "ELEMENT_EGG";
    data.goalType4 = "ELEMENT_STRIPE";
    data.goalAmount1 = 40;
    data.goalAmount2 = 15;
    data.goalAmount3 = 4;
    data.goalAmount4 = 1;
    return data;
}

// Sets up the game without opening a level, so a view can still change lives, boosters or scores
// before the board is built. The game is returned for such changes to be chained on.
GameManager* prepare(Tour& tour, const LevelData& data) {
    startWithoutScreens(tour);
    stageLevel(kLevel, data, "bear");
    winLevelsBefore(kLevel);
    return GameManager::getInstance();
}

// One bot plays all the moves in turn on a level that is already open. The screen is dereferenced,
// so it must not be null.
void playMoves(Tour& tour, GameplayLayer* screen, int moves) {
    Bot bot(tour);
    for (int move = 0; move < moves; ++move) bot.playMove(*screen);
}

// For a popup that the game opens by itself at the end of a level. It first waits until one is
// current, because the time to get there varies, and then lets 3.5 seconds of its animation run.
// Popups that a view opens itself go through tour.shootPopup instead.
void shootPopup(Tour& tour, const std::string& detail) {
    tour.waitFor([] { return PopupManager::getInstance()->currentPopup() != nullptr; });
    tour.advance(3.5f);
    tour.shoot(detail);
}

}  // namespace

// Berries and hammers are handed out before the level opens, so the first shot already has them.
// The second shot comes half a second after the sixth move, while the board may still be moving.
TOUR_VIEW(level_goals) {
    GameManager* game = prepare(tour, fourGoalLevel());
    game->setQuestBerries(23);
    BoosterManager::getInstance()->setInventory(3, BoosterManager::Type::Hammer);
    GameplayLayer* screen = openLevelAndSettle(tour, kLevel);
    tour.shoot("start");
    playMoves(tour, screen, 6);
    tour.advance(0.5f);
    tour.shoot("playing");
}

TOUR_VIEW(level_score) {
    // Unlike in level_goals, kLevel itself gets an earlier score, 600, and it has to be there
    // before the level opens.
    prepare(tour, redPiecesLevel(30))->setScore(600, kLevel);
    GameplayLayer* screen = openLevelAndSettle(tour, kLevel);
    playMoves(tour, screen, 5);
    // The length of the last cascade depends on the board, so the wait goes by the grid's own
    // settleTime and not by a fixed number of seconds.
    tour.waitFor([screen] { return screen->grid->settleTime > 3; });
}

TOUR_VIEW(level_board_tutorial) {
    startWithoutScreens(tour);
    // The swap that the tutorial asks for is built into the layout. The fourth row reads 1h, 2hs,
    // 1h, with 1hs right above the middle cell. Swapping the two cells marked s puts three 1
    // pieces side by side.
    LevelData data = sampleLevel({".,.,.,.,.,.,.", ".,.,.,.,.,.,.", ".,.,.,1hs,.,.,.", ".,.,1h,2hs,1h,.,.",
                                  ".,.,.,.,.,.,.", ".,.,.,.,.,.,.", ".,.,.,.,.,.,."});
    data.goalType1 = "ELEMENT_01";
    data.goalAmount1 = 30;
    stageLevel(1, data, "bear");
    // The key must match the level staged above and opened below, here 1. The strings form two
    // groups of four with the text last in each: the first text is for the "swipe" shot, the
    // second for "goal_hint" after a move has been made.
    GameManager::getInstance()->dialogs[{GameManager::DialogLocation::Level, 1}] = {
        "", "", "", "Swipe a jubby to line up three!", "", "", "", "Collect all of these to win."};
    GameplayLayer* screen = openLevelAndSettle(tour, 1);
    tour.advance(1.5f);
    tour.shoot("swipe");
    playMoves(tour, screen, 1);
    tour.advance(4);
    tour.shoot("goal_hint");
}

TOUR_VIEW(level_booster_tutorial) {
    prepare(tour, fourGoalLevel());
    // Marked before the level opens, so that the screen starts with the hammer's tutorial.
    BoosterManager::getInstance()->setBoosterNewlyUnlocked(BoosterManager::Type::Hammer);
    openLevelAndSettle(tour, kLevel);
    tour.advance(1.5f);
    tour.shoot("button");
    // The button is found by a node name equal to the booster's key, so the tap does not depend on
    // where the button sits. It leads from the tutorial's first step, at the button, to its
    // second, on the board.
    tour.tap(findByName(BoosterManager::boosterTypeToKey(BoosterManager::Type::Hammer)));
    tour.advance(2);
    tour.shoot("board");
}

TOUR_VIEW(level_quit) {
    GameManager* game = prepare(tour, redPiecesLevel(30));
    // Each pass sets the lives first and then opens the level anew, so the second pass does not
    // inherit the first one's game. One move is played before the quit popup is shown, with 3
    // lives and then with none.
    for (const auto& [detail, lives] : {std::pair{"life_taken", 3}, std::pair{"no_life_to_take", 0}}) {
        game->setLives(lives);
        playMoves(tour, openLevelAndSettle(tour, kLevel), 1);
        tour.shootPopup(detail, [] { CommonPopups::showQuit(kLevel, 0); });
    }
}

TOUR_VIEW(level_word) {
    // Each row holds the shot's name, the event and the seconds its animation runs before the
    // shot. The times differ because the animations do, so a change to one of them may need a new
    // time here.
    const std::tuple<const char*, Event, float> words[] = {{"rainbow", Event::RainbowCombo, 1.5f},
                                                           {"cascade", Event::BigCascade, 1},
                                                           {"goal", Event::GoalReached, 1.4f},
                                                           {"shuffle", Event::ShuffleBooster, 0.8f},
                                                           {"no_moves", Event::NoMovesShuffle, 1.2f},
                                                           {"won", Event::LevelWon, 1},
                                                           {"cat", Event::CatAttack, 0.7f}};
    prepare(tour, redPiecesLevel(30));
    GameplayLayer* screen = openLevelAndSettle(tour, kLevel);
    for (const auto& [name, event, seconds] : words) {
        // The events are triggered directly on one open level, with no play needed to bring them
        // about. They follow one another without a reset between them.
        screen->animateEvent(event, {});
        tour.advance(seconds);
        tour.shoot(name);
    }
}

TOUR_VIEW(level_cheerleaders) {
    constexpr int kColumns = 4;
    const std::pair<const char*, Cheerleader::State> poses[] = {{"idle", Cheerleader::State::Idle},
                                                                {"victory", Cheerleader::State::Victory},
                                                                {"lose", Cheerleader::State::Lose}};
    startWithoutScreens(tour);
    // A plain coloured layer serves as the stage, and its size is the measure for the places and
    // the scale of the figures.
    Node* stage = runningScene()->add(ColorLayer::create(Color3::hex(0x8fd8ff)), {});
    int place = 0;
    for (const std::string& skin : Cheerleader::skinNames()) {
        const int row = place / kColumns;
        // Places fill up from the left, four to a row, and rows go down from 0.86 of the height.
        // Place 5, for example, is row 1, column 1: x = 1.5 / 4 = 0.375 and y = 0.86 - 0.165 =
        // 0.695.
        const Vec2 feet = stage->at((place % kColumns + 0.5f) / kColumns, 0.86f - row * 0.165f);
        // Figure and name share one point. The figure is anchored at its bottom and stands on it,
        // the label is anchored at its top and hangs below.
        stage->add(Cheerleader::create(skin, kBlack, kBlack), feet, kAnchorBottom)->setScale(stage->height() / 1500);
        stage->add(CommonUIElements::bodyLabel(skin, 20), feet, kAnchorTop);
        ++place;
    }
    for (const auto& [name, state] : poses) {
        // The same figures go through all the poses, looked up in the scene each time, so a skin
        // added to skinNames() needs no change here.
        for (Cheerleader* figure : findNodes<Cheerleader>()) figure->animateState(state);
        tour.advance(0.4f);
        tour.shoot(name);
    }
}

TOUR_VIEW(level_won) {
    // A small goal and low star scores, 200, 400 and 600, let the bot win soon and with room to
    // spare for stars.
    LevelData data = redPiecesLevel(9);
    data.firstStarScore = 200;
    data.secondStarScore = 400;
    data.thirdStarScore = 600;
    prepare(tour, data);
    offerGoldHeart(kLevel);
    GameplayLayer* screen = openLevelAndSettle(tour, kLevel);
    tour.advance(2);
    tour.shoot("heart_offered");
    // The bot stops at the decision and not at the results, because the bonus and the heart come
    // in between and each needs a shot of its own.
    Bot(tour).playLevel(Bot::Until::Decision);
    tour.waitFor([screen] { return screen->grid->bonusRunning; });
    tour.advance(1.4f);
    tour.shoot("bonus");
    // The heart's text appears only after the bonus has run its course, so this wait is given the
    // bot's own patience.
    tour.waitFor([] { return findByFrame("goldheart_text_heart") != nullptr; }, Bot::kPatience);
    tour.advance(2);
    tour.shoot("heart_collected");
    shootPopup(tour, "results");
}

TOUR_VIEW(level_won_barely) {
    prepare(tour, sampleLevel());
    GameplayLayer* screen = openLevelAndSettle(tour, kLevel);
    // No move is played: the score is written straight into the layer and the end of the level is
    // called by hand, which makes the result the same on every run.
    screen->score = 640;
    screen->showGameOver(false);
    shootPopup(tour, "results");
}

TOUR_VIEW(level_lost) {
    prepare(tour, redPiecesLevel(90, 3));
    openLevel(tour, kLevel);
    // With no stopping point given, the bot plays on by its default, unlike in level_won, and the
    // next shot wanted is the results popup.
    Bot(tour).playLevel();
    shootPopup(tour, "results");
}

TOUR_VIEW(level_stars) {
    // The first level, two whose second and third stars lie close, and an event's.
    const std::tuple<const char*, int, int> levels[] = {
        {"main1", 0, 1}, {"main2", 0, 2}, {"main3", 0, 3}, {"event1_2", 1, 2}, {"event3_1", 3, 1}};
    startWithoutScreens(tour);
    GameManager* game = GameManager::getInstance();
    for (const auto& [name, event, level] : levels) {
        // Each as a new player first meets it, in goals mode.
        game->currentEvent = 0;
        // Levels are won on the main road, so currentEvent has to be 0 here and is set to the
        // event only afterwards. "main3" wins the levels before 3, while "event1_2" wins those
        // before kLevel and then opens level 2 of event 1.
        winLevelsBefore(event == 0 ? level : kLevel);
        game->currentEvent = event;
        GameplayLayer* screen = openLevelAndSettle(tour, level);
        tour.advance(1);
        tour.shoot(name);
        // After a move, which ends a tutorial that may cover the bar, two stars earned: lit marks beside a dim one.
        Bot(tour).playMove(*screen);
        tour.advance(1);
        // Dialogs may come one after another, so up to three are tapped away. The limit keeps a
        // dialog that stays open from holding the tour here forever.
        for (int step = 0; step < 3 && findNode<DialogLayer>(); ++step) {
            tour.tap(findNode<DialogLayer>());
            tour.advance(1);
        }
        // Pieces still falling could score and overwrite the number set next, so the board has to
        // be at rest first.
        tour.waitFor([screen] { return screen->grid->isWaitingForMove(); });
        // Only the bar is changed, not the game's score. Index 1 is the second star's goal, which
        // leaves the third star out of reach.
        screen->hud->setScore(game->getScoreGoal(level)[1], false);
        tour.advance(3);
        tour.shoot(std::string(name) + "_lit");
    }
}

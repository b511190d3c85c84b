/*
 * Runs the screen of one level: it loads the sprites, puts the board and the HUD over a
 * background, keeps a game's counters and goals, and handles leaving. init does what is needed
 * once per screen and then calls setupNewGame, which can run again and replaces the HUD and the
 * board. The layer sits between those two: the HUD's booster buttons call back into it, and it
 * passes on the HUD's free space for the board.
 */
#include "play/level/GameplayLayer.h"

#include "platform/SDKHelper.h"
#include "play/board/GridLayer.h"
#include "play/level/LevelEffects.h"
#include "play/level/cheerleader/Cheerleader.h"
#include "play/level/hud/BerryJar.h"
#include "play/level/hud/HUDLayer.h"
#include "popups/CommonPopups.h"
#include "ui/CommonUIElements.h"
#include "ui/LoadingLayer.h"
#include "ui/PopupManager.h"
#include "ui/sound/SoundManager.h"

namespace {

// Read by both loadSpriteGroups and preloadSpriteGroups, so a group added here is covered by both.
constexpr const char* kSpriteGroups[] = {
    "Gameplay Sprites",
    "Gameplay Bomb Effect Sprites",
    "Gameplay Jelly Effect Sprites",
    "Gameplay UI Sprites",
    "Gameplay Gem Sprites",
    "Gameplay Gem2 Sprites",
    "Gameplay Rainbow Sprites",
    kCommonSprites,
    kPopupSprites,
    "Map Navigation Sprites",
    "FB Friends Sprites",
    "Menu Sprites",
    "Track Sprites",
    "Settings Sprites",
};

/// The squatter the screen, the more of the background's sky is pushed off its top.
float backgroundTop(Size screen, float pictureHeight) {
    // At a height to width ratio of 1.5555556 the top lies on the screen's edge. At about 1.3333
    // it lies 7 percent of the screen's height above it.
    const float top = ((1.5555556f - screen.height / screen.width) * 0.07f / 0.22222221f + 1) * screen.height;
    // For a picture taller than the screen, the limits keep both its top and its bottom from
    // showing a gap. min and max put them in order, as std::clamp needs the lower one first.
    return std::clamp(top, std::min(screen.height, pictureHeight), std::max(screen.height, pictureHeight));
}

}  // namespace

GameplayLayer* GameplayLayer::create(int level) {
    return makeAndInit<GameplayLayer>(level);
}

GameplayLayer::~GameplayLayer() {
    // The counterpart of preloadGameplaySFX in init.
    SoundManager::unloadGameplaySFX();
}

bool GameplayLayer::init(int level) {
    SDKHelper::logScreen("In-Game, Level " + std::to_string(level));
    this->level = level;
    flavors = GameManager::getInstance()->getFlavors(level);
    loadSpriteGroups(sheets);

    addBackground();
    addMenuButton();
    SoundManager::preloadGameplaySFX();
    setupNewGame();
    // Set after setupNewGame, because onKeyPressed uses the board without checking that there is
    // one.
    setBackKeyHandler([this] { onKeyPressed(); });
    listenForTheBackground();
    return true;
}

void GameplayLayer::loadSpriteGroups(SpritesheetGroups& groups) {
    for (const char* group : kSpriteGroups) groups.load(group);
}

void GameplayLayer::preloadSpriteGroups() {
    for (const char* group : kSpriteGroups) GraphicsManager::getInstance()->preloadSpritesheet(group);
}

void GameplayLayer::addBackground() {
    const std::string zone = GameManager::getInstance()->getLevelZoneSuffix(level);
    auto* background = Sprite::fromFile("level_background_" + zone + ".jpg");
    add(background, {width() / 2, backgroundTop(size(), background->height())}, kAnchorTop, kZBackground);
    if (zone == "event04") add(ParticleSystem::fromFile("Particles/snow.plist"), at(0.5f, 1.05f), kZSnow);
    addBackgroundEffects(zone, background);
    addChild(GradientLayer::create({kBlack, 0}, {kBlack, 50}, size()), kZBackground);
}

void GameplayLayer::addMenuButton() {
    const auto openMenu = [this] {
        // The button is made before the board, but `grid` is read when the button is tapped, and
        // by then setupNewGame has run.
        if (grid->getInteractionPaused()) return;
        CommonPopups::showNewMenu(CommonPopups::PauseLocation::Game, whileAlive(this, [this] { quitButtonClicked(); }));
    };
    auto* picture = Sprite::fromFrame("hud_menubutton");
    picture->setFlippedX(true);
    menuButton = addButton(this, MenuItemSpriteFeedback::create(picture, openMenu), {}, kAnchorBottomLeft);
    menuButton->setScale(hudScale());
    menuButton->setScaleAnchor(kAnchorBottomLeft);
}

void GameplayLayer::setupNewGame() {
    // Both are null on the first run; on a later one the old HUD and board have to go before new
    // ones are added.
    if (hud) hud->removeFromParent();
    if (grid) grid->removeFromParent();
    const GameManager* game = GameManager::getInstance();
    moves = game->getStartingMoves(level);
    score = movesLeftAtGoal = boostersUsed = continuesUsed = 0;
    gameOverShown = goalReached = false;
    savedWin = {};
    // Comes after the resets above, which would wipe out any change it made to those counters.
    spendExtraMovesBooster();
    // Has to come before addHud, which hands the goals and the target score to the HUD.
    setupGoals();

    const OpeningDialog opening = chooseOpeningDialog();
    addHud();
    const auto [columns, rows] = game->getGridSize(level);
    grid = add(GridLayer::create(this, level, columns, rows), {}, kZGrid);
    if (!opening.lines.empty()) {
        // The dialog is captured by value, as the local is gone when the timer fires.
        scheduleOnce("Add gameplay dialog", 1.25f, [this, opening] { showOpeningDialog(opening); });
    }

    // Each frame, once everything else has had its turn, so that the board has scored what it took in the frame.
    schedule("Keep the saved win up with the screen", 0, [this] { keepSavedWinAsShown(); });

    // Raised before the animation starts and lowered when it ends. The two must stay in balance,
    // or the board would count an effect that is no longer running.
    ++grid->pendingEffects;
    hud->playPanelsStartAnimation([this] { --grid->pendingEffects; });
    SoundManager::fadeOutAndPlayMusic("Audio/gameplay_music", 1, 1, this);
}

/// A level that has been won before is played for its next star instead of its goals.
void GameplayLayer::setupGoals() {
    const GameManager* game = GameManager::getInstance();
    // Both are cleared first, so a new game has either a target score or goals and nothing left
    // from the game before.
    goals = {};
    targetScore = 0;
    const int stars = game->getStars(level);
    if (game->getScore(level) > 0 && stars >= 0) {
        // With one star the target is the second score, at index 1. With three stars the index
        // stays at 2, so the highest score is asked for again.
        targetScore = game->getScoreGoal(level)[std::min(stars, 2)];
        return;
    }
    // The amount is assigned, not added, so a code listed twice keeps its last amount.
    for (const Goal& goal : goalsOfLevel(level)) goals[goal.code] = goal.amount;
}

void GameplayLayer::addHud() {
    const GameManager* game = GameManager::getInstance();
    hud = HUDLayer::create(
        level, {goals.colourGoals.begin(), goals.colourGoals.end()}, targetScore, size(), game->getScoreGoal(level),
        tutorialBooster, [this](BoosterManager::Type type, bool on) { return toggleBooster(type, on); },
        [this](BoosterManager::Type type) { buyBooster(type); });
    addChild(hud, kZHud);
    // Added to this layer and not to the HUD, which lets it have its own place in the drawing
    // order.
    addChild(hud->cheerleader, kZCheerleader);

    if (game->isBerryQuestRunning()) {
        BerryJar* jar = hud->berryJar;
        addChild(jar, kZCheerleader);
        const Rect figure = CommonUIElements::getCascadeBoundingBox(hud->cheerleader);
        const float jarWidth = CommonUIElements::getCascadeBoundingBox(jar).size.width;
        // Moves the jar to the right if need be, never to the left. With the figure starting at
        // 500 and 200 wide, and a jar 80 wide, the limit is 500 - 20 - 40 = 440.
        jar->setX(std::max(jar->x(), figure.minX() - 0.1f * figure.size.width - 0.5f * jarWidth));
    }
    hud->addMiniGameHeart();
    hud->setScore(score, false);
    hud->setMoves(moves, false);
}

Rect GameplayLayer::getAvailableGridSpace() {
    // The HUD must exist by now, which is why setupNewGame adds it before it creates the board.
    return hud->getAvailableGridSpace();
}

bool GameplayLayer::getAlternateGemSprite(int flavor) {
    return usesAlternateArt(flavors, flavor);
}

std::vector<GameManager::CellDescription> GameplayLayer::getGridPattern() {
    return GameManager::getInstance()->getGridPattern(level);
}

void GameplayLayer::quitButtonClicked() {
    // Tested here so that the menu and the back key follow the same rule.
    if (!canBeQuit()) return;
    // Once the player has played, a popup comes first; before that the way leads straight back to
    // the map.
    if (grid->playerHasPlayed) {
        CommonPopups::showQuit(level, boostersUsed);
    } else {
        GameManager::getInstance()->gotoMap(true, false, false, "");
    }
}

bool GameplayLayer::tookALife() const {
    // Without a board no life can have been taken, so the answer is false.
    return grid && grid->lifeTaken;
}

void GameplayLayer::onKeyPressed() {
    // The key is ignored while the board is paused, a screen is loading or one of the two dialogs
    // is open.
    if (grid->getInteractionPaused() || LoadingLayer::isBusy || boosterTutorialDialog || levelDialog) return;
    auto* popups = PopupManager::getInstance();
    if (popups->currentPopup()) {
        // An open popup takes the key for itself, so it takes another press to quit the level.
        popups->dismissPopup();
    } else {
        quitButtonClicked();
    }
}

#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "model/GameManager.h"
#include "model/boosters/BoosterManager.h"
#include "play/board/GridLayerDelegate.h"
#include "play/level/Goals.h"
#include "popups/dialog/DialogDelegate.h"
#include "ui/GraphicsManager.h"

class DialogLayer;
class GridLayer;
class HUDLayer;
class MenuItemSpriteFeedback;
struct LevelResult;

/// The screen of one level. It hosts the board and the head-up display, keeps the score, the moves and the goals
/// from what the board reports, and ends the level with its results. Each topic below has its own source file.
class GameplayLayer : public Layer, public GridLayerDelegate, public DialogDelegate {
public:
    /// What the extra-moves booster and each accepted out-of-moves offer add.
    static constexpr int kExtraMoves = 5;

    // Set-up and leaving (GameplayLayer.cpp)

    static GameplayLayer* create(int level);
    ~GameplayLayer() override;
    virtual bool init(int level);
    /// Adds the sprite-sheet groups that every level needs.
    static void loadSpriteGroups(SpritesheetGroups& groups);
    /// Decodes their images in the background and keeps them, so that no switch to a level waits for them.
    static void preloadSpriteGroups();
    void setupNewGame();
    /// Leaves the level, after asking when that would cost the player a life.
    void quitButtonClicked();
    /// Once its goals are met a level runs on to its results, as it does in its bonus phase. The win has given back
    /// the life that quitting would say is lost.
    bool canBeQuit() const { return !goalReached; }
    /// Whether the first move took one of the player's lives, which leaving the level unwon shows as lost.
    bool tookALife() const;
    void onKeyPressed();

    Rect getAvailableGridSpace() override;
    bool getAlternateGemSprite(int flavor) override;
    std::vector<GameManager::CellDescription> getGridPattern() override;

    // Score, moves and goals (GameplayLayerScoring.cpp)

    bool incrementScore(Gem* piece) override;
    int getScore() override { return score; }
    int getPoints(int pieces) override;
    void decrementMoves(int count) override { decrementMovesInternal(count); }
    int getMoves() override { return moves; }
    void checkForLevelCompletion() override;
    void stripeMatched(int count) override { collect(kGoalStripe, count); }
    void glowMatched(int count) override { collect(kGoalBomb, count); }
    void rainbowMatched(int count) override { collect(kGoalRainbow, count); }
    void honeycombMatched(int count) override { collect(kGoalHoneycomb, count); }
    void jellyMatched(int count) override { collect(kGoalJelly, count); }
    void peanutButterMatched(int count) override { collect(kGoalPeanutButter, count); }
    void cactusDropped(int count) override;
    void bugDropped(int count) override;
    void gearCollected(int count) override { lowerGoal(kGoalGear, count); }

    // Boosters and dialogs (GameplayLayerBoosters.cpp, GameplayLayerDialogs.cpp)

    void incrementBoostersUsed() override { ++boostersUsed; }
    int getBoostersUsed() override { return boostersUsed; }
    void addGridTutorial(Node* overlay, bool forBooster) override;
    bool dialogDelegateStartInteraction(DialogLayer* dialog) override;
    void dialogHasEnded(int dialogLevel, GameManager::DialogLocation location, bool skipped) override;

    // Words and effects (GameplayLayerAnimations.cpp)

    void animateEvent(EventAnimationType event, Callback completion) override;
    void animateBonusBlast(Vec2 position, Size cell, float duration) override;
    void cheerleaderDoNextAction() override;

    // The end (GameplayLayerGameOver.cpp)

    /// Unless `final`, a player who has run out of moves is first offered more.
    void showGameOver(bool final) override;

    HUDLayer* hud = nullptr;
    GridLayer* grid = nullptr;
    MenuItemSpriteFeedback* menuButton = nullptr;
    int level = 0;
    int score = 0;
    int moves = 0;
    int movesLeftAtGoal = 0;
    int boostersUsed = 0;
    int continuesUsed = 0;
    BoosterManager::Type tutorialBooster = BoosterManager::Type::None;
    WeakPtr<DialogLayer> boosterTutorialDialog;
    bool gameOverShown = false;
    bool goalReached = false;
    GoalCounters goals;
    /// Above 0 when a level that has been won before is played for score instead of its goals.
    int targetScore = 0;
    std::vector<int> flavors;
    /// The newest word that is still on screen.
    WeakPtr<Node> wordNode;
    WeakPtr<DialogLayer> levelDialog;

private:
    enum ZOrder { kZBackground, kZCheerleader, kZSnow, kZGrid, kZHud, kZDialog = 6, kZWord = 10 };

    /// The dialog that opens a level; most levels have no lines.
    struct OpeningDialog {
        GameManager::Dialog lines;
        bool explainsGoldenHeart = false;
    };

    void addBackground();
    void addBackgroundEffects(const std::string& zone, Sprite* background);
    void addMenuButton();
    void setupGoals();
    void addHud();

    void decrementMovesInternal(int count);
    void addExtraMoves();
    bool goalsAreMet() const { return targetScore > 0 ? score >= targetScore : goals.allMet(); }
    void lowerGoal(int code, int count);
    void collect(int code, int count);
    bool collectElement(Gem* piece, int code);
    bool collectColour(Gem* piece);
    void flyToCounter(Gem* piece, Callback updateCounter);
    void bookColourArrival(int flavor, bool quest);

    void spendExtraMovesBooster();
    void spendBooster(BoosterManager::Type type);
    bool refusesBoosters() const;
    bool toggleBooster(BoosterManager::Type type, bool on);
    void useShuffleBooster();
    void buyBooster(BoosterManager::Type type);

    BoosterManager::Type boosterToTeach() const;
    OpeningDialog chooseOpeningDialog();
    void showOpeningDialog(const OpeningDialog& opening);
    void continueBoosterTutorial();

    /// The win is saved in the frame that meets the goals, so that the screen may end in any way before its results,
    /// and raised as the screen shows more. The results weigh it against what the player had before.
    struct SavedWin {
        bool saved = false;
        int previousBest = 0;
        bool goldHeartOnOffer = false;
        bool goldHeartAwarded = false;
        bool reviewWanted = false;
        /// The score on the disk.
        int score = 0;
        /// The stars on the bar when it was last looked at.
        int starsLit = 0;
        /// The frame after the goal's, whose turn scores what the goal's frame left to it; -1 once it has.
        long raiseAfterTheTurnOf = -1;
    };

    LevelResult judgeLevel() const;
    void offerExtraMoves();
    /// `leaving`: the game is going to the background.
    void keepSavedWinAsShown(bool leaving = false);
    static void listenForTheBackground();
    int scoreToSave() const;
    int starsLit() const;
    void saveWin();
    void raiseSavedWin();
    void awardGoldHeartOnce();
    void reportResult(const LevelResult& result) const;
    void reportGoalsLeft() const;
    void presentResults(const LevelResult& result);

    SpritesheetGroups sheets;
    SavedWin savedWin;
};

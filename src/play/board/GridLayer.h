#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "model/boosters/BoosterManager.h"
#include "play/board/GridLayerDelegate.h"
#include "play/board/pieces/Gem.h"
#include "play/board/rules/BoardView.h"
#include "popups/dialog/DialogDelegate.h"

class Track;
struct Match;
enum class Achievement;

/// The board of one level. Its per-frame turn loop takes a swap through matches, blasts, gravity and the elements
/// that act between moves, and reports all that counts to its delegate. Every cell always holds one `Gem`; whatever
/// animates a piece outside the loop freezes its cell meanwhile. Each topic below has its own source file.
class GridLayer : public Layer, public DialogDelegate {
public:
    using Direction = ::Direction;
    using Layout = std::vector<GameManager::CellDescription>;
    using Cells = std::vector<int>;

    /// The goop under a cell's piece; there is none without a sprite.
    struct Jelly {
        bool poison = false;
        Sprite* sprite = nullptr;
    };

    // The turn loop (GridLayer.cpp)

    static GridLayer* create(GridLayerDelegate* delegate, int level, int width, int height);
    bool init(GridLayerDelegate* host, int levelNumber, int columns, int rows);

    void update(float dt) override;
    /// The level is ending or a long effect runs, so the screen's own buttons should wait.
    bool getInteractionPaused() const { return bonusRunning || bonusRequested || levelEnded || pendingEffects > 0; }
    /// Whether a press would be heard.
    bool isWaitingForMove() const;
    /// This frame's turn has run: what it destroyed has been scored.
    bool hasScoredThisFrame() const { return frameScored == director().frameCount(); }
    void pauseGrid();
    void resumeGrid();

    GridLayerDelegate* delegate = nullptr;
    int width = 0;
    int height = 0;
    int level = 0;
    /// One piece for each cell, row by row from the bottom left.
    std::vector<RefPtr<Gem>> gems;
    /// Seconds for which the board has been still. Activity pushes it to 0 or below.
    float settleTime = 0;
    /// While above 0 nothing falls, matches or settles: a combination is playing.
    float pauseTimer = 0;
    /// Long effects that are running, the level screen's among them. They hold up input and the end of the level.
    int pendingEffects = 0;
    bool bonusRequested = false;
    bool bonusRunning = false;
    bool levelEnded = false;
    /// The frame whose turn ran last.
    long frameScored = -1;
    /// Pieces turned into the rainbows that videos had earned, each one paid from what was owed.
    int advertBonusesTurned = 0;

    // Cells and their places (GridLayerCells.cpp)

    GridShape shape() const { return {width, height}; }
    int cellCount() const { return width * height; }
    Vec2 gemPositionForGridIndex(int column, int row) const;
    Vec2 gemPositionForGridIndex(int index) const { return cellCenters[index]; }
    /// The scale at which something of this size fills a cell; by default, a piece.
    float gemScaleForContentSize(Size size = {}, float margin = 0) const;
    /// kNoCell for a piece that is not in the grid.
    int findGemIndex(const Gem* gem) const;
    /// There are only holes below it.
    bool isAtBottomMost(int index) const;
    /// The first cell from this one downward that is not a hole.
    int getHighestValidSpotIndex(int index) const;

    bool gemIsFrozen(int index) const { return frozenCellCounts[index] > 0; }
    bool gemIsGrassCovered(int index) const { return grass[index] != nullptr; }
    bool gemHasPeanutButter(int index) const { return peanutButter[index] != nullptr; }
    bool gemHasGoop(int index) const { return goop[index].sprite != nullptr; }
    bool gemHasPoisonGoop(int index) const { return goop[index].poison; }
    bool gemIsIdle(int index) const;
    bool gemIsMatchable(int index) const { return gems[index]->isMatchableType() && gemIsIdle(index); }
    bool gemIsSwappable(int index) const { return gems[index]->isSwappableType() && gemIsIdle(index); }
    bool gemIsSwappableAndMatchable(int index) const { return gems[index]->isMatchableType() && gemIsSwappable(index); }
    bool gemIsDestroyable(int index) const;
    /// Gravity leaves it where it is.
    bool gemIsImmobile(int index) const;
    /// Other pieces cannot fall past it either.
    bool gemIsRealBlocker(int index) const;
    bool cantBeBoosteredAt(int index) const;
    bool blockedByWall(int index, Direction side) const;
    static bool gemsFlavorsAndTypesMatch(const Gem* a, const Gem* b);
    bool gemsFlavorsAndTypesMatch(int a, int b) const { return gemsFlavorsAndTypesMatch(gems[a], gems[b]); }
    /// The board as plain data; good until the next call.
    const BoardView& view();

    void freezeGem(int index) { ++frozenCellCounts[index]; }
    void unfreezeGem(int index);

    int getRandomStandardFlavor() const;
    int incrementStandardFlavor(int flavor) const;
    Gem* getStandardGem(int flavor, int column, int row, bool questAllowed);
    Gem* getRandomStandardGem(int column, int row, bool questAllowed);

    Vec2 gridCenter;
    float cellSize = 0;
    /// The colours of new pieces.
    std::vector<int> standardFlavors;
    std::vector<int> frozenCellCounts;
    /// Shows the pieces only within the board's cells.
    ClippingNode* gemClip = nullptr;

    // Touches and swaps (GridLayerInput.cpp)

    void swapGems(Gem* a, Gem* b, float duration, Callback completion = {});
    /// The two nudge each other and stay where they are.
    void swapGemsBlocked(Gem* a, Gem* b, float duration, Callback completion = {});
    /// `newcomer`, which is not in the grid, takes the cell of `leaving`, which slides to where it came from.
    void swapGemExternal(Gem* leaving, Gem* newcomer, Callback completion);

    /// The player's move. The two are equal while a piece is only held, and null once their piece is destroyed.
    RefPtr<Gem> swapA;
    RefPtr<Gem> swapB;

    // Moves, hints and the shuffle (GridLayerShuffle.cpp)

    /// The cells of the pieces that make one move, the first found or any; empty when there is no move.
    Cells findAvailableMove(bool random);
    void clearHintGems();
    /// False while the board moves or is being shuffled.
    bool shuffleGrid();

    std::vector<RefPtr<Gem>> hintGems;

    // Elements (GridLayerElements.cpp)

    /// An element's reaction to the match of `source` beside it, or without a source to a blast.
    void activateTriggerGem(int cell, bool alreadyHit, const Gem* source);
    /// Removes the cell's grass or one layer of its piece. False when there was neither.
    bool decreaseGridBlocker(int cell);
    /// Removes the cell's peanut butter or goop. False when there was neither.
    bool clearJelly(int cell);
    bool growIce();
    /// A cell for a snowball to aim at, or kNoCell.
    int decideASnowPile();
    /// Does nothing when the cell's piece is no longer one that a snowball would be aimed at.
    void makeASnowPile(int cell);

    // Boosters (GridLayerBoosters.cpp)

    /// Whether the booster can be used on this cell; then `delay` is the seconds until its effect is over.
    bool activateBooster(BoosterManager::Type type, int cell, float& delay);
    /// The first move of a level costs a life.
    void setPlayerHasPlayedTheLevel(bool played);

    bool playerHasPlayed = false;
    /// The first move took one of the player's lives, which a win gives back. None is taken while lives are unlimited,
    /// nor from a player who has none left.
    bool lifeTaken = false;
    /// Hears of each booster that has taken effect, until it answers true.
    std::function<bool(BoosterManager::Type)> boosterActivatedCallback;

    // The tutorial (GridLayerTutorial.cpp)

    /// Dims all but the cells that the player is to touch. False when there is nothing to teach.
    bool addTutorialLayer();
    void clearTutorial();
    bool gemValidForTutorialInteraction(int cell) const;
    bool dialogDelegateStartInteraction(DialogLayer* dialog) override;
    void dialogHasEnded(int dialogLevel, GameManager::DialogLocation location, bool skipped) override;

    std::set<int> tutorialCells;
    /// The two cells that the hand swaps.
    std::set<int> tutorialHandCells;
    RefPtr<Node> tutorialOverlay;
    /// Touches are refused while a dialog is about to go on.
    bool inputLocked = false;

private:
    /// Depths within the board.
    enum ZOrder { kZTiles = 8, kZGoop, kZPeanutButter, kZWalls, kZGems, kZUnclipped, kZEffects, kZOverEffects };
    /// Each kind of effect has a node of its own, back to front, so that equal pictures are drawn together.
    enum EffectNode {
        kStripeBars,
        kRings,
        kParticles,
        kSecondParticles,
        kExplosions,
        kStars,
        kStarTrails,
        kBoosterSquares = kStarTrails + 4,
        kBoosterStars,
        kChestSparkles,
        kEffectNodeCount,
    };

    /// One floating score label.
    struct ScoreFeedback {
        Vec2 position;
        int count = 1;
        int flavor = 0;
    };

    /// What one scan for matches has done so far.
    struct Scan {
        std::set<int> blockersHit;
        bool three = false;
        bool stripe = false;
        bool bomb = false;
        bool rainbow = false;
    };

    static constexpr float kSwapSeconds = 0.28f;
    /// The swap of a bubble that rises or a bug that walks.
    static constexpr float kWalkSeconds = 0.56f;
    /// From the match of a stripe or square bomb to its blast.
    static constexpr float kFuseSeconds = 5.0f / 12;
    /// The flight of a rainbow's stars.
    static constexpr float kRainbowSeconds = 2.0f / 3;
    static constexpr int kBerriesInFullJar = 100;
    static constexpr Color3 kPoisonColor = Color3::hex(0xB4DF20);
    /// The name of a rainbow that was swapped with a peanut.
    static constexpr auto kPeanutRainbowName = "peanut";

    // GridLayer.cpp
    void cleanupGridScan(bool swapMade);
    void resolveSwap(bool swapMade);
    void finishMove();
    void serveSettledBoard();
    /// Ends the level for good and stops the turn loop: this board cannot be played.
    void giveUp();
    /// Keeps the board from counting as still for this long.
    void holdSettling(float seconds = 0) { settleTime = std::min(settleTime, -seconds); }
    /// Delayed steps run on the board, so that none is lost with a piece that leaves. 0 is the next frame.
    void after(float seconds, Callback step);
    /// A keyed step that is dropped if the cell's piece has left it or been destroyed by then.
    void scheduleWhileInCell(const std::string& key, float seconds, int cell, Callback step);
    /// Counts as a pending effect for this long.
    void addPendingEffect(float seconds);
    static void awardAchievement(Achievement achievement);

    // GridLayerCells.cpp
    void calculateGridLocation();
    Rect gridRect() const;
    /// From a cell to its neighbour on that side.
    Vec2 cellStep(Direction side) const { return Vec2{columnStep(side), rowStep(side)} * cellSize; }
    void addToGrid(Gem* gem);
    /// A piece is falling or being destroyed.
    bool anyGemInMotion() const;
    bool drawPeanut() const;
    static Gem::Type randomStripe();
    /// The cells that pass a test, in index order.
    template <class Test>
    Cells cellsWhere(Test test) const {
        Cells found;
        for (int cell = 0; cell < cellCount(); ++cell) {
            if (test(cell)) found.push_back(cell);
        }
        return found;
    }

    // GridLayerBuild.cpp
    void buildNewGrid();
    void chooseStandardFlavors(const Layout& layout);
    void readCellMarks(const Layout& layout);
    bool createPlayableGems(const Layout& layout, const std::set<int>& covered);
    void createGem(const Layout& layout, int cell, bool covered);
    bool avoidReadyMadeLine(int cell);
    bool checkNewGemForMatch(const Gem* gem, int column, int row) const;

    // GridLayerScenery.cpp
    void addEffectNodes();
    void placeGridBackground(const Layout& layout);
    Node* buildCheckerboard(const Layout& layout) const;
    void placeCellLayers(const Layout& layout);
    void placeTracks(const Layout& layout);
    void placeWalls(const Layout& layout);
    void placeGems();
    void placeExits();
    /// A sprite that fills the cell, not yet added.
    Sprite* cellSprite(const std::string& frame, int cell) const;

    // GridLayerPreLevelBoosters.cpp
    void placePreLevelBoosters();
    Cells preLevelBoosterCells() const;
    void turnIntoSpecial(int cell, Gem::Type special);
    /// Turns the cell's piece into an owed rainbow, unless none is owed any more.
    void turnAdvertBonus(int cell);

    // GridLayerInput.cpp
    void setupEventListener();
    bool onPress(Vec2 point);
    void onDrag(Vec2 point);
    int nearestCell(Vec2 point) const;
    bool isInSwap(const Gem* gem) const { return gem == swapA || gem == swapB; }
    void dropFromSwap(const Gem* gem);
    float faceWalk(Gem* walker, const Gem* other, int from, int to) const;
    void beginSwap(int cell);
    void endSwap(int cell, Gem* gem);

    // GridLayerMatches.cpp
    void scanGrid();
    void fireSwappedSpecials();
    void awardSpecial(const Match& match, Scan& scan);
    Gem* placeForSpecial(const Cells& group) const;
    void commitMatch(const Cells& group, Scan& scan);
    void playMatchSounds(const Scan& scan);

    // GridLayerShuffle.cpp
    bool isPlayable();
    void offerHintOrShuffle();
    void showHint();
    Cells rearrangeGems();

    // GridLayerBombs.cpp
    void activateBombs();
    void fireStripe(int cell);
    void fireSquareBomb(int cell);
    void fireRainbow(int cell);
    void triggeredByABomb(int cell);
    /// Freezes a cell for a hit that is to follow. True when the hit will destroy its piece, which is marked so.
    bool aimAt(int cell);
    void matchAndClear(Gem* gem, int cell, bool poison = false);
    /// Takes a layer off what a hit cannot destroy, or else lets the element react. True for a layer.
    bool chipAt(int cell);
    void blastIndestructible(int cell);

    // GridLayerCombos.cpp
    void activateComboBomb(Gem* a, Gem* b);
    void beginCombo(float pauseSeconds);
    void combineStripes(Gem* a, Gem* b);
    void combineBombs(Gem* a, Gem* b);
    void combineBombAndStripe(Gem* a, Gem* b);
    void combineRainbowAndSpecial(Gem* rainbow, Gem* special);
    void combineRainbows(Gem* a, Gem* b);
    void mergePair(int a, int b, float seconds, Callback completion = {});
    void blastAroundPair(int a, int b, int columns, int rows);
    void blastThreeLines(int a, int b, bool vertical);
    void sweepWithRainbow(int cell, int origin);

    // GridLayerDestruction.cpp
    void animateDestructions();
    float destructionDelay() const;
    void destroyGem(int cell, float delaySeconds);
    void showScore(const ScoreFeedback& feedback);

    // GridLayerEffects.cpp
    void glowBombEffect(int cell, float scale);
    void stripeBombEffect(int cell, bool vertical, float ringScale, Vec2 offset = {});
    void rainbowBombEffect(int cell, const Cells& targets);
    void shootStar(Vec2 from, Vec2 to);
    void makeAnEffectGem(int flavor, int cell, Gem::Type type, bool hidden);
    void catEffect(int cell, float seconds);
    Sprite* addRing(Vec2 position, float scale, int opacity, const char* frame = "level_bonus_ring");
    ParticleSystem* addParticles(const std::string& file, Vec2 position, EffectNode node);
    /// A frame animation that fills the cell once.
    Sprite* playOnCell(const std::string& prefix, int frames, int cell, int zOrder);

    // GridLayerElements.cpp
    void unwindSpiral(int cell);
    void unwindLineBlocker(int cell, bool vertical);
    void collectFreedGears();
    void spreadPeanutButter(int cell);
    void poisonGems();
    void checkForHoneycomb();
    bool honeycombWantsGemAbove(int cell) const;
    bool anyDroppableAboveHoneycomb() const;

    // GridLayerChest.cpp
    void openChest(int cell);
    void giveChestReward(const Gem* chest);
    void throwChestPiece(const Gem* chest, int cell);

    // GridLayerMotion.cpp
    void moveGems(float dt);
    void followPath(int cell, float dt);
    void steerAlongPath(Gem* gem, float dt) const;
    /// Gives the speed at which the piece landed, if it did.
    float springIntoCell(int cell, float dt);
    void leaveThroughExit(int cell);

    // GridLayerGravity.cpp
    void dropGems();
    bool canLeaveFrom(int cell) const;
    /// True when a piece passed through the cell on its way out, so that it has to be filled again.
    bool fillCell(int cell);
    int findGemAbove(int cell);
    int findGemDiagonally(int cell) const;
    void dropNewGem(int cell);
    void sendOut(Gem* gem);

    // GridLayerMovers.cpp
    void moveBubbles(bool keepColours);
    void raiseBubble(int cell, bool keepColours);
    void bringInBubble(bool keepColours);
    int findBubbleEntry(int column, bool displaceSpecial) const;
    void replaceFromOutside(Gem* leaving, Gem* newcomer);
    std::optional<int> forgetBubble(Gem* gem);
    void requeueBubbleColumn(Gem* gem);
    void checkForConvertedBubbles();
    void moveBugs();
    int chooseBugStep(int cell) const;

    // GridLayerTracks.cpp
    void moveTracks();
    void takeExitSnapshot(Track* track);
    Track* feederOf(Track* track) const;
    void advanceTrack(Track* track);
    void slideOffTrack(const Track* track, Gem* gem);
    Gem* receiveOnTrack(Track* track);

    // GridLayerBoosters.cpp
    bool offerToBoosters(int cell);
    void spendBooster(BoosterManager::Type type);
    void reportBoosterAfter(float seconds, BoosterManager::Type type);
    bool useHammer(int cell, float& delay);
    bool useSword(int cell, float& delay);
    bool useCat(int cell, float& delay);
    bool useRainbow(int cell);
    void clearExposedJelly(const Gem* gem, int cell);
    static void countBoosterUse(BoosterManager::Type type);
    void scheduleBoosterSound(const std::string& key, float seconds, const char* sound, BoosterManager::Type type);
    void addBoosterEffectNode(Node* effect, Vec2 position);

    // GridLayerBonus.cpp
    void startBonusMode();
    void scheduleBonusStripe(int cell, float startSeconds, Gem::Type stripe);
    void detonateNextBonusBomb();

    // GridLayerTutorial.cpp
    int cellToTeachHammer() const;
    int rowToTeachSword() const;
    void showTutorialOverlay(bool forBooster);
    void addTutorialArrow(int cell);
    void addTutorialHand();
    void resumeWaitingDialog();

    Size referencePieceSize;
    std::vector<Vec2> cellCenters;
    BoardView boardView;
    /// The way of the piece that gravity is moving, from the top down. Kept so that no frame has to allocate it.
    Cells fallRoute;

    // What lies on each cell.
    std::vector<Jelly> goop;
    std::vector<Sprite*> peanutButter;
    std::vector<Sprite*> grass;
    /// By direction; a wall is entered for both of the cells that it parts.
    std::vector<std::array<bool, 4>> wallSides;

    /// The cells of each gear that is still under grass.
    std::vector<Cells> gears;
    std::vector<Track*> tracks;
    std::vector<Sprite*> exits;
    /// Each bubble with the column it came up in, and the columns that wait for a new one.
    std::map<RefPtr<Gem>, int> bubbleColumns;
    std::vector<int> bubbleColumnQueue;
    int bubbleTarget = 0;

    std::array<Node*, kEffectNodeCount> effectNodes{};
    std::array<Node*, kFlavorCount> scoreLabelNodes{};

    /// The groups of this frame's scan, until their pieces are destroyed.
    std::vector<Cells> matchGroups;
    int matchGroupsThisMove = 0;
    /// A combination has used up the swap; its move is counted when the pause ends.
    bool comboMovePending = false;
    bool iceMayGrow = false;
    bool shuffleInProgress = false;
    // What waits for the board to settle after a move.
    bool tracksPending = false;
    bool cheerleaderActionPending = false;
    bool bubblesPending = false;
    bool bugsPending = false;

    bool peanutOption = false;
    bool questEnabled = false;
    int questGemsThisLevel = 0;

    /// The highlighted cells whose colour the layout fixes, and these colours.
    std::set<int> fixedTutorialCells;
    std::set<int> fixedTutorialFlavors;
    WeakPtr<DialogLayer> waitingDialog;
    /// Keeps touches beside the board from the screen while a tutorial shows. It is a child of the board.
    Node* tutorialTouchListener = nullptr;
};

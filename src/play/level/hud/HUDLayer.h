#pragma once

#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <vector>

#include "engine/Engine.h"
#include "model/boosters/BoosterManager.h"

class BerryJar;
class Cheerleader;
class Gem;
class ScoreProgressBar;

/// The level screen's head-up display: the goals panel with the star bar, the moves panel, the booster bar and
/// everything that flies to or from them. It also leaves the board its space and places the cheerleader and the
/// berry jar, which the level screen adds behind the board. Each topic below has its own source file.
class HUDLayer : public Layer {
public:
    /// Answers whether the button may show the new state.
    using BoosterToggle = std::function<bool(BoosterManager::Type, bool on)>;
    using BoosterPurchase = std::function<void(BoosterManager::Type)>;
    enum class TutorialLayer { Board, Booster };

    // Panels, moves and score (HUDLayer.cpp)

    static HUDLayer* create(int level, const std::vector<int>& colourGoals, int targetScore, Size size,
                            const std::vector<int>& starScores, BoosterManager::Type tutorialBooster,
                            const BoosterToggle& onBoosterToggle, const BoosterPurchase& onBoosterBuy);
    bool init(int level, const std::vector<int>& colourGoals, int targetScore, Size size,
              const std::vector<int>& starScores, BoosterManager::Type tutorialBooster,
              const BoosterToggle& onBoosterToggle, const BoosterPurchase& onBoosterBuy);
    void update(float dt) override;
    void setMoves(int moves, bool animated);
    void setScore(int score, bool inBonus);
    void playPanelsStartAnimation(Callback onDone);
    /// What is left for the board between the panels and the booster bar, in world points.
    Rect getAvailableGridSpace() const;

    // Goal counters (HUDLayerGoals.cpp)

    void setFlavorCounter(int code, int amount, bool relative);
    /// Adds one berry to the jar and to the saved quest, whatever the arguments.
    void setQuestCounter(int flavor, int amount, bool relative);
    void showGoalCompleteEffect(int code);
    void showScoreGoalCompleteEffect();

    // Booster bar and tutorials (HUDLayerBoosters.cpp)

    /// Circles the button between these two opposite corners, given in world points.
    void playAnimationOnButton(Vec2 corner, Vec2 oppositeCorner);
    void stopAnimationOnButton();
    void addTutorial(Node* overlay, TutorialLayer layer);
    void displayGoalHint();
    void removeTutorialElements();

    // Flights (HUDLayerFlights.cpp)

    /// Flies a collected piece from a world point to its counter, or to the jar.
    void animateCounter(Gem* piece, Vec2 from, Callback onDone);
    /// Sends a spare move as a star to the piece at a world point.
    void animateBonusBlast(Vec2 to, Size cell, float duration);

    // The golden heart (HUDLayerGoldHeart.cpp)

    /// Adds the star bar, and the golden heart when the level has one. The display must have its parent by then.
    void addMiniGameHeart();
    void animateGoldHeartCollect(Callback onDone);

    RefPtr<Cheerleader> cheerleader;
    RefPtr<BerryJar> berryJar;
    /// How high a dialog must sit to clear the booster tutorial's arrow; the initial value means anywhere.
    float boosterTutorialTop = std::numeric_limits<float>::min();
    bool goldHeartEarned = false;

    Sprite* movesPanel = nullptr;
    Sprite* goalsPanel = nullptr;
    Sprite* bottomBar = nullptr;
    Label* movesLabel = nullptr;
    Label* scoreLabel = nullptr;
    /// Null unless the level is played for score.
    Label* scoreTargetLabel = nullptr;
    /// By goal code. Each icon stands alone in a node that pulses.
    std::map<int, Sprite*> goalIcons;
    std::map<int, Label*> goalLabels;
    ScoreProgressBar* scoreBar = nullptr;

private:
    enum ZOrder { kZBottomBar, kZMovesPanel, kZGoalsPanel, kZInFront, kZEffects = 5 };
    struct GoldHeartBar {
        Sprite* frame = nullptr;
        /// The stencil that the star bar stretches with the score.
        Sprite* fill = nullptr;
    };

    void addMovesPanel();
    void placeFigures();
    void updateMovesLabel(float dt);

    void addGoalCounters(const std::vector<int>& colourGoals);
    void addGoalCounter(int code, Vec2 position);
    void addScoreTarget();

    void addBottomBar(BoosterManager::Type tutorialBooster, const BoosterToggle& onToggle,
                      const BoosterPurchase& onBuy);
    void addBoosterTutorial(Node* button);

    Action* flightToJar(const Gem* piece) const;
    Action* flightToCounter(const Gem* piece) const;
    void launchBonusStar(Vec2 from, Vec2 to, float cellWidth, float duration);

    void flyInGoldHeart();
    void addGoldHeartBar();

    int level = -1;
    int targetMoves = 0;
    float displayedMoves = 0;
    /// Moves a second.
    float movesCountRate = 0;
    float movesLabelScale = 1;
    int lastScore = 0;
    std::vector<int> starScores;
    int targetScore = 0;
    Size goalIconSize;
    /// A goal counter went down in this frame; however many did, one sound plays.
    bool counterDecreased = false;

    Node* boosterTutorialShade = nullptr;
    Sprite* goalHintArrow = nullptr;
    ColorLayer* goalHintShade = nullptr;
    WeakPtr<ParticleSystem> buttonHighlight;

    Sprite* goldHeart = nullptr;
    GoldHeartBar goldHeartBar;
    bool goldHeartCollecting = false;
    /// Oldest first.
    std::deque<RefPtr<Sprite>> flyingStars;
};

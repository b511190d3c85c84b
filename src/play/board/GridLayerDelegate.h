#pragma once

#include <vector>

#include "engine/Engine.h"
#include "model/GameManager.h"

class Gem;

/// What the board asks of the screen that hosts it, and tells it. The board itself knows nothing of the score, the
/// moves or the goals. It does not own its delegate, which must outlive it.
class GridLayerDelegate {
public:
    enum class EventAnimationType {
        RainbowCombo,
        BigCascade,
        GoalReached,
        BonusCheer,
        ShuffleBooster,
        NoMovesShuffle,
        LevelWon,
        LevelLost,
        CatAttack,
    };

    /// The rectangle that the board may fill.
    virtual Rect getAvailableGridSpace() = 0;
    virtual bool getAlternateGemSprite(int flavor) = 0;
    virtual std::vector<GameManager::CellDescription> getGridPattern() = 0;

    /// Scores a removed piece. True when the host has lifted it off the board to fly it to a goal counter.
    virtual bool incrementScore(Gem* gem) = 0;
    virtual int getScore() = 0;
    /// Sets the board's `levelEnded` when no move is left.
    virtual void decrementMoves(int count) = 0;
    virtual int getMoves() = 0;
    virtual void incrementBoostersUsed() = 0;

    /// Called in every still frame once the level has ended. It is `final` when no shuffle can give a move.
    virtual void showGameOver(bool final) = 0;
    /// The completion, which may be empty, runs when the animation ends.
    virtual void animateEvent(EventAnimationType event, Callback completion) = 0;
    virtual void checkForLevelCompletion() = 0;
    /// What this many pieces are worth; it adds nothing to the score.
    virtual int getPoints(int pieces) = 0;
    virtual void animateBonusBlast(Vec2 position, Size size, float duration) = 0;
    virtual void addGridTutorial(Node* overlay, bool layer) = 0;

    virtual void stripeMatched(int count) = 0;
    /// Square bombs.
    virtual void glowMatched(int count) = 0;
    virtual void rainbowMatched(int count) = 0;
    virtual void honeycombMatched(int count) = 0;
    virtual void jellyMatched(int count) = 0;
    virtual void peanutButterMatched(int count) = 0;
    virtual void cactusDropped(int count) = 0;
    virtual void bugDropped(int count) = 0;
    virtual void gearCollected(int count) = 0;

    virtual int getBoostersUsed() = 0;
    /// Called once for each move, when the board has settled after it.
    virtual void cheerleaderDoNextAction() = 0;

protected:
    ~GridLayerDelegate() = default;
};

#pragma once

#include <map>
#include <string>
#include <vector>

#include "play/board/GridLayer.h"
#include "play/board/rules/AvailableMoves.h"
#include "support/Harness.h"
#include "ui/GraphicsManager.h"

/// A board without a level screen, for tests and pictures. It is the board's delegate and counts what it is told.
///
/// Boards are written top row first, with "/" between rows and spaces between the layout items of a row.
class BoardRig final : public GridLayerDelegate {
public:
    /// Starts the harness and loads the art of the board.
    explicit BoardRig(Harness& harness);

    /// Puts a new board in the scene in place of the last, and lets it run for a frame.
    void lay(const std::string& rows);
    /// The same with nothing left to chance: walls keep the pieces from falling (but for the one above a "!"),
    /// none is shuffled, and "." is a piece of colour 4, 5 or 6 that no single swap lines up.
    void laySealed(const std::string& rows);

    /// Columns and rows count from the bottom left.
    Gem* gemAt(int column, int row) const { return grid->gems[grid->shape().at(column, row)]; }
    void swipe(int column, int row, Direction way);
    void swipe(int cell, Direction way);
    void swipe(const Move& move);
    void useBooster(BoosterManager::Type type, int cell);
    /// Nothing is under way at this moment, or the board has given up.
    bool isAtRest() const;
    void settle();

    /// The board as it would be written for `laySealed`; "x" is an empty cell.
    std::string picture() const;
    /// What the board has reported, such as "move:1 piece:3".
    std::string reports() const;

    RefPtr<GridLayer> grid;
    std::map<std::string, int> reported;

    // To be set before a board is laid.
    std::string flavors = "1,1,1,1,1,1";
    bool peanuts = false;
    int moves = 1000;
    /// Pieces for which this holds are flown off the board, as to a goal counter.
    std::function<bool(const Gem*)> isGoal;
    Callback onCheerleaderTurn;

    Rect getAvailableGridSpace() override { return {{}, visibleSize()}; }
    bool getAlternateGemSprite(int flavor) override;
    std::vector<CellDescription> getGridPattern() override { return layout_; }
    bool incrementScore(Gem* gem) override;
    int getScore() override { return getPoints(reported["piece"]); }
    void decrementMoves(int count) override;
    int getMoves() override { return moves; }
    void incrementBoostersUsed() override { ++reported["booster"]; }
    void showGameOver(bool final) override { (final ? gaveUp : levelOver) = true; }
    void animateEvent(EventAnimationType event, Callback completion) override;
    void checkForLevelCompletion() override {}
    int getPoints(int pieces) override { return 5 * pieces; }
    void animateBonusBlast(Vec2, Size, float) override { ++reported["bonus"]; }
    void addGridTutorial(Node* overlay, bool) override { stage_->addChild(overlay, 1); }
    void stripeMatched(int count) override { reported["stripe"] += count; }
    void glowMatched(int count) override { reported["bomb"] += count; }
    void rainbowMatched(int count) override { reported["rainbow"] += count; }
    void honeycombMatched(int count) override { reported["honeycomb"] += count; }
    void jellyMatched(int count) override { reported["goop"] += count; }
    void peanutButterMatched(int count) override { reported["butter"] += count; }
    void cactusDropped(int count) override { reported["cactus"] += count; }
    void bugDropped(int count) override { reported["bug"] += count; }
    void gearCollected(int count) override { reported["gear"] += count; }
    int getBoostersUsed() override { return reported["booster"]; }
    void cheerleaderDoNextAction() override { runIfSet(onCheerleaderTurn); }

    std::vector<EventAnimationType> events;
    bool levelOver = false;
    bool gaveUp = false;

private:
    GridShape read(const std::string& rows);
    void build(GridShape shape);
    std::string describe(int cell) const;

    Harness& harness_;
    SpritesheetGroups sheets_;
    RefPtr<Node> stage_;
    std::vector<std::string> items_;
    std::vector<CellDescription> layout_;
};

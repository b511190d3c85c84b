/*
 * Prepares levels in the tables of the `GameManager` singleton and opens them directly.
 * `sampleLevel` and `redPiecesLevel` build the data, `replaceLevel` or `stageLevel` puts it in the
 * tables, and `openLevel` then starts the level and waits for its screen. The engine has to be
 * running and the tables filled before a level is replaced. Levels and events count from 1 and the
 * tables from 0, and a number outside them throws.
 */
#include "support/LevelSetup.h"

#include <algorithm>

#include "model/GameManager.h"
#include "play/board/GridLayer.h"
#include "play/level/GameplayLayer.h"
#include "support/Harness.h"
#include "ui/GraphicsManager.h"
#include "ui/LoadingLayer.h"

namespace {

enum DetailColumn { kCheerleaderColumn = 2, kMainColourColumn, kOverlayColourColumn, kGoldHeartColumn = 9 };

std::string& detail(int level, int column) {
    // Gives a reference into the table, so callers change the entry by assigning to the result.
    // Level 1 is row 0.
    return GameManager::getInstance()->levelDetails.at(level - 1).at(column);
}

}  // namespace

void startWithoutScreens(Harness& harness) {
    harness.start();
    GameManager::getInstance();
    GraphicsManager::getInstance()->loadSpritesheet(kCommonSprites, true);
    GraphicsManager::getInstance()->loadSpritesheet(kLoadingSprites);
}

LevelData sampleLevel(const std::vector<std::string>& rows) {
    if (rows.empty()) return sampleLevel(std::vector<std::string>(9, ".,.,.,.,.,.,.,.,."));
    // Commas separate the items, so a row with 8 of them is 9 cells wide. Only the first row is
    // measured; the others must be as long.
    LevelData data{.gridWidth = static_cast<int>(std::ranges::count(rows.front(), ',')) + 1,
                   .gridHeight = static_cast<int>(rows.size()),
                   .moves = 20,
                   .firstStarScore = 500,
                   .secondStarScore = 1000,
                   .thirdStarScore = 1500,
                   .flavors = "1,1,1,1,1,0"};
    // Each row goes in front of those before it, so the layout starts with the bottom row: the
    // rows "a,b" and "c,d" become "c,d,a,b".
    for (const std::string& row : rows) data.layout = data.layout.empty() ? row : row + "," + data.layout;
    return data;
}

LevelData redPiecesLevel(int pieces, int moves) {
    LevelData data = sampleLevel();
    data.moves = moves;
    data.goalType1 = "ELEMENT_01";
    data.goalAmount1 = pieces;
    return data;
}

void replaceLevel(int level, LevelData data) {
    auto* game = GameManager::getInstance();
    const int event = game->currentEvent;
    data.level = level;
    // An event's layouts begin with three items that are no cells.
    if (event > 0) data.layout.insert(0, ",,,");
    (event > 0 ? game->eventLevels.at(event - 1) : game->levels).at(level - 1) = std::move(data);
    (event > 0 ? game->eventDialogs.at(event - 1) : game->dialogs).erase({GameManager::DialogLocation::Level, level});
}

// `replaceLevel` follows the event in play while `detail` does not, so call this with no event
// current, or the level and its details end up in different places.
void stageLevel(int level, LevelData data, const std::string& cheerleader) {
    replaceLevel(level, std::move(data));
    detail(level, kCheerleaderColumn) = cheerleader;
    for (const int column : {kMainColourColumn, kOverlayColourColumn, kGoldHeartColumn}) detail(level, column).clear();
}

void offerGoldHeart(int level) {
    // `stageLevel` clears this column, so offer the heart after staging the level.
    detail(level, kGoldHeartColumn) = "yes";
}

void winLevelsBefore(int level) {
    auto* game = GameManager::getInstance();
    // Starts at the latest level, so earlier scores stay as they are. With the latest at 3 and
    // `level` at 6, levels 3, 4 and 5 get just the score of their first goal, and 6 stays open.
    for (int won = game->getLatestLevel(); won < level; ++won) game->setScore(game->getScoreGoal(won).front(), won);
    game->levelUnlockPending = false;
}

GameplayLayer* openLevel(Harness& harness, int level) {
    harness.waitFor([] { return !LoadingLayer::isBusy; });
    // A level screen may already be open, and a search would find that one. The weak pointer turns
    // null when it is destroyed, so only then does the wait for the new screen begin. Without an
    // earlier screen it is null from the start.
    const WeakPtr<GameplayLayer> earlier = findNode<GameplayLayer>();
    GameManager::getInstance()->startLevel(level);
    harness.waitFor([&] { return !earlier; });
    return harness.waitForNode<GameplayLayer>();
}

GameplayLayer* openLevelAndSettle(Harness& harness, int level) {
    GameplayLayer* screen = openLevel(harness, level);
    harness.waitFor([screen] { return screen->grid->isWaitingForMove(); });
    return screen;
}

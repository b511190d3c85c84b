/*
 * Plays a level by repeating one small step: look at the screen, do at most one thing, look again.
 * `playLevel` and `playMove` both loop over `act` and judge progress by the screen's own move
 * counter and flags, not by what the bot believes it did. `act` asks in a fixed order: an open
 * dialog first, then a booster tutorial, then an ordinary move rated by `MoveOutlook`. Both loops
 * also count frames, so a level that never reacts ends them instead of hanging the test.
 */
#include "support/bot/Bot.h"

#include <algorithm>

#include "play/board/GridLayer.h"
#include "play/level/GameplayLayer.h"
#include "play/level/ResultsPopup.h"
#include "play/level/hud/HUDLayer.h"
#include "support/Harness.h"
#include "support/bot/MoveOutlook.h"
#include "ui/PopupManager.h"

namespace {

/// How long the bot looks at a still board before it moves.
constexpr float kGlanceSeconds = 0.15f;
// Let pass after a tutorial tap or a swipe before the bot looks again. Taps on a dialog do not add
// it.
constexpr float kPauseAfterTouch = 0.25f;
// The cast drops the fraction: at 1/60 s per frame, 120 s would be about 7200 frames.
constexpr long kPatienceFrames = static_cast<long>(Bot::kPatience / Harness::kFrameTime);

// Still means no swap in progress, no frozen cell and a settle time above the glance. An empty
// list of counts passes as well.
bool isStill(const GridLayer& grid) {
    return grid.settleTime > kGlanceSeconds && !grid.swapA && !grid.swapB &&
           std::ranges::all_of(grid.frozenCellCounts, [](int count) { return count == 0; });
}

/// Each swap once, and only those that a tutorial allows.
std::vector<Move> allowedMoves(GridLayer& grid) {
    std::vector<Move> moves;
    for (const Move& move : allMoves(grid.view())) {
        // Without this test a swap that is listed twice would be twice as likely to be drawn under
        // `Policy::Random`.
        const auto same = [&](const Move& listed) { return listed.from == move.from && listed.to == move.to; };
        if (grid.gemValidForTutorialInteraction(move.from) && grid.gemValidForTutorialInteraction(move.to) &&
            std::ranges::none_of(moves, same)) {
            moves.push_back(move);
        }
    }
    return moves;
}

Vec2 worldPlaceOf(const GridLayer& grid, int cell) {
    return grid.toWorld(grid.gemPositionForGridIndex(cell));
}

/// The button that declines what a popup offers; null while the popup is still flying in.
Node* wayOutOf(Node* popup) {
    if (popup->actionCount() > 0) return nullptr;
    // Giving up goes before closing. The result is also null when a popup has neither button, and
    // `act` then just steps a frame.
    Label* giveUp = findLabel("GIVE UP", popup);
    return giveUp ? buttonOf(giveUp) : findByName("close", popup);
}

int sumOf(const GoalCounters& counters, int level) {
    int sum = 0;
    for (const Goal& goal : goalsOfLevel(level)) sum += counters[goal.code];
    return sum;
}

std::optional<Bot::Outcome> outcomeOf(const GameplayLayer& screen, Bot::Until until) {
    if (until == Bot::Until::Decision) {
        // Reaching the goals is not enough by itself: the cascade must have come to rest, or the
        // bonus have begun, before the win is reported.
        if (screen.goalReached && (isStill(*screen.grid) || screen.grid->bonusRunning)) return Bot::Outcome::Won;
        if (screen.gameOverShown) return screen.goalReached ? Bot::Outcome::Won : Bot::Outcome::Lost;
    }
    if (!screen.gameOverShown) return std::nullopt;
    // A failed event goes straight back to its map.
    if (!screen.isRunning()) return Bot::Outcome::Lost;
    // With no popup, or one of another name, the level stays undecided, so `playLevel` keeps
    // calling `act`, which deals with that popup.
    const Node* popup = PopupManager::getInstance()->currentPopup();
    if (popup && popup->name() == kLevelWonPopupName) return Bot::Outcome::Won;
    if (popup && popup->name() == kLevelLostPopupName) return Bot::Outcome::Lost;
    return std::nullopt;
}

}  // namespace

// The seed is inverted, so a generator that is given the same plain number elsewhere starts from a
// different seed.
Bot::Bot(Harness& harness, Policy policy, std::uint64_t seed) : harness(harness), policy(policy), random(~seed) {}

Bot::Report Bot::playLevel(Until until) {
    const RefPtr<GameplayLayer> screen = harness.waitForNode<GameplayLayer>();
    Report report{.movesLeft = screen->moves};
    long deadline = director().frameCount() + kPatienceFrames;
    bool bonusBegun = false;
    std::optional<Outcome> outcome;
    while (!outcome && director().frameCount() < deadline) {
        const int movesBefore = screen->moves;
        act(*screen);
        // Patience starts anew whenever the move counter changes, so a long level is not stuck as
        // long as moves are being spent.
        if (screen->moves != movesBefore) deadline = director().frameCount() + kPatienceFrames;
        // Once set this stays set, which freezes the two values below at their last state before
        // the bonus. Overwriting the whole report is harmless, since the other fields are filled
        // in after the loop.
        bonusBegun |= screen->grid->bonusRunning;
        if (!bonusBegun) report = {.scoreBeforeBonus = screen->score, .movesLeft = screen->moves};
        outcome = outcomeOf(*screen, until);
    }
    report.outcome = outcome.value_or(Outcome::Stuck);
    report.score = screen->score;
    report.goalsLeft = sumOf(screen->goals, screen->level);
    return report;
}

bool Bot::playMove(GameplayLayer& screen) {
    const int movesBefore = screen.moves;
    const long deadline = director().frameCount() + kPatienceFrames;
    while (screen.moves >= movesBefore && !screen.gameOverShown && director().frameCount() < deadline) act(screen);
    return screen.moves < movesBefore;
}

/// Does the one thing that there is to do, or lets a frame pass. A dialog takes a swipe for a tap.
void Bot::act(GameplayLayer& screen) {
    // While a popup is up the board is left alone, even if there is nothing to tap yet.
    if (Node* popup = PopupManager::getInstance()->currentPopup()) {
        if (const Node* wayOut = wayOutOf(popup)) return harness.tap(wayOut);
    } else if (followBoosterTutorial(screen)) {
        return harness.advance(kPauseAfterTouch);
    } else if (const std::optional<Move> move = chooseMove(screen)) {
        swipe(screen, *move);
        return harness.advance(kPauseAfterTouch);
    }
    harness.step();
}

bool Bot::followBoosterTutorial(GameplayLayer& screen) {
    GridLayer& grid = *screen.grid;
    if (screen.tutorialBooster != BoosterManager::Type::None && grid.isWaitingForMove()) {
        // A missing button gives false, which lets `act` go on to an ordinary move.
        const Node* button = findByName(BoosterManager::boosterTypeToKey(screen.tutorialBooster), screen.hud);
        if (button) harness.tap(button);
        return button != nullptr;
    }
    if (!grid.boosterActivatedCallback || !grid.tutorialOverlay) return false;
    // A tutorial that names no cells accepts a tap on a random one.
    const int cell = grid.tutorialCells.empty() ? random.below(grid.cellCount()) : *grid.tutorialCells.begin();
    harness.tap(worldPlaceOf(grid, cell));
    return true;
}

std::optional<Move> Bot::chooseMove(GameplayLayer& screen) {
    GridLayer& grid = *screen.grid;
    if (screen.goalReached || !grid.isWaitingForMove() || !isStill(grid)) return std::nullopt;
    std::vector<Move> moves = allowedMoves(grid);
    if (moves.empty()) return std::nullopt;
    // `max_element` returns the first of equal maxima, so shuffling beforehand settles ties at
    // random. Worths of 1.2, 3 and 3 pick index 1, whichever move landed there.
    random.shuffle(moves);
    if (policy == Policy::Random) return moves.front();

    const BoardSight sight = lookAt(screen);
    const Priorities priorities(sight);
    std::vector<float> worths;
    for (const Move& move : moves) worths.push_back(MoveOutlook::worthOf(move, sight, priorities));
    return moves[std::ranges::max_element(worths) - worths.begin()];
}

void Bot::swipe(GameplayLayer& screen, const Move& move) {
    harness.drag(worldPlaceOf(*screen.grid, move.from), worldPlaceOf(*screen.grid, move.to), Harness::kFrameTime);
}

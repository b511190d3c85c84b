/*
 * Looks after a board that waits for the player: offerHintOrShuffle pulses a random move after a
 * quiet spell, or shuffles the pieces when no move is left. rearrangeGems changes only which piece
 * belongs to which cell; shuffleGrid repeats it until isPlayable holds and only then sends the
 * pieces to their new places. Cells stay frozen while their pieces travel, and shuffleInProgress
 * bars a second shuffle meanwhile.
 */
#include "play/board/GridLayer.h"
#include "play/board/rules/AvailableMoves.h"
#include "ui/sound/SoundManager.h"

namespace {

constexpr float kSecondsUntilHint = 10;
// Lets clearHintGems stop the pulse without stopping a piece's other actions.
constexpr int kHintTag = 1;
constexpr float kHintPulseSeconds = 0.375f;

constexpr int kShuffleAttempts = 500;
/// Each shuffled piece waits up to this long before it sets off.
constexpr float kShuffleSpreadSeconds = 2;
constexpr float kShuffleMoveSeconds = 0.5f;

}  // namespace

GridLayer::Cells GridLayer::findAvailableMove(bool random) {
    std::optional<Move> move = firstMove(view());
    if (!move) return {};
    // The check above ensures that there is at least one move to pick from.
    if (random) move = rng().pick(allMoves(boardView));

    Cells cells(move->hint.begin(), move->hint.end());
    std::erase(cells, kNoCell);
    return cells;
}

/// There is a move, and no piece would drop into a honeycomb before it is made.
bool GridLayer::isPlayable() {
    return firstMove(view()) && !anyDroppableAboveHoneycomb();
}

void GridLayer::offerHintOrShuffle() {
    if (firstMove(view())) {
        if (settleTime > kSecondsUntilHint && hintGems.empty() && !waitingDialog && !tutorialOverlay) showHint();
        return;
    }

    // Pieces in motion or frozen cells may still bring about a move, so the shuffle waits for
    // them.
    const bool busy = std::ranges::any_of(gems, &Gem::isMoving) ||
                      std::ranges::any_of(frozenCellCounts, [](int count) { return count > 0; });
    if (!busy && shuffleGrid()) delegate->animateEvent(GridLayerDelegate::EventAnimationType::NoMovesShuffle, {});
}

void GridLayer::showHint() {
    const auto pulse = [] {
        return sequence(sineInOut(scaleBy(kHintPulseSeconds, 1.2f)), sineInOut(scaleBy(kHintPulseSeconds, 1 / 1.2f)));
    };
    for (int cell : findAvailableMove(true)) {
        hintGems.emplace_back(gems[cell])->run(forever(sequence(pulse(), pulse(), delay(5))), kHintTag);
    }
}

void GridLayer::clearHintGems() {
    for (Gem* gem : std::exchange(hintGems, {})) {
        gem->stopActions(kHintTag);
        // The pulse may have been cut off halfway, so the piece returns to its resting scale.
        if (!gem->isGone()) gem->run(sineInOut(scaleTo(kHintPulseSeconds, gem->gridScale)));
    }
}

/// One random arrangement of the pieces that may move; gives their cells.
GridLayer::Cells GridLayer::rearrangeGems() {
    Cells cells = cellsWhere([this](int cell) {
        return gems[cell]->shuffleable && gemIsSwappableAndMatchable(cell) && !gems[cell]->is(Gem::Type::Bubble);
    });
    // These references keep the pieces alive while their slots in the grid are overwritten one by
    // one.
    std::vector<RefPtr<Gem>> pieces;
    for (int cell : cells) pieces.push_back(gems[cell]);
    rng().shuffle(pieces);
    for (std::size_t i = 0; i < cells.size(); ++i) gems[cells[i]] = pieces[i];
    return cells;
}

bool GridLayer::shuffleGrid() {
    if (settleTime <= 0 || shuffleInProgress) return false;
    clearHintGems();

    Cells shuffled;
    int attempts = 0;
    do {
        shuffled = rearrangeGems();
        // The 500th arrangement is not tested any more, so at most 499 are tried for a move.
        if (++attempts == kShuffleAttempts) {
            giveUp();
            return true;
        }
    } while (!isPlayable());

    for (int cell : shuffled) {
        const float wait = rng().between(0, kShuffleSpreadSeconds);
        freezeGem(cell);
        gems[cell]->run(sequence(delay(wait), moveTo(kShuffleMoveSeconds, gemPositionForGridIndex(cell))));
        after(wait + kShuffleMoveSeconds, [this, cell] { unfreezeGem(cell); });
    }
    shuffleInProgress = true;
    // The longest wait plus the move is 2.5 seconds, so the flag falls no sooner than the last
    // piece is due to arrive.
    scheduleOnce("Remove grid shuffle flag", kShuffleSpreadSeconds + kShuffleMoveSeconds,
                 [this] { shuffleInProgress = false; });
    SoundManager::playEffect("Audio/shuffle");
    return true;
}

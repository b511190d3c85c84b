#include "play/board/GridLayer.h"
#include "ui/sound/SoundManager.h"

namespace {

constexpr auto kDetonationKey = "Bonus mode detonation";
constexpr float kDetonationInterval = 1;
/// However many moves are left, they are all sent to the board within this time.
constexpr float kSpendingSeconds = 2;
/// The flight of a move from its counter to a piece.
constexpr float kBlastSeconds = 1;

}  // namespace

/// Each move that is left turns a piece into a stripe; then all specials go off, one by one.
void GridLayer::startBonusMode() {
    if (bonusRunning || levelEnded || pendingEffects != 0) return;
    bonusRunning = true;
    bonusRequested = false;

    Cells cells = cellsWhere(
        [this](int cell) { return gemIsSwappableAndMatchable(cell) && !gems[cell]->isBomb() && !gems[cell]->quest; });
    rng().shuffle(cells);
    const int moves = delegate->getMoves();
    const int stripes = std::min(moves, static_cast<int>(cells.size()));
    const float spacing = kSpendingSeconds / std::max(moves, 1);
    for (int i = 0; i < stripes; ++i) {
        scheduleBonusStripe(cells[i], i * spacing,
                            i % 2 == 0 ? Gem::Type::HorizontalStripe : Gem::Type::VerticalStripe);
    }

    scheduleOnce("Delay bonus sequence cheerleader animation", stripes * spacing, [this] {
        schedule(kDetonationKey, kDetonationInterval, [this] { detonateNextBonusBomb(); });
        delegate->animateEvent(GridLayerDelegate::EventAnimationType::BonusCheer, {});
    });
}

void GridLayer::scheduleBonusStripe(int cell, float startSeconds, Gem::Type stripe) {
    const std::string number = std::to_string(cell);
    scheduleWhileInCell("Delay bonus animation for gridIndex: " + number, startSeconds, cell, [this, cell] {
        const Size onScreen = toWorldTransform().apply(Rect{0, 0, cellSize, cellSize}).size;
        delegate->animateBonusBlast(gems[cell]->position(), onScreen, kBlastSeconds);
        delegate->decrementMoves(1);
    });
    scheduleWhileInCell("Delay set gem type for gridIndex: " + number, startSeconds + kBlastSeconds, cell, [=, this] {
        gems[cell]->setType(stripe);
        SoundManager::playEffect("Audio/match_squish_var01");
    });
}

void GridLayer::detonateNextBonusBomb() {
    // Dirt would keep its special through every blast, and the bonus would never end.
    const Cells bombs = cellsWhere(
        [this](int cell) { return gems[cell]->isBomb() && gemIsSwappable(cell) && !gems[cell]->hasBlocker(); });
    if (!bombs.empty()) {
        gems[rng().pick(bombs)]->setMatched();
    } else if (settleTime > 0) {
        bonusRunning = false;
        levelEnded = true;
        unschedule(kDetonationKey);
    }
}

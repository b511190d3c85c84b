#include "play/board/GridLayer.h"
#include "play/board/pieces/BoardEffects.h"

namespace {

using Cells = GridLayer::Cells;

constexpr std::size_t kRewardPieces = 3;

/// Pieces in the same or neighbouring rows or columns could soon line up by themselves.
bool areNear(GridShape shape, int a, int b) {
    return std::abs(shape.row(a) - shape.row(b)) <= 1 || std::abs(shape.column(a) - shape.column(b)) <= 1;
}

/// Three of the cells of which no two are near, searching from the end of the list; or none.
Cells threeApart(GridShape shape, const Cells& cells) {
    const int last = static_cast<int>(cells.size()) - 1;
    for (int i = last - 2; i >= 0; --i) {
        for (int j = last - 1; j > i; --j) {
            if (areNear(shape, cells[i], cells[j])) continue;
            for (int k = last; k > j; --k) {
                if (areNear(shape, cells[i], cells[k]) || areNear(shape, cells[j], cells[k])) continue;
                return {cells[i], cells[j], cells[k]};
            }
        }
    }
    return {};
}

}  // namespace

void GridLayer::openChest(int cell) {
    Gem* chest = gems[cell];
    chest->animateChestOpen([this, chest] { giveChestReward(chest); });

    auto* sparkles =
        addParticles("Particles/ChestOpen.plist", chest->position() + Vec2{0, 0.25f * cellSize}, kChestSparkles);
    fitParticles(sparkles, 2 * sparkles->config().startSize.base, 0.75f * cellSize);
}

/// Three ordinary pieces take the chest's colour.
void GridLayer::giveChestReward(const Gem* chest) {
    // Coins that match beside chests can keep them opening for minutes, and a decided level has to end.
    if (bonusRequested || bonusRunning || levelEnded) return;
    Cells candidates = cellsWhere([&](int cell) {
        const Gem* gem = gems[cell];
        return gem->is(Gem::Type::Normal) && gem->flavor != chest->flavor && gemIsSwappableAndMatchable(cell);
    });
    rng().shuffle(candidates);

    Cells chosen = threeApart(shape(), candidates);
    if (chosen.empty()) {
        chosen.assign(candidates.begin(), candidates.begin() + std::min(candidates.size(), kRewardPieces));
    }
    for (int cell : chosen) throwChestPiece(chest, cell);
}

void GridLayer::throwChestPiece(const Gem* chest, int cell) {
    const int flavor = chest->flavor;
    const Vec2 target = gemPositionForGridIndex(cell);
    const float diagonal = Vec2{width, height}.length() * cellSize;
    const float reach = std::min(chest->position().distanceTo(target) / diagonal, 1.0f);
    const float seconds = 2 * reach * reach + 1;
    const float fullScale = gemScaleForContentSize();

    const Vec2 start = chest->position() + Vec2::fromAngle(rng().between(0, 2 * kPi)) * (cellSize / 6);
    Gem* piece = add(Gem::create(flavor, true, false), start, kZOverEffects);
    piece->setScale(0.25f * fullScale);
    piece->run(sequence(together(sineIn(bezierTo(seconds, chest->position() + Vec2{0, 2 * cellSize}, target, target)),
                                 backOut(scaleTo(seconds, fullScale))),
                        removeSelf()));

    holdSettling(seconds + 0.1f);
    addPendingEffect(seconds);
    freezeGem(cell);
    after(seconds, [=, this] {
        addRing(target, 0.75f * fullScale, 0)
            ->run(sequence(together(scaleBy(0.5f, 1.8f), glimmer(0.5f)), removeSelf()));
        gems[cell]->setFlavor(flavor, true);
        unfreezeGem(cell);
    });
}

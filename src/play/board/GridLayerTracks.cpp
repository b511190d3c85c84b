#include "play/board/GridLayer.h"
#include "play/board/pieces/Track.h"

namespace {

constexpr float kStepSeconds = 0.6f;

}  // namespace

void GridLayer::moveTracks() {
    for (Track* track : tracks) takeExitSnapshot(track);
    for (Track* track : tracks) advanceTrack(track);
    holdSettling(kStepSeconds);
}

void GridLayer::takeExitSnapshot(Track* track) {
    Gem* gem = gems[track->parts.back().cell];
    const int count = gem->is(Gem::Type::Honeycomb) ? gem->honeycombFill
                      : gem->is(Gem::Type::Burger)  ? gem->burgerLayers
                                                    : 0;
    track->exitSnapshot = {gem->flavor, gem->type, gem->blocker, gem->state, count};
    if (track->closed) return;

    // A bubble takes its column along to the track it comes out on; if there is none, the column gets a new one.
    const bool feedsAny =
        std::ranges::any_of(tracks, [&](Track* other) { return !other->closed && feederOf(other) == track; });
    if (feedsAny) track->exitSnapshot.bubbleColumn = forgetBubble(gem);
    requeueBubbleColumn(gem);
}

/// An open track that no other feeds gets its own pieces back.
Track* GridLayer::feederOf(Track* track) const {
    const int link = track->parts.front().link;
    const auto feeder =
        std::ranges::find_if(tracks, [&](Track* other) { return other != track && other->parts.back().link == link; });
    return link >= 0 && feeder != tracks.end() ? *feeder : track;
}

void GridLayer::advanceTrack(Track* track) {
    track->animate();

    RefPtr<Gem> carried = gems[track->parts.back().cell];
    if (!track->closed) {
        slideOffTrack(track, carried);
        carried = receiveOnTrack(track);
    }
    for (const TrackPart& part : track->parts) {
        std::swap(carried, gems[part.cell]);
        Gem* gem = gems[part.cell];
        if (!gem->isGone()) gem->run(sineOut(moveTo(kStepSeconds, gemPositionForGridIndex(part.cell))));

        freezeGem(part.cell);
        after(kStepSeconds, [this, cell = part.cell] {
            unfreezeGem(cell);
            gems[cell]->velocity = {};
        });
    }
    addPendingEffect(kStepSeconds + 0.01f);
}

void GridLayer::slideOffTrack(const Track* track, Gem* gem) {
    dropFromSwap(gem);
    if (gem->isGone()) return gem->setReadyToRemove(true);

    const TrackPart& last = track->parts.back();
    Gem* copy = gemClip->add(Gem::create(gem), gemPositionForGridIndex(last.cell));
    copy->run(sequence(sineOut(moveBy(kStepSeconds, cellStep(last.exitSide()))), removeSelf()));
    gem->removeFromParent();
}

/// A piece like the one that left the feeding track, waiting just before this one's first cell.
Gem* GridLayer::receiveOnTrack(Track* track) {
    const Track::ExitSnapshot& fed = feederOf(track)->exitSnapshot;
    const TrackPart& first = track->parts.front();

    Gem* gem = getStandardGem(fed.flavor, shape().column(first.cell), shape().row(first.cell), false);
    gemClip->add(gem, gem->position() + cellStep(first.entrySide()), kZGems);
    gem->setType(fed.type);
    gem->setBlocker(fed.blocker, false);
    if (gem->is(Gem::Type::Honeycomb)) gem->setHoneycombFill(fed.count);
    if (gem->is(Gem::Type::Burger)) {
        while (gem->burgerLayers < fed.count) gem->addBurgerIngredient(false);
    }
    if (fed.bubbleColumn) bubbleColumns[gem] = *fed.bubbleColumn;

    // No animation comes along that would end a change or a destruction.
    if (fed.state >= Gem::State::Destroying) gem->vacate();
    if (fed.state == Gem::State::Matched) gem->setMatched();
    return gem;
}

/*
 * Animates what flies across the HUD: collected pieces on their way to a counter or the berry jar,
 * and bonus stars that leave the moves panel. World positions are first turned into this layer's
 * space, in which the curves are built. Rings, rays and stars remove themselves at the end of
 * their actions, while a collected piece ends its flight with the caller's onDone.
 */
#include "play/board/pieces/Gem.h"
#include "play/level/Goals.h"
#include "play/level/hud/BerryJar.h"
#include "play/level/hud/HUDLayer.h"
#include "ui/CommonUIElements.h"
#include "ui/sound/SoundManager.h"

namespace {

constexpr auto kRingFrame = "level_bonus_ring";

/// A collected piece first swings a little toward the bottom right corner of the screen.
Action* swoop(float seconds, Vec2 from, Vec2 to, float dropHeight) {
    // The swing grows with the square root of the distance: 120 points for a way of 400, 180 for
    // one of 900. dropHeight lifts the second control point, so that the piece comes down on its
    // target from above.
    const Vec2 away = (Vec2{visibleSize().width, 0} - from).normalized();
    return sineIn(bezierTo(seconds, from + away * (6 * std::sqrt(from.distanceTo(to))), to + Vec2{0, dropHeight}, to));
}

Action* swellThenShrink(float startScale, float endScale) {
    return sequence(scaleTo(0.3f, 1.2f * startScale), sineIn(scaleTo(0.7f, endScale)));
}

// The removal is part of the flash, so the flash must not be shorter than an action run together
// with it.
Action* flash(float seconds) {
    return sequence(sineOut(fadeIn(seconds / 2)), sineIn(fadeOut(seconds / 2)), removeSelf());
}

Sprite* addUnseen(Node* parent, Sprite* sprite, Vec2 position, int zOrder) {
    sprite->setOpacity(0);
    return parent->add(sprite, position, zOrder);
}

}  // namespace

void HUDLayer::animateCounter(Gem* piece, Vec2 from, Callback onDone) {
    const Vec2 start = toLocal(from);
    // The piece has to be in this layer before the flight is built, because the curve starts from
    // piece->position().
    add(piece, start, kZGoalsPanel);
    Action* flight = piece->quest ? flightToJar(piece) : flightToCounter(piece);
    piece->run(sequence(call([piece] { piece->animateCollecting(); }), delay(piece->destructionDelay), flight,
                        call(std::move(onDone))));
}

Action* HUDLayer::flightToJar(const Gem* piece) const {
    const float jarHeight = CommonUIElements::getCascadeBoundingBox(berryJar).size.height;
    const Vec2 mouth = toLocal(berryJar->toWorld({})) + Vec2{0, 0.3f * jarHeight};
    return together(swoop(1.5f, piece->position(), mouth, 2 * jarHeight),
                    swellThenShrink(piece->scale(), 0.6f * piece->scale()), sequence(delay(1.3f), fadeOut(0.2f)));
}

Action* HUDLayer::flightToCounter(const Gem* piece) const {
    const auto icon = goalIcons.find(goalCodeForPiece(*piece));
    // A piece without a goal icon flies to the score target or, where there is none either, to the
    // middle of the goals panel.
    const Node* counter = icon != goalIcons.end() ? static_cast<Node*>(icon->second) : scoreTargetLabel;
    if (!counter) counter = goalsPanel;
    return together(swoop(1, piece->position(), toLocal(counter->toWorld(counter->center())), 0),
                    swellThenShrink(piece->scale(), counter->scale()));
}

void HUDLayer::animateBonusBlast(Vec2 to, Size cell, float duration) {
    const Rect moves = movesLabel->boundingBox();
    const Vec2 start = toLocal(movesPanel->toWorld(moves.center() + Vec2{0, 0.4f * std::sqrt(moves.size.height)}));
    const Vec2 target = toLocal(to);
    const float cellWidth = cell.width * scale();

    auto* ring = addUnseen(this, Sprite::fromFrame(kRingFrame), start, kZMovesPanel);
    ring->run(together(scaleTo(duration, movesPanel->boxWidth() / ring->width()), flash(duration)));
    auto* rays = addUnseen(this, CommonUIElements::raysSprite(), start, kZMovesPanel);
    rays->setScale(ring->width() / std::max(rays->width(), rays->height()));
    rays->run(together(rotateBy(duration, 30), flash(duration)));

    launchBonusStar(start, target, cellWidth, duration);
    SoundManager::playEffect("Audio/shuffle02");

    // This ring starts before the star lands: with a duration of 0.8 it appears from 0.6 on, the
    // star arrives at 0.8, and the ring is gone at 1.4.
    addUnseen(this, Sprite::fromFrame(kRingFrame), target, kZBottomBar)
        ->run(sequence(delay(0.75f * duration),
                       together(sineIn(scaleTo(duration, 2 * cellWidth / ring->width())),
                                sequence(sineIn(fadeIn(duration / 2)), sineOut(fadeOut(duration / 2)))),
                       removeSelf()));
}

void HUDLayer::launchBonusStar(Vec2 from, Vec2 to, float cellWidth, float duration) {
    auto* star = add(Sprite::fromFrame("level_starbar_star_full"), from, kZEffects);
    // Each star follows behind those that left before it.
    for (Sprite* earlier : flyingStars) earlier->setZOrder(kZEffects);
    // A landing star takes the front entry off the queue. That is its own entry only while stars
    // land in the order they left, so overlapping flights need durations that keep this order.
    flyingStars.push_back(star);

    // Both control points pull the curve to the left, the second one less the nearer the target is
    // to the left edge. A bend of 200 and a target halfway across put it 100 left of the target
    // and 200 above.
    const float bend = movesPanel->width();
    const float fit = cellWidth / star->width();
    star->run(sequence(
        together(quadIn(bezierTo(duration, from + Vec2{-bend, 0}, to + Vec2{-bend * to.x / width(), bend}, to)),
                 sequence(sineInOut(scaleTo(duration / 2, 1.1f * fit)), sineInOut(scaleTo(duration / 2, fit))),
                 sineInOut(rotateBy(duration, rng().between(180, 360)))),
        call([this] { flyingStars.pop_front(); }), removeSelf()));
}

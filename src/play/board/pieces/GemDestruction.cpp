/*
 * Ends a piece, or turns it into its pending type instead. startDestruction marks it as being
 * destroyed and picks one course by kind, pending type and whether it is animated. Two things then
 * happen apart from each other: the state becomes `Empty`, which frees the cell, and the animation
 * reports its end through setReadyToRemove. Debris and splashes are added to the parent, because
 * the piece itself shrinks or is hidden meanwhile.
 */
#include "play/board/pieces/BoardEffects.h"
#include "play/board/pieces/Gem.h"

namespace {

/// From the start of an ordinary destruction until the cell is free.
constexpr float kDestructionSeconds = 0.6f;
/// A rainbow or honeycomb holds its cell for as long as its stars fly.
constexpr float kStarFlightSeconds = 2.0f / 3;
// The cells of a bone are free after this time, though its own animation runs for 1.4 seconds.
constexpr float kBoneSeconds = 0.5f;
constexpr int kZLollipopDebris = 13;
constexpr Color3 kPoisonSplashColor{90, 141, 1};

/// The unit vector of an angle in degrees, clockwise from straight up.
Vec2 heading(float degrees) {
    return Vec2::fromAngle(toRadians(90 - degrees));
}

/// A little less than `fraction`, by chance.
float roughly(float fraction) {
    // Takes off 0 to 0.18, so 0.6 becomes 0.42 to 0.6 and 1.45 becomes 1.27 to 1.45.
    return fraction - rng().below(10) * 0.02f;
}

/// Throws a chip outward by `flight`, shrinking and fading.
Sprite* throwChip(const std::string& frame, float rotation, Vec2 flight) {
    const float scale = 1.2f + rng().below(4) / 10.0f;
    auto* chip = Sprite::fromFrame(frame);
    chip->setScale(scale);
    chip->setRotation(rotation);
    // The fade fills the end of the flight: 0.1625 + 0.0875 = 0.25 seconds. The chip has no parent
    // yet; the caller must add it.
    chip->run(sequence(together(sineOut(moveBy(0.25f, flight)), scaleTo(0.25f, 0.4f * scale),
                                sequence(delay(0.1625f), fadeOut(0.0875f))),
                       removeSelf()));
    return chip;
}

}  // namespace

void Gem::setMatched() {
    // A late match must not bring a destroyed piece or a placeholder back into play.
    if (!isGone()) state = State::Matched;
}

void Gem::setReadyToRemove(bool ready) {
    // The test comes before the store, so the first true is only remembered and the second removes
    // the piece. Each side must therefore report once; false takes back an earlier report.
    if (ready && readyToRemove) removeFromParent();
    readyToRemove = ready;
}

void Gem::vacate() {
    state = State::Empty;
    setVisible(false);
    // Stands in for the end of an animation, so the board's own report is enough to remove the
    // piece.
    setReadyToRemove(true);
}

Action* Gem::becomeEmpty() {
    // The state changes on the piece that made the action, whichever node runs it.
    return call([this] { state = State::Empty; });
}

void Gem::startDestruction(bool animated, float extraSeconds) {
    // Both fields are set before the choice below, since shrinkAway reads the delay and
    // changeIntoPendingType checks for `Destroying`.
    extraDelay = extraSeconds;
    state = State::Destroying;
    if (is(Type::Bone)) return destroyBone(animated);
    if (is(Type::Bubble) && parent()) popBubble();

    // The order of the tests matters: a pending type comes before detonation, so a stripe that is
    // to become a rainbow changes and does not blow up. Without animation the pending type is not
    // looked at, and the piece just becomes empty after 0.6 seconds plus the extra delay.
    if (!animated) {
        scheduleOnce("A gem is being destoryed without animation", extraDelay + kDestructionSeconds,
                     [this] { state = State::Empty; });
    } else if (isSpecial(pendingType)) {
        animateTurningIntoBomb(pendingType);
    } else if (pendingType != Type::None) {
        changeIntoPendingType();
    } else if (isJubby() && isBomb()) {
        animateBombDetonation();
    } else {
        // These hide the piece and leave debris behind; shrinkAway still has to run for its timing
        // and its report.
        if (is(Type::Snow)) scatterSnow();
        if (is(Type::Peanut)) scatterPeanutChips();
        if (is(Type::Lollipop)) scatterLollipop();
        shrinkAway();
    }
}

void Gem::shrinkAway() {
    run(sequence(delay(destructionDelay), sineInOut(scaleTo(0.125f, 1.15f * gridScale)),
                 together(sineInOut(scaleTo(0.25f, 0)), sineIn(fadeOut(0.25f))),
                 call([this] { setReadyToRemove(true); })));

    const float untilSplash = destructionDelay + 0.25f;
    // Counted from the start of the destruction, so `destructionDelay` shortens the last wait and
    // does not move the end. With 0.1 and no extra delay the splash comes at 0.35 and the cell is
    // free at 0.6; a rainbow holds it until about 1.27. The wait stays positive while
    // `destructionDelay` is below 0.35 plus the extra delay.
    const float untilEmpty =
        kDestructionSeconds + extraDelay + (is(Type::Rainbow, Type::Honeycomb) ? kStarFlightSeconds : 0);
    const auto splash = [this] {
        if (isJubby()) splashEffect();
    };
    run(sequence(delay(untilSplash), call(splash), delay(untilEmpty - untilSplash), becomeEmpty()));
}

void Gem::animateBombDetonation() {
    if (!isStripe() && !is(Type::SquareBomb)) return;
    sprite->run(together(sequence(scaleTo(1.0f / 12, 1.2f), scaleTo(1.0f / 3, 1.3f), scaleTo(1.0f / 6, 0)),
                         sequence(delay(5.0f / 12), fadeOut(1.0f / 6))));
    // The sprite has vanished after 1/12 + 1/3 + 1/6 = 7/12 second, when the end is reported. The
    // cell is held until just over one second.
    run(sequence(delay(7.0f / 12), call([this] { setReadyToRemove(true); }), delay(13.0f / 30), becomeEmpty()));
}

void Gem::destroyBone(bool animated) {
    run(sequence(delay(kBoneSeconds), becomeEmpty()));
    // The parts remove themselves as they become empty; the head stays in the scene to carry the
    // picture of the whole bone.
    for (Gem* part : boneParts) part->run(sequence(delay(kBoneSeconds), part->becomeEmpty(), removeSelf()));

    // A bone that flies to its counter is handed over by whoever flies it.
    const auto finish = [this, animated] {
        if (animated) setReadyToRemove(true);
    };
    // The turn ends at 770 degrees whatever the starting angle: a bone at 90 turns by 680.
    // Meanwhile it moves to the head's origin and shrinks by its cell count, to 1/6 for a bone of
    // 2 by 3.
    boneNode->run(sequence(
        sineOut(scaleTo(0.2f, 1.2f)), sineIn(scaleTo(0.2f, 1)),
        together(sineInOut(rotateBy(1, 770 - boneNode->rotation())), scaleTo(1, 1.0f / (boneWidth * boneHeight)),
                 moveBy(1, -boneNode->position()), sequence(delay(0.8f), fadeOut(0.2f))),
        call(finish)));
}

void Gem::popBubble() {
    clearDecorations();
    parent()->add(playOnce("element_bubble_pop", 4), position())->setScale(scale());
}

void Gem::changeIntoPendingType() {
    add(Sprite::fromFrame("level_bonus_ring"), {}, 3)
        ->run(sequence(together(sineInOut(scaleBy(0.5f, 1.5f)), sineIn(fadeOut(0.5f))), removeSelf()));
    run(sequence(delay(0.125f), call([this] {
                     // Clearing the pending type lets the next destruction really destroy the
                     // piece. If it was vacated during the wait, the state is no longer
                     // `Destroying` and stays as it is.
                     setType(std::exchange(pendingType, Type::None));
                     if (state == State::Destroying) state = State::Idle;
                 })));
}

void Gem::splashEffect() {
    const std::string prefix = numberedName("ruder_squish_", flavor + 1) + (alternate ? "a_" : "_");
    auto* splash = parent()->add(playOnce(prefix, 8, 0.05f), position(), -1);
    splash->setScale(gridScale);
    if (isPoisoned()) recolor(splash, kPoisonSplashColor);
    splash->run(sequence(delay(0.25f), fadeOut(0.15f)));
}

void Gem::scatterSnow() {
    float angle = static_cast<float>(rng().below(360));
    std::vector<std::string> frames;
    for (int kind = 1; kind <= 3; ++kind) {
        // Gives 2 or 3 flakes of the first kind, 3 or 4 of the second and 4 or 5 of the third, 9
        // to 12 in all.
        frames.insert(frames.end(), kind + 1 + rng().below(2), numberedName("blocker_snow_particle", kind));
    }

    const float radius = 0.35f * sprite->width() * gridScale;
    for (const std::string& frame : frames) {
        const Vec2 reach = heading(angle) * radius;
        auto* flake = parent()->add(Sprite::fromFrame(frame),
                                    position() + Vec2{reach.x * roughly(0.6f), reach.y * roughly(0.6f)});
        flake->setScale(1.5f);
        flake->setRotation(angle);
        const Vec2 flight{reach.x * roughly(1.45f), reach.y * roughly(1.45f)};
        flake->run(sequence(
            together(sineOut(moveBy(0.4f, flight)), scaleTo(0.4f, 0.6f), sequence(delay(0.25f), fadeOut(0.15f))),
            removeSelf()));
        // Steps seven places round the circle, so that flakes of one kind, which are neighbours in
        // the list, spread out. Seven shares no factor with 9 to 12, so no direction is used
        // twice: ten flakes step by 252 degrees.
        angle += 7 * 360.0f / frames.size();
    }
    setVisible(false);
}

void Gem::scatterPeanutChips() {
    float angle = static_cast<float>(rng().below(360));
    const int count = 5 + rng().below(2);
    const float radius = 0.3f * sprite->width() * gridScale;
    for (int i = 0; i < count; ++i, angle += 360.0f / count) {
        // The two coordinates draw their jitter of up to 5 degrees separately, so the starting
        // points lie slightly off a true circle.
        const Vec2 jittered{heading(angle + rng().below(11) - 5).x, heading(angle + rng().below(11) - 5).y};
        const Vec2 start = position() + jittered * (radius * roughly(0.6f));
        auto* chip = throwChip("element_peanut_chip", angle, heading(angle) * (radius * roughly(1.45f)));
        parent()->add(chip, start)->run(rotateBy(0.25f, 10.0f + rng().below(20)));
    }
    setVisible(false);
}

void Gem::scatterLollipop() {
    float angle = static_cast<float>(rng().below(360));
    const int count = 5 + rng().below(2);
    const Vec2 centre = position() + Vec2{0, 0.05f * sprite->height()};
    for (int i = 0; i < count; ++i) {
        const bool chunk = i == 0 || i == 3;
        const std::string frame = numberedName(chunk ? "element_lollichunk_" : "element_lollibit_", flavor + 1);
        const Vec2 reach = heading(angle) * (sprite->width() * gridScale * (0.25f + rng().below(10) / 100.0f));
        const Vec2 start = centre + reach * roughly(0.6f);
        parent()->add(throwChip(frame, angle - 90, reach * roughly(1.45f)), start, kZLollipopDebris);
        // An even share give or take 10 degrees: 62 to 82 with five pieces.
        angle += 360.0f / count - 10 + rng().below(21);
    }
    setVisible(false);
}

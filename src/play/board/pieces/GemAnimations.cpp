/*
 * Animates a living piece: bounces, its change into a special, the filling of honeycombs and
 * burgers, chests, bugs and poison. The timed methods start actions and return at once; their
 * callbacks then change the piece's type, state and counters at set moments, so other code can act
 * on the piece in between. Bounces scale `body` and leave the piece's own scale alone, while the
 * change into a special and the poison work on `sprite`.
 */
#include <array>

#include "play/board/pieces/BoardEffects.h"
#include "play/board/pieces/Gem.h"

namespace {

constexpr int kZFlash = 3;

/// The height of each burger layer over the piece's bottom edge, in fractions of the piece.
constexpr std::array kBurgerLayerHeights{0.4f, 0.45f, 0.52f, 0.66f};

/// The pupil rolls on a small circle so that the bug keeps watching the top of the screen.
void addWatchfulPupil(Sprite* bug) {
    auto* pupil = Sprite::fromFrame("bug_pupil");
    if (!pupil->frame()) return;

    const Rect drawn = pupil->frame()->rect();
    const Vec2 rest = bug->center() + pupil->frame()->offset();
    // The pupil circles its resting place at a quarter of its drawn width. Its anchor is the
    // centre of the drawn part, not of the whole frame, so turning it does not shift it.
    const float radius = drawn.size.width / 4;
    bug->add(pupil, rest, {drawn.center().x / pupil->width(), drawn.center().y / pupil->height()});
    bug->schedule("Bug eye look", 0, [bug, pupil, rest, radius] {
        // The gaze is measured in the world but the pupil is placed inside the bug, so the bug's
        // own rotation is added. With the bug turned by 90 degrees and the target straight up, 90
        // + 90 = 180 points to the bug's left, which is up on the screen.
        const Vec2 gaze = visibleSize().at(0.5f, 1) - bug->toWorld(bug->center());
        pupil->setPosition(rest + Vec2::fromAngle(gaze.angle() + toRadians(bug->rotation())) * radius);
        pupil->setRotation(-bug->rotation());
    });
}

void addBlinkingEyelid(Sprite* bug) {
    auto* eyelid = bug->add(Sprite::fromFrame("bug_eyelid_01"), bug->center());
    eyelid->setVisible(false);
    const FrameList blink = namedFrames({"bug_eyelid_01", "bug_eyelid_02", "bug_eyelid_01"});
    // The random factor is drawn once for each bug, so bugs made together drift out of step. The
    // wait is 3.9 to 4.29 seconds and the blink takes 0.3.
    eyelid->run(forever(sequence(delay(3.9f * rng().between(1, 1.1f)), show(), playFrames(blink, 0.1f), hide())));
}

}  // namespace

// Stopping the tagged action first keeps two bounces from scaling `body` at once. The scales are
// absolute and end at 1, so a bounce cut short leaves no lasting distortion.
void Gem::animateBouncing() {
    const auto squash = [](float seconds, float x, float y) { return sineInOut(scaleTo(seconds, x, y)); };
    body->stopActions(kBounceTag);
    body->run(sequence(squash(0.05f, 1.2f, 0.8f), squash(0.15f, 0.9f, 1.1f), squash(0.1f, 1.05f, 0.95f),
                       squash(0.09f, 0.975f, 1.025f), squash(0.08f, 1, 1)),
              kBounceTag);
}

void Gem::animateTurningIntoBomb(Type special) {
    pendingType = Type::None;
    if (!isSpecial(special)) return;

    // From startDestruction this replaces `Destroying`, so the piece counts as in play again and
    // the callback below can tell whether it was destroyed in the meantime.
    state = State::Transforming;
    sprite->run(sequence(
        together(sequence(scaleTo(1.0f / 12, 1.2f), scaleTo(1.0f / 6, 1.25f), scaleTo(1.0f / 12, 0.5f)),
                 sequence(delay(0.25f), fadeTo(1.0f / 12, 85))),
        together(sequence(scaleTo(1.0f / 12, 1.3f), delay(1.0f / 6), sineIn(scaleTo(0.25f, 1))), fadeIn(1.0f / 6))));
    // The type changes after 1/3 second, just as the sprite is smallest and faintest: 1/12 + 1/6 +
    // 1/12 = 1/3. A piece that is gone by then is left alone, and one matched meanwhile keeps that
    // state.
    run(sequence(delay(1.0f / 3), call([this, special] {
                     if (isGone()) return;
                     setType(special);
                     if (state == State::Transforming) state = State::Idle;
                     showSpecialFlash();
                     if (special == Type::Rainbow) showRainbowRays();
                 })));
}

void Gem::showSpecialFlash() {
    auto* ring = add(Sprite::fromFrame("level_bonus_ring"), {}, kZFlash);
    ring->setOpacity(128);
    ring->setScale(0.3f);
    ring->run(sequence(together(fadeIn(1.0f / 6), scaleTo(1.0f / 6, 1.6f)),
                       together(fadeOut(1.0f / 6), scaleTo(1.0f / 6, 2)), removeSelf()));
    addChild(ParticleSystem::fromFile("Particles/bombCreated.plist")->removeWhenFinished(), kZFlash);
}

void Gem::showRainbowRays() {
    auto* rays = add(Sprite::fromFrame("rainbow_rays"), {}, -1);
    rays->setOpacity(0);
    rays->setScale(4);
    rays->run(sequence(together(sequence(fadeIn(0.25f), delay(0.5f), fadeOut(0.25f)),
                                sequence(scaleTo(0.5f, 1.3f), scaleTo(0.5f, 1)), rotateBy(1, -360)),
                       removeSelf()));

    // Five steps of 0.2 seconds fill the same second as the full turn, and the rays behind turn
    // the other way.
    ActionList throb;
    for (float scale : {1.2f, 1.25f, 0.95f, 0.9f, 1.0f}) throb.push_back(scaleTo(0.2f, scale));
    sprite->run(together(sineInOut(rotateBy(1, 360)), sequence(throb)));
}

// The honeycomb takes nothing more until the gulp ends, and the count rises only then. That is why
// the sprite is drawn for the fill plus one: at fill 3 it shows stage 4, then the count becomes 4
// and the honeycomb stays closed.
void Gem::animateHoneycombAbsorption() {
    honeycombAccepting = false;
    run(sequence(gulp(scale(), [this] { updateHoneycombSprite(); }),
                 call([this] { honeycombAccepting = ++honeycombFill < kFullHoneycomb; })));
}

void Gem::animateDroppingIntoHoneycomb(Gem* honeycomb) {
    constexpr float kSeconds = 1.0f / 6;
    // Set before the flight so that the piece is out of play at once. The target is the
    // honeycomb's position in its own parent, so both pieces need the same parent.
    state = State::Destroying;
    body->stopActions(kBounceTag);
    run(sequence(
        together(scaleTo(kSeconds, 0.1f * scale()), fadeOut(kSeconds), moveTo(kSeconds, honeycomb->position())),
        becomeEmpty(), removeSelf()));
    honeycomb->animateHoneycombAbsorption();
}

void Gem::updateHoneycombSprite() {
    showHoneycombStage(honeycombFill + 1);
}

void Gem::setHoneycombFill(int fill) {
    honeycombFill = fill;
    honeycombAccepting = fill < kFullHoneycomb;
    showHoneycombStage(fill);
}

void Gem::showHoneycombStage(int stage) {
    clearDecorations();
    // There are four frames to a flavour: flavour 2 at stage 3 gives 2 * 4 + 3 = 11. The cap at 4
    // keeps a higher stage from running into the next flavour's frames.
    decorate(numberedName("element_honeycomb_jelly", flavor * kFullHoneycomb + std::min(stage, kFullHoneycomb)));
}

void Gem::addBurgerIngredient(bool animated) {
    if (burgerLayers >= kFullBurger) return;

    // Frames count down as the burger grows: the first added layer is frame 4 at height 0.4, the
    // fourth is frame 1 at 0.66. The check above keeps the height index within 0 to 3.
    auto* layer = Sprite::fromFrame(numberedName("element_burger", kFullBurger - burgerLayers));
    decorations.push_back(body->add(layer, {0, sprite->height() * kBurgerLayerHeights[burgerLayers - 1]}, 1));
    ++burgerLayers;
    if (!animated) return;

    layer->setScale(0);
    layer->run(sequence(scaleTo(3.0f / 14, 1.2f), scaleTo(1.0f / 14, 0.95f), scaleTo(1.0f / 7, 1)));
}

void Gem::animateChestOpen(Callback onOpen) {
    if (!is(Type::Chest) || chestOpening) return;

    const auto showClosedChest = [this](bool visible) {
        for (Sprite* decoration : decorations) decoration->setVisible(visible);
    };
    chestOpening = true;
    showClosedChest(false);
    add(Sprite::fromFrame("element_chest01"), {}, 1)
        ->run(sequence(playFrames("element_chest", 1, 12, 0.1f), call([=] { showClosedChest(true); }), removeSelf()));
    // The flag falls after `onOpen` has run, so a call made from inside it is still ignored. The
    // lid animation goes on to 1.2 seconds.
    run(sequence(delay(0.3f), call(std::move(onOpen)), call([this] { chestOpening = false; })));
}

void Gem::setupBugSprite() {
    bugBody = decorate("bug_body_01");
    // Lets the pupil and the eyelid, which are children of the body, fade with it.
    bugBody->setCascadeOpacity(true);
    addWatchfulPupil(bugBody);
    addBlinkingEyelid(bugBody);
}

void Gem::animateBugMoving(float angle) {
    if (!is(Type::Bug) || !bugBody) return;
    bugBody->run(together(sequence(playFrames("bug_body_", 4, 12, 0.1f), playFrames("bug_body_", 1, 3, 0.1f),
                                   playFrames("bug_body_", 1, 1, 0.1f)),
                          sequence(rotateBy(0.3f, angle), delay(0.5f), rotateBy(0.3f, -angle))));
}

void Gem::addPoisonVisuals() {
    auto* poisoned = Sprite::fromFrame(gemFrameName(flavor, type, alternate, false) + "_poison");
    body->add(poisoned, sprite->position());
    poisoned->setVisible(sprite->isVisible());
    poisoned->setOpacity(0);
    poisoned->run(sineInOut(fadeIn(2)));
    // `sprite` points to the poisoned picture from now on, while the old one fades for two seconds
    // and removes itself. Visibility was copied above, so a hidden sprite stays hidden.
    std::exchange(sprite, poisoned)->run(sequence(sineInOut(fadeOut(2)), removeSelf()));
}

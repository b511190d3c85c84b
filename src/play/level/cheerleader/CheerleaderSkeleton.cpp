/*
 * Plays the two bears on a skeleton with one track for the body and one for the face. The setup
 * methods choose the rig and the animation names, and animateSkeleton turns a state into calls of
 * playOnSkeleton, which first cancels everything still waiting under kAnimationTag. Timed steps,
 * such as the return to idle or the next idle, are therefore scheduled after that call. The grinch
 * also has a wind-up and a throw, driven by doNextAction.
 */
#include "engine/skeleton/Skeleton.h"
#include "play/level/cheerleader/Cheerleader.h"
#include "ui/GraphicsManager.h"
#include "ui/sound/SoundManager.h"

namespace {

constexpr int kBodyTrack = 0;
constexpr int kFaceTrack = 1;
constexpr float kRigScale = 0.2f;

constexpr auto kToss = "idle_toss";
constexpr auto kWindUp = "windup_transition";
constexpr auto kWindUpLoop = "winduo_loop";
constexpr auto kThrow = "throw";
constexpr auto kSadGrinch = "sad bear";

/// The calls of `doNextAction`, counted from 0, on which the grinch acts.
constexpr int kWindUpCall = 2;
constexpr int kThrowCall = 3;
constexpr int kZSnowball = 5;

}  // namespace

void Cheerleader::initSkeleton() {
    if (isGrinch()) {
        setupGrinch();
    } else {
        setupBear();
    }
    addShadow(0.002f);
    add(skeleton, at(0.5f, 0));

    const float pointsPerPixel = 1 / director().contentScaleFactor();
    if (mainColor != kBlack) {
        setShaderColor(skeleton, GraphicsManager::kColorFromVertexSpineShader, mainColor);
        skeleton->setScale(pointsPerPixel);
    }
    // Comes after the tint because it replaces the scale set there: at a content scale factor of 2
    // the grinch ends at 0.35.
    if (isGrinch()) skeleton->setScale(0.7f * pointsPerPixel);
}

void Cheerleader::setupBear() {
    skeleton = Skeleton::fromFiles("bear_v3_rig.json", "bear_v3_rig.atlas", kRigScale);
    // The blink is listed three times to make it come up more often than the other faces.
    faceAnimations = {"face_blink", "face_blink", "face_blink", "face_browraise", "face_happy", "face_lookaround"};
    // The first entry is the main idle that startIdleCycle loops; the rest are its interludes.
    idleAnimations = {"idle_main", "idle_crouch", "idle_march", "idle_stompy", "idle_sway", "idle_twist", "idle_wave"};
}

void Cheerleader::setupGrinch() {
    skeleton = Skeleton::fromFiles("grinchbear.json", "grinchbear.atlas", kRigScale);
    idleAnimations = {kToss};
    // An empty name means no reaction: for these states the grinch carries on with what he was
    // playing.
    matchAnimation = cheerAnimation = loseAnimation = "";
}

/// Replaces whatever the body and the face were doing or about to do. The change is a cut, not a blend.
void Cheerleader::playOnSkeleton(const std::string& animation, bool loop) {
    // Delayed steps left from the previous animation would otherwise cut into the new one.
    stopActions(kAnimationTag);
    skeleton->clearTracks();
    skeleton->setAnimation(kBodyTrack, animation, loop);
    skeleton->setToSetupPose();
    if (isGrinch() && mainColor != kBlack) {
        // The tint shader leaves black slots alone, which keeps the snow white.
        for (const char* slot : {"hand snowball", "snowball", "squished snowball"})
            skeleton->setSlotColor(slot, kBlack);
    }
}

void Cheerleader::playThenIdle(const std::string& animation) {
    if (animation.empty()) return;
    playOnSkeleton(animation, false);
    run(sequence(delay(skeleton->animationDuration(animation)), returnToIdle()), kAnimationTag);
}

void Cheerleader::animateSkeleton(State requested) {
    switch (requested) {
        case State::Idle: startIdleCycle(); break;
        case State::Match: playThenIdle(matchAnimation); break;
        case State::Cheer: playThenIdle(cheerAnimation); break;
        // The bear repeats his cheer, while the grinch plays his own ending once. Neither
        // schedules a return to idle.
        case State::Victory: playOnSkeleton(isGrinch() ? kSadGrinch : cheerAnimation, !isGrinch()); break;
        case State::Lose:
            if (!loseAnimation.empty()) playOnSkeleton(loseAnimation, false);
            break;
        case State::WindUp:
            playOnSkeleton(kWindUp, false);
            run(sequence(delay(skeleton->animationDuration(kWindUp)),
                         call([this] { playOnSkeleton(kWindUpLoop, true); })),
                kAnimationTag);
            break;
        case State::Throw:
            playThenIdle(kThrow);
            // Runs on the skeleton, so stopping the cheerleader's tagged actions does not silence
            // it. In a throw of 2 seconds the sound comes after 0.3.
            skeleton->run(sequence(delay(0.15f * skeleton->animationDuration(kThrow)), playSound("Audio/shuffle02")));
            break;
        case State::None: break;
    }
}

/// The main idle a few times, then one of the others, and again.
void Cheerleader::startIdleCycle() {
    const std::string& mainIdle = idleAnimations.front();
    playOnSkeleton(mainIdle, true);
    // Must follow playOnSkeleton, which stops the previous face cycle along with the other tagged
    // actions.
    startFaceCycle();
    if (idleAnimations.size() < 2) return;

    const float wait = static_cast<float>(5 + rng().below(2)) * skeleton->animationDuration(mainIdle);
    // The added 1 skips the main idle: with seven entries the index runs from 1 to 6.
    const std::string& other = idleAnimations[rng().below(idleAnimations.size() - 1) + 1];
    // Sets the body track directly, without playOnSkeleton, so that the face cycle goes on. The
    // name is captured by copy because the callback runs after this method has returned.
    run(sequence(delay(wait), call([this, other] { skeleton->setAnimation(kBodyTrack, other, false); }),
                 delay(skeleton->animationDuration(other)), call([this] { startIdleCycle(); })),
        kAnimationTag);
}

void Cheerleader::startFaceCycle() {
    if (faceAnimations.empty()) return;
    const auto makeFace = [this] {
        skeleton->setAnimation(kFaceTrack, rng().pick(faceAnimations), false);
        startFaceCycle();
    };
    // Shares the tag with the idle cycle, so any new body animation started through playOnSkeleton
    // ends both.
    run(sequence(delay(static_cast<float>(4 + rng().below(2))), call(makeFace)), kAnimationTag);
}

Sprite* Cheerleader::doNextAction() {
    if (!isGrinch()) return nullptr;
    const int thisCall = actionCount++;
    if (thisCall == kWindUpCall) animateState(State::WindUp);
    if (thisCall != kThrowCall) return nullptr;

    actionCount = 0;
    animateState(State::Throw);
    // In the parent's coordinates, because the snowball becomes a sibling; the cheerleader must
    // have a parent by now. The shadow serves as the ruler for finding the hand.
    const Vec2 hand = position() + shadow->at(-0.3f, 10);
    auto* snowball = parent()->add(Sprite::fromFrame("blocker_snow_01"), hand, kZSnowball);
    snowball->setScale(0.5f);
    snowball->setName("snowball");
    snowball->setVisible(false);
    return snowball;
}

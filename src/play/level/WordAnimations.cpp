/*
 * Plays a short word animation for an event on the board. makeEventWord finds the event's builder
 * in a table, gives it an empty stage and a closing action, and hands the stage back for the
 * caller to add to the scene. The builders put sprites on the stage and compose their motion from
 * the small slide, pop and fade helpers. The closing action reports completion and removes the
 * stage, so each builder attaches it once, to the sequence that ends last.
 */
#include "play/level/WordAnimations.h"

#include "model/utilities/SpriteUtilities.h"
#include "ui/EaseActions.h"

// Each word is built on a stage the size of the screen, and runs `finish` as its last step.

namespace {

constexpr auto kSwirlFrames = "word_shuffle_swirl_";

Action* slideIn(float seconds, Vec2 to) {
    return gentleBackOut(moveTo(seconds, to));
}

Action* slideOut(float seconds, Vec2 to) {
    return gentleBackIn(moveTo(seconds, to));
}

// Takes 2.5 seconds in all: 0.75 in, 1 at rest and 0.75 out.
Action* slideAcross(Vec2 stop, Vec2 exit) {
    return sequence(slideIn(0.75f, stop), delay(1), slideOut(0.75f, exit));
}

Action* popIn() {
    return together(sineInOut(fadeIn(0.75f)), elasticOut(scaleTo(0.75f, 1)));
}

// Waits as long as it fades, so the whole lasts twice the given time.
Action* lateFade(float seconds) {
    return sequence(delay(seconds), sineInOut(fadeOut(seconds)));
}

Action* shrinkAway() {
    // The fade takes 2 × 0.375 seconds and so ends together with the 0.75 of shrinking, having
    // begun halfway through.
    return together(lateFade(0.375f), backIn(scaleTo(0.75f, 0.5f)));
}

Action* wobble() {
    return repeat(sequence(sineInOut(scaleTo(0.125f, 0.95f, 1.05f)), sineInOut(scaleTo(0.125f, 1.05f, 0.95f))), 2);
}

/// At the centre and ready to pop in.
Sprite* addSmallWord(Node* stage, const char* frame, Vec2 anchor) {
    auto* word = stage->add(Sprite::fromFrame(frame), stage->center(), anchor);
    word->setScale(0.5f);
    word->setOpacity(0);
    return word;
}

Sprite* addOffLeft(Node* stage, Sprite* word, Vec2 anchor) {
    // A full width left of the edge hides the word completely when its anchor is centred
    // horizontally.
    return stage->add(word, {-word->width(), stage->height() / 2}, anchor);
}

Sprite* loopingFrames(const char* prefix, int count, float secondsEach) {
    return SpriteUtilities::buildAnimateSprite(prefix, count, 2, secondsEach, true, 1);
}

void rainbowCombo(Node* stage, Action* finish) {
    auto* rainbow = stage->add(loopingFrames("word_rainbow_wiggle_", 16, 0.06f), stage->at(0.5f, 0.73f));
    rainbow->setOpacity(0);
    // Lasts 2.9 seconds, just beyond the 2.85 of the two lines that cross on it, so they are done
    // before the stage goes.
    rainbow->run(sequence(sineInOut(fadeIn(1)), delay(1.525f), sineInOut(fadeOut(0.375f)), finish));

    const auto cross = [&](const char* frame, float fromX, float y) {
        // The exit mirrors the entry about the middle: from -0.5 a line stops at 0.5 and leaves at
        // 1.5, while the other runs from 1.5 to -0.5.
        rainbow->add(Sprite::fromFrame(frame), stage->at(fromX, y))
            ->run(sequence(delay(0.35f), slideAcross(stage->at(0.5f, y), stage->at(1 - fromX, y))));
    };
    cross("word_rainbow_radiantrainbow", -0.5f, 0.17f);
    cross("word_rainbow_bombblast", 1.5f, 0.09f);
}

void bigCascade(Node* stage, Action* finish) {
    addSmallWord(stage, "word_fanjubbytastic", kAnchorBottom)
        ->run(sequence(popIn(), delay(1), together(lateFade(0.25f), slideOut(0.5f, stage->at(0.5f, 1))), finish));
}

void goalReached(Node* stage, Action* finish) {
    // A function and not a shared action, since each of the two words needs a sequence of its own
    // to run.
    const auto dance = [] { return sequence(popIn(), wobble(), delay(0.5f), shrinkAway()); };
    addSmallWord(stage, "word_zazirivur_ruder", kAnchorBottom)->run(sequence(dance(), removeSelf()));
    // Starts a tenth of a second after the upper word and so ends after it, which is why this one
    // carries the finish.
    addSmallWord(stage, "word_zazirivur_flom", kAnchorTop)->run(sequence(delay(0.1f), dance(), finish));
}

void shuffleBooster(Node* stage, Action* finish) {
    addOffLeft(stage, loopingFrames(kSwirlFrames, 12, 0.1f), kAnchorCenter)
        ->run(sequence(slideIn(0.5f, stage->center()), delay(0.75f), slideOut(0.5f, stage->at(1, 0.5f)), finish));
}

void noMovesShuffle(Node* stage, Action* finish) {
    const auto cross = [stage] { return slideAcross(stage->center(), stage->at(1, 0.5f)); };
    addOffLeft(stage, loopingFrames(kSwirlFrames, 14, 0.1f), kAnchorBottom)->run(cross());
    // The caption trails the swirl by a tenth of a second, so it is the last to end and carries
    // the finish.
    addOffLeft(stage, Sprite::fromFrame("word_shuffle_nomoves"), kAnchorTop)
        ->run(sequence(delay(0.1f), cross(), finish));
}

void levelWon(Node* stage, Action* finish) {
    addSmallWord(stage, "word_youwin", kAnchorBottom)->run(sequence(popIn(), delay(1), shrinkAway(), finish));
}

void catAttack(Node* stage, Action* finish) {
    stage->add(SpriteUtilities::buildAnimateSprite("booster_cat_attack_", 15, 2, 0.1f, false, 1), stage->at(0.5f, 0),
               kAnchorBottom);

    auto* word = Sprite::fromFrame("word_catattack");
    // The distance from just off the left edge to just off the right. With a stage of 1000 and a
    // word of 400 it is 1400, taking the word's centre from -200 to 1200.
    const float way = stage->width() + word->width();
    const auto prowl = [way](float share) { return sineOut(moveBy(0.5f, {way * share, 0})); };
    stage->add(word, {-word->width() / 2, stage->width() / 2})
        ->run(sequence(prowl(0.475f), prowl(0.05f), prowl(0.475f), finish));
}

using Event = GridLayerDelegate::EventAnimationType;

// An event needs a row here to have a word; for one without, makeEventWord returns null.
constexpr std::pair<Event, void (*)(Node*, Action*)> kWords[] = {
    {Event::RainbowCombo, rainbowCombo},     {Event::BigCascade, bigCascade},         {Event::GoalReached, goalReached},
    {Event::ShuffleBooster, shuffleBooster}, {Event::NoMovesShuffle, noMovesShuffle}, {Event::LevelWon, levelWon},
    {Event::CatAttack, catAttack},
};

}  // namespace

Node* makeEventWord(Event event, Size screen, Callback completion) {
    for (const auto& [wordEvent, build] : kWords) {
        if (wordEvent != event) continue;
        auto* stage = Node::create();
        stage->setSize(screen);
        // Completion is called while the stage still stands, and the stage then removes itself
        // with all that is on it.
        build(stage, sequence(call(std::move(completion)), call([stage] { stage->removeFromParent(); })));
        return stage;
    }
    return nullptr;
}

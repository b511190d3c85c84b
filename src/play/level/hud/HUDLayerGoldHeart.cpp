/*
 * Adds the score bar and, in levels where a gold heart is available, the heart and its gauge, and
 * later plays the collecting of the heart. Heart and gauge are created together. The gauge comes
 * before the score bar, which receives goldHeartBar.fill and stretches it with the score. On their
 * way in, both spend time under the HUD's parent, where the z orders around the cheerleader apply.
 */
#include "model/GameManager.h"
#include "play/level/LevelEffects.h"
#include "play/level/cheerleader/Cheerleader.h"
#include "play/level/hud/HUDLayer.h"
#include "play/level/hud/ScoreProgressBar.h"
#include "ui/CommonUIElements.h"

namespace {

// Within the level screen, where the cheerleader stands at 1.
constexpr int kZBehindCheerleader = 0;
constexpr int kZBeforeCheerleader = 2;

/// Gives a node a new parent without moving it on screen.
void handOver(Node* node, Node* parent, int zOrder) {
    // The position is converted while the node still has its old parent. The scale is not
    // adjusted, so a caller has to do that where the parents' scales differ.
    parent->add(node, parent->toLocal(node->parent()->toWorld(node->position())), zOrder);
}

/// Two eased moves that together bend the way.
Action* curve(float seconds, Vec2 way, Action* (*easeX)(Action*), Action* (*easeY)(Action*)) {
    // With different easings the two axes advance at different rates, which turns the straight way
    // into an arc.
    return together(easeX(moveBy(seconds, {way.x, 0})), easeY(moveBy(seconds, {0, way.y})));
}

Sprite* gaugePart(const char* frame, Vec2 bottomRight) {
    auto* part = Sprite::fromFrame(frame);
    part->setAnchor(kAnchorBottomRight);
    part->setPosition(bottomRight);
    return part;
}

/// One word of the announcement. `y` is in heart heights, and it hops away from the heart as it appears.
void announce(Sprite* heart, const char* frame, float y, float wait) {
    auto* word = heart->add(Sprite::fromFrame(frame), heart->at(0.5f, y));
    word->setOpacity(0);
    const Vec2 outward = heart->at(0, y > 0 ? 1 : -1);
    // The hops come to 0.18 - 0.18 + 0.03, so the word rests 0.03 heart heights farther out, and
    // they last as long as the fade.
    word->run(sequence(delay(wait), together(fadeIn(0.5f), sequence(sineOut(moveBy(0.25f, outward * 0.18f)),
                                                                    sineIn(moveBy(0.2f, outward * -0.18f)),
                                                                    sineOut(moveBy(0.05f, outward * 0.03f))))));
}

void celebrate(Sprite* heart) {
    // The words and the rays are children of the heart and must vanish with its fade at the end of
    // animateGoldHeartCollect.
    heart->setCascadeOpacity(true);
    auto* sparks = addBurst(heart, "Particles/level_complete_stars.plist", heart->center(), -1);
    fitParticles(sparks, sparks->config().sourceX.variance, heart->width() / 6);
    announce(heart, "goldheart_text_yougota", 1.2f, 0.5f);
    announce(heart, "goldheart_text_golden", -0.18f, 1);
    announce(heart, "goldheart_text_heart", -0.56f, 1.3f);
    heart->add(CommonUIElements::heartRaysSprite(), heart->center(), -1)->run(together(fadeIn(0.5f), rotateBy(6, 360)));
}

}  // namespace

void HUDLayer::addMiniGameHeart() {
    if (GameManager::getInstance()->getGoldHeartAvailable(level)) {
        flyInGoldHeart();
        addGoldHeartBar();
    }
    scoreBar = ScoreProgressBar::create(starScores, goldHeartBar.fill);
    goalsPanel->add(scoreBar, goalsPanel->at(0.43f, 0.05f) + Vec2{0, 0.75f * scoreBar->getControlHeight()});
}

/// The heart comes out of the cheerleader, circles behind it and settles on top of its gauge.
void HUDLayer::flyInGoldHeart() {
    const Vec2 start = cheerleader->position() + cheerleader->at(0, 0.25f);
    const Vec2 way = movesPanel->position() - movesPanel->at(1.12f, 0.34f) * hudScale() - start;
    const auto part = [way](float x, float y) { return Vec2{way.x * x, way.y * y}; };
    const float restScale = 0.2f * hudScale();

    goldHeart =
        parent()->add(Sprite::fromFrame("goldheart_big"), position() + start, kAnchorBottom, kZBeforeCheerleader);
    goldHeart->setScale(restScale * 5 / 9);
    goldHeart->setOpacity(0);
    // The parts add up to 1 on both axes, so the path ends exactly at way; a change to one part
    // needs a matching change in another. When the heart goes behind the cheerleader it has
    // reached -0.83 in x. The next curve carries it to 1.03 on both axes, and the last two moves
    // settle it by way of 0.99.
    Action* path =
        sequence(moveBy(1.0f / 6, part(0.02f, -0.02f)), curve(1.0f / 3, part(-0.6f, -0.17f), sineIn, sineOut),
                 curve(1.0f / 6, part(-0.25f, 0.2f), sineOut, sineIn),
                 call([heart = goldHeart] { heart->setZOrder(kZBehindCheerleader); }),
                 curve(7.0f / 12, part(1.86f, 1.02f), sineIn, sineOut), moveBy(1.0f / 6, part(-0.04f, -0.04f)),
                 moveBy(1.0f / 12, part(0.01f, 0.01f)),
                 call(whileAlive(this, [this] { handOver(goldHeart, this, kZInFront); })));
    goldHeart->run(sequence(
        delay(1),
        together(fadeIn(1.0f / 6), sequence(scaleTo(0.5f, restScale * 4 / 3), scaleTo(0.5f, restScale)), path)));
}

/// The gauge rides in hidden behind the moves panel and then slides out from under it.
void HUDLayer::addGoldHeartBar() {
    constexpr auto kBackFrame = "goldheart_bar_back";
    constexpr auto kFillFrame = "goldheart_bar_fill";
    auto* frame = Sprite::fromFrame("goldheart_bar_frame");
    movesPanel->add(frame, movesPanel->at(0.05f, 0.425f) + frame->at(1, 0), kAnchorRight, -1);
    // This point is the back's bottom right corner both in the frame and in the back's own space,
    // so the same position serves below for the shape inside it.
    auto* back = gaugePart(kBackFrame, frameSize(kBackFrame).at(1, 0));
    frame->addChild(back, -1);
    const Vec2 fillCorner = back->at(0.53f, 0.02f);
    // The fill kept here is the stencil that gets stretched, upward from its bottom anchor. The
    // one that is drawn lies at the same corner and keeps its size.
    goldHeartBar = {.frame = frame, .fill = gaugePart(kFillFrame, fillCorner)};
    back->addChild(
        clipToGauge(gaugePart(kFillFrame, fillCorner), gaugePart(kBackFrame, back->position()), goldHeartBar.fill), 1);

    const auto leavePanel = [this, frame] {
        handOver(frame, parent(), kZBehindCheerleader);
        frame->setScale(hudScale());
    };
    const Vec2 out = frame->at(-1, 0) * hudScale();
    // The frame slides out 1.05 widths and back 0.05. It is in place after 2.4 seconds, just
    // before the heart arrives at 2.5.
    frame->run(sequence(delay(1.6f), call(leavePanel), sineIn(moveBy(0.6f, out * 1.05f)),
                        sineOut(moveBy(0.2f, out * -0.05f))));
}

void HUDLayer::animateGoldHeartCollect(Callback onDone) {
    // Without a heart to collect, or with the collecting under way, onDone still runs, and at
    // once.
    if (goldHeartCollecting || !goldHeart) {
        runIfSet(onDone);
        return;
    }
    goldHeartCollecting = true;
    Node* touchGuard = add(Layer::create(), {}, kZMovesPanel);
    touchGuard->swallowTouches();

    Sprite* heart = goldHeart;
    // An entrance that is still running has to stop first, or its moves and its own handover would
    // disturb this animation.
    heart->stopAllActions();
    handOver(heart, this, kZEffects);
    auto* glow = heart->add(Sprite::fromFrame("goldheart_big_glow"), heart->center(), -1);
    glow->setOpacity(0);
    glow->run(sequence(fadeIn(0.3f), delay(0.6f), fadeOut(0.3f)));

    // These steps are timed to the move below: the heart is squashed by 1.4 seconds, stretches as
    // it takes off, is slightly flattened when it lands at 2.2 and has its final scale at 2.4.
    heart->run(sequence(sineOut(scaleTo(0.3f, 0.3f)), delay(0.6f), sineIn(scaleTo(0.3f, 0.2f)),
                        scaleTo(0.2f, 0.28f, 0.14f), scaleTo(0.3f, 0.14f, 0.28f), sineIn(scaleTo(0.5f, 1.1f, 0.9f)),
                        scaleTo(0.2f, 1)));
    // Runs after onDone, so touches are still blocked and goldHeart is still set while onDone
    // runs.
    const auto tidyUp = [this, touchGuard] {
        goldHeart = nullptr;
        touchGuard->removeFromParent();
    };
    heart->run(sequence(delay(1.4f), curve(0.8f, at(0.5f, 0.45f) - heart->position(), sineOut, backIn),
                        call([heart] { celebrate(heart); }), delay(3), fadeOut(0.25f), call(std::move(onDone)),
                        call(tidyUp), removeSelf()));
    goldHeartBar.frame->run(sequence(delay(1.2f), sineIn(moveBy(1.2f, goldHeartBar.frame->at(1, 0)))));
}

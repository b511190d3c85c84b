/*
 * Draws a horizontal bar that fills toward the score and pops up a star when one is earned. init
 * builds the art, in which a stencil is stretched and not the visible filling. setScore merely
 * stores the score, and repeated calls of updateValue move the bar there. Star scores must ascend,
 * since the last one determines the full score and nextStar only moves forward.
 */
#include "play/level/hud/ScoreProgressBar.h"

#include "model/data/StarMarks.h"

namespace {

constexpr auto kBackingFrame = "newstarbar_backing";
constexpr auto kFillFrame = "newstarbar_fill";
constexpr auto kLitStarFrame = "newstarbar_star_full";
constexpr Color4 kDividerColor{185, 110, 55, kOpaque};
constexpr int kZRim = 10;
constexpr int kZStars = 20;

Sprite* spriteFromCorner(const char* frame, float x) {
    auto* sprite = Sprite::fromFrame(frame);
    sprite->setAnchor(kAnchorBottomLeft);
    sprite->setX(x);
    return sprite;
}

}  // namespace

Node* clipToGauge(Sprite* fill, Sprite* shape, Sprite* level) {
    constexpr float kAlphaThreshold = 0.5f;
    // A ClippingNode takes one stencil, so two are nested to get the overlap of both. The
    // threshold keeps the faint and transparent parts of the stencil art from showing the fill.
    auto* inner = ClippingNode::create(shape, kAlphaThreshold);
    inner->addChild(fill);
    auto* outer = ClippingNode::create(level, kAlphaThreshold);
    outer->addChild(inner);
    return outer;
}

ScoreProgressBar* ScoreProgressBar::create(const std::vector<int>& starScores, Sprite* heartFill) {
    return makeAndInit<ScoreProgressBar>(starScores, heartFill);
}

bool ScoreProgressBar::init(const std::vector<int>& starScores, Sprite* heartFill) {
    this->starScores = starScores;
    this->heartFill = heartFill;
    if (!starScores.empty()) maxScore = scoreBarFullScore(starScores.back());

    auto* backing = add(Sprite::fromFrame(kBackingFrame), {});
    auto* rim = backing->add(Sprite::fromFrame("newstarbar_frame"), {}, kAnchorBottomLeft, kZRim);
    const float fillX = 0.01f * rim->width();
    fillStencil = spriteFromCorner(kFillFrame, fillX);
    // Anchored at its left end, the stencil uncovers the filling from left to right.
    fillStencil->setScaleX(0);
    backing->addChild(
        clipToGauge(spriteFromCorner(kFillFrame, fillX), spriteFromCorner(kBackingFrame, 0), fillStencil));
    addMarks(backing);
    return true;
}

void ScoreProgressBar::addMarks(Sprite* backing) {
    constexpr Vec2 kStarAnchor{0.5f, 0.9f};
    // The baker keeps the marks apart by this width, so they are drawn at it whatever size their art has.
    starScale = kStarMarkWidth * backing->width() / frameSize(kLitStarFrame).width;
    // Taken by reference because the last mark is told apart by its address: with scores of 1000,
    // 2000 and 2000, only the third goes without a divider.
    for (const int& starScore : starScores) {
        const Vec2 place = backing->at(fractionOf(starScore), 0.6f);
        if (&starScore != &starScores.back()) {
            backing->add(ColorLayer::create(kDividerColor, {2, backing->height() - 1}), {place.x - 1, 1}, kZRim);
        }
        backing->add(Sprite::fromFrame("newstarbar_star_empty"), place, kStarAnchor, kZStars)->setScale(starScale);
        auto* fullStar = backing->add(Sprite::fromFrame(kLitStarFrame), place, kStarAnchor, kZStars);
        fullStar->setScale(0);
        fullStar->setOpacity(0);
        // Kept in the order of starScores, so that nextStar can index both.
        fullStars.push_back(fullStar);
    }
}

void ScoreProgressBar::updateValue(float dt) {
    const float target = fractionOf(score);
    // In bar lengths per second: from 0.2 toward 0.6 the speed is 0.1 + 0.4 * 0.05 = 0.12, so half
    // a second leads to 0.26. A target below the filling, or one of at least 1, is reached in a
    // single call.
    const float speed = std::abs(0.1f + (target - filledFraction()) * 0.05f);
    const float filled = target < 1 ? std::min(filledFraction() + speed * dt, target) : 1;
    fillStencil->setScaleX(filled);
    if (heartFill) heartFill->setScaleY(filled);

    if (nextStar >= std::ssize(starScores)) return;
    const int starScore = starScores[nextStar];
    // A star does not wait for the filling to reach its mark: one at 0.5 may light once the bar is
    // at 0.05. One star at most lights per call, so several earned at once follow in successive
    // calls.
    if (score >= starScore && filled >= 0.1f * fractionOf(starScore)) {
        fullStars[nextStar++]->run(together(fadeIn(0.5f), backOut(scaleTo(0.5f, starScale))));
    }
}

float ScoreProgressBar::fractionOf(int points) const {
    return starMarkPlace(points, maxScore);
}

float ScoreProgressBar::getControlHeight() const {
    return fillStencil->height() + getStarHeight();
}

float ScoreProgressBar::getStarHeight() const {
    return frameSize(kLitStarFrame).height;
}

/*
 * Picks how the character is drawn, skeleton or flip-book, and passes each accepted request to
 * that half. Both halves return through returnToIdle when a passing animation ends, and the state
 * changes only in animateState.
 */
#include "play/level/cheerleader/Cheerleader.h"

#include "model/utilities/StringUtilities.h"

Cheerleader* Cheerleader::create(const std::string& skin, Color3 mainColor, Color3 overlayColor) {
    return makeAndInit<Cheerleader>(skin, mainColor, overlayColor);
}

bool Cheerleader::init(const std::string& skin, Color3 mainColor, Color3 overlayColor) {
    skinName = StringUtilities::toLower(skin);
    this->mainColor = mainColor;
    if (skinName == kBear || isGrinch()) {
        initSkeleton();
    } else {
        initFrames(overlayColor);
    }
    // The state starts as None, so this first request for Idle is not dropped as a repeat.
    animateState(State::Idle);
    return true;
}

void Cheerleader::addShadow(float heightOnScreen) {
    shadow = add(Sprite::fromFrame("cheer_shadow"), {0, heightOnScreen * visibleSize().height}, -1);
    shadow->setOpacity(128);
}

void Cheerleader::animateState(State requested) {
    if (requested == state) return;
    // Judged before the state is overwritten, since the ranking compares the old state with the
    // new one.
    const bool levelOver = state == State::Victory || state == State::Lose;
    const bool outranked =
        (requested == State::Match && (levelOver || state == State::Cheer)) || (requested == State::Cheer && levelOver);
    state = requested;
    if (outranked) return;
    if (skeleton) {
        animateSkeleton(requested);
    } else if (frameSkin) {
        animateFrames(requested);
    }
}

Action* Cheerleader::returnToIdle() {
    return call([this] { animateState(State::Idle); });
}

Rect Cheerleader::boundingBox() const {
    const Rect box = Sprite::boundingBox();
    // An empty size would make the scale below divide by zero.
    if (!pictureFrame || size().isEmpty()) return box;
    const Rect around = pictureFrame->boundingBox();
    // The frame is measured in the figure's own units, so at half scale a width of 200 counts as
    // 100.
    return {box.origin + around.origin,
            {box.size.width * around.size.width / width(), box.size.height * around.size.height / height()}};
}

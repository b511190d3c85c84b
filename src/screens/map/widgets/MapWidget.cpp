/*
 * Gives the map's buttons their common parts and movements. A subclass calls `addBase` first,
 * because the places of figures and alerts are fractions of the size it sets.
 */
#include "screens/map/widgets/MapWidget.h"

namespace {

constexpr int kZAlert = 4;

}  // namespace

Sprite* MapWidget::addBase(const std::string& frame) {
    auto* base = Sprite::fromFrame(frame);
    // The size has to be set before `center()` is asked for, as that depends on it.
    setSize(base->size());
    return add(base, center());
}

Sprite* MapWidget::addFigure(const std::string& frame, float x, int zOrder) {
    return add(Sprite::fromFrame(frame), at(x, 0), kAnchorBottom, zOrder);
}

Sprite* MapWidget::addAlert(Vec2 position) {
    auto* alert = add(Sprite::fromFrame("collection_mapicon_alert"), position, kAnchorBottom, kZAlert);
    alert->setOpacity(0);
    return alert;
}

// Scaling to 1 brings back an alert that was shrunk away earlier. The four swings cancel out, so
// the mark ends where it began, after 11/3 s.
void MapWidget::raiseAlert(Sprite* alert) {
    constexpr float kAppear = 1.0f / 12;
    constexpr float kSwing = 11.0f / 12;
    const Vec2 up{0, 0.1f * alert->height()};
    alert->run(together(fadeIn(kAppear), backOut(scaleTo(kAppear, 1)),
                        sequence(sineOut(moveBy(kSwing, up)), sineIn(moveBy(kSwing, -up)), sineOut(moveBy(kSwing, -up)),
                                 sineIn(moveBy(kSwing, up)))));
}

// The swell takes 7/6 s, so `offset` plus 7/6 must not exceed the cycle. With an offset of 1 and a
// cycle of 11/3 s, 1.5 s of rest remain.
Action* MapWidget::pulse(float offset, float cycleSeconds) {
    Action* swell = sequence(scaleTo(1.0f / 6, 1.05f), scaleTo(7.0f / 12, 1.07f), scaleTo(5.0f / 12, 1));
    return forever(sequence(delay(offset), swell, delay(cycleSeconds - offset - swell->duration())));
}

/*
 * Easing curves built from plain functions of time, which the factories wrap into actions:
 * parabolas joined end to end for the drawer, and one cubic that serves both gentle eases.
 */
#include "ui/EaseActions.h"

namespace {

/// A parabola that leaves 1 at `from`, dips by `depth` and is back at `to`.
float bounce(float t, float from, float to, float depth) {
    // The dip is deepest halfway, where the product equals halfSpan squared. An empty span, as
    // when firstImpact is 1, yields 1 instead of dividing by zero.
    const float halfSpan = (to - from) / 2;
    return halfSpan > 0 ? 1 - depth * (t - from) * (to - t) / (halfSpan * halfSpan) : 1;
}

float drawerBounce(float t, float firstImpact) {
    const float rest = 1 - firstImpact;
    const float secondImpact = firstImpact + rest * 0.571f;
    const float thirdImpact = secondImpact + rest * 0.287f;
    if (t < firstImpact) return t * t / (firstImpact * firstImpact);
    if (t < secondImpact) return bounce(t, firstImpact, secondImpact, rest / 4);
    if (t < thirdImpact) return bounce(t, secondImpact, thirdImpact, rest / 16);
    return bounce(t, thirdImpact, 1, rest / 64);
}

float gentleBack(float t) {
    constexpr float kOvershoot = 1.05f;
    // Negative until t is about 0.51, and lowest near t = 0.34 at about -0.04, a step back of 4%.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

}  // namespace

EaseActionLambda* EaseActionLambda::create(Action* inner, Curve curve) {
    return make<EaseActionLambda>(inner, std::move(curve));
}

EaseDrawerBounceOut* EaseDrawerBounceOut::create(Action* inner, float firstImpact) {
    return make<EaseDrawerBounceOut>(inner, [firstImpact](float t) { return drawerBounce(t, firstImpact); });
}

Action* gentleBackIn(Action* inner) {
    return EaseActionLambda::create(inner, gentleBack);
}

Action* gentleBackOut(Action* inner) {
    return EaseActionLambda::create(inner, [](float t) { return 1 - gentleBack(1 - t); });
}

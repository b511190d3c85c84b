/*
 * Wraps an action so that its time runs along a curve. The elapsed fraction goes through the curve
 * and back into seconds for the inner action, while start and finish pass straight through. The
 * final state is therefore exact, whatever value the curve ends on.
 */
#include "engine/actions/Easing.h"

#include "engine/core/Geometry.h"

namespace engine {
namespace {

constexpr float kBackOvershoot = 1.70158f;

float backInCurve(float t) {
    // The curve dips below 0 before it rises: at t = 0.5 it is about -0.088, and at t = 1 it is 1.
    return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
}

}  // namespace

EaseAction::EaseAction(Action* inner, Curve curve)
    : Action(inner->duration()), inner_(inner), curve_(std::move(curve)) {}

void EaseAction::start(Node* target) {
    Action::start(target);
    inner_->start(target);
}

void EaseAction::seek(double seconds) {
    // With `quadIn` over 2 seconds, 1 second gives 0.5, then 0.25, and the inner action is shown
    // at 0.5 seconds.
    if (duration() > 0) inner_->seek(curve_(static_cast<float>(seconds / duration())) * duration());
}

Action* EaseAction::clone() const {
    return eased(inner_->clone(), curve_);
}

Action* EaseAction::reverse() const {
    Action* reversed = inner_->reverse();
    return reversed ? eased(reversed, curve_) : nullptr;
}

Action* eased(Action* inner, Curve curve) {
    return make<EaseAction>(inner, std::move(curve));
}

Action* sineIn(Action* inner) {
    return eased(inner, [](float t) { return 1 - std::cos(t * kPi / 2); });
}

Action* sineOut(Action* inner) {
    return eased(inner, [](float t) { return std::sin(t * kPi / 2); });
}

Action* sineInOut(Action* inner) {
    return eased(inner, [](float t) { return (1 - std::cos(t * kPi)) / 2; });
}

Action* quadIn(Action* inner) {
    return eased(inner, [](float t) { return t * t; });
}

Action* backIn(Action* inner) {
    return eased(inner, backInCurve);
}

Action* backOut(Action* inner) {
    // The curve of `backIn` turned round, so the overshoot comes near the end.
    return eased(inner, [](float t) { return 1 - backInCurve(1 - t); });
}

Action* elasticOut(Action* inner, float period) {
    // At t = 1 the swing is still up to 2^-10 of the way; `finish` removes that rest.
    return eased(inner, [period](float t) { return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / period); });
}

}  // namespace engine

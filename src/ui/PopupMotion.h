#pragma once

#include "ui/EaseActions.h"

// The pace that popups, their shrouds and their meters share.

inline constexpr float kPopupFlightSeconds = 0.5f;
inline constexpr float kPopupFadeSeconds = 0.25f;

/// Starts with a slight step backwards.
inline float popupBackIn(float t) {
    constexpr float kOvershoot = 1.05f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// Ends with a slight overshoot.
inline Action* popupArrival(Action* move) {
    return EaseActionLambda::create(move, [](float t) { return 1 - popupBackIn(1 - t); });
}

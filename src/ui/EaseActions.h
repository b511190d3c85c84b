#pragma once

#include "engine/Engine.h"

/// Runs an action at the pace of any function.
class EaseActionLambda : public EaseAction {
public:
    static EaseActionLambda* create(Action* inner, Curve curve);
    using EaseAction::EaseAction;
};

/// A fall that lands at a chosen moment and then bounces three times, like a drawer that is let go.
class EaseDrawerBounceOut : public EaseAction {
public:
    /// `firstImpact` is a fraction of the duration.
    static EaseDrawerBounceOut* create(Action* inner, float firstImpact);
    using EaseAction::EaseAction;
};

/// Starts with a step backwards that is slighter than that of the engine's `backIn`.
Action* gentleBackIn(Action* inner);
/// Ends with an overshoot that is slighter than that of the engine's `backOut`.
Action* gentleBackOut(Action* inner);

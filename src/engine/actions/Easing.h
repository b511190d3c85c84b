#pragma once

#include <functional>

#include "engine/actions/Action.h"

namespace engine {

/// Maps the fraction of time that has passed to the fraction of the way that is done.
using Curve = std::function<float(float)>;

/// Runs another action at the pace of a curve.
class EaseAction : public Action {
public:
    EaseAction(Action* inner, Curve curve);

    void start(Node* target) override;
    void seek(double seconds) override;
    void finish() override { inner_->finish(); }
    Action* clone() const override;
    /// The same curve over the inner action's reverse.
    Action* reverse() const override;

protected:
    Action* inner() const { return inner_; }
    const Curve& curve() const { return curve_; }

private:
    RefPtr<Action> inner_;
    Curve curve_;
};

Action* eased(Action* inner, Curve curve);
Action* sineIn(Action* inner);
Action* sineOut(Action* inner);
Action* sineInOut(Action* inner);
Action* quadIn(Action* inner);
Action* backIn(Action* inner);
Action* backOut(Action* inner);
Action* elasticOut(Action* inner, float period = 0.3f);

}  // namespace engine

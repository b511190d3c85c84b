#pragma once

#include "engine/core/Ref.h"

namespace engine {

class Node;

/// Something that happens to a node over time. It starts in the first frame after `Node::run`, and only then
/// reads the values it begins from. An action runs on one node at a time: `clone` it for a second.
class Action : public Ref {
public:
    /// In seconds: 0 for an instant action, infinite for one that repeats forever.
    float duration() const { return duration_; }

    virtual void start(Node* target) { target_ = target; }
    /// Shows the state `seconds` after the start. An easing may ask for a time outside the duration.
    virtual void seek(double seconds) = 0;
    /// Shows the final state and runs whatever is still due.
    virtual void finish() = 0;

    virtual Action* clone() const = 0;
    /// The action that undoes this one, or null where there is none.
    virtual Action* reverse() const { return nullptr; }

protected:
    explicit Action(float duration) : duration_(duration > 0 ? duration : 0) {}
    Node* target() const { return target_; }

private:
    float duration_;
    Node* target_ = nullptr;
};

/// An action whose state follows from the fraction of its duration that has passed.
class IntervalAction : public Action {
public:
    void seek(double seconds) final {
        if (duration() > 0) update(static_cast<float>(seconds / duration()));
    }
    void finish() override { update(1); }

protected:
    using Action::Action;
    virtual void update(float t) = 0;
};

}  // namespace engine

// The actions that are made of other actions.

#include <limits>

#include "engine/actions/Actions.h"

namespace engine {
namespace {

using OwnedActions = std::vector<RefPtr<Action>>;

// A step counts as over when the time is this close to its end.
constexpr double kStepTolerance = 1e-5;
// An infinite part makes the total of whatever contains it infinite too, so the container never
// comes to its end by itself.
constexpr float kEndless = std::numeric_limits<float>::infinity();

// Each step is cloned on its own, so the copy shares no running state with the original.
ActionList clonesOf(const OwnedActions& actions) {
    ActionList clones;
    for (const Action* action : actions) clones.push_back(action->clone());
    return clones;
}

class Sequence final : public Action {
public:
    Sequence(const ActionList& steps, float duration) : Action(duration), steps_(steps.begin(), steps.end()) {}

    void start(Node* target) override {
        Action::start(target);
        current_ = 0;
        stepBegan_ = 0;
        if (!steps_.empty()) steps_.front()->start(target);
    }

    void seek(double seconds) override {
        // The last step only ends with `finish`, so that an easing may carry it beyond its end and back.
        while (current_ + 1 < steps_.size() && seconds + kStepTolerance >= stepBegan_ + steps_[current_]->duration()) {
            finishStep();
        }
        // The time is counted from the step's own beginning. With steps of 0.5 and 1 second, a
        // seek to 0.7 finishes the first, starts the second and shows it at 0.2.
        if (current_ < steps_.size()) steps_[current_]->seek(seconds - stepBegan_);
    }

    void finish() override {
        while (current_ < steps_.size()) finishStep();
    }

    Action* clone() const override { return sequence(clonesOf(steps_)); }

private:
    void finishStep() {
        // The next step begins where this one was due to end, not at the current time, so nothing
        // is lost over long frames. It starts only after this one's `finish`, and so reads the
        // final values.
        stepBegan_ += steps_[current_]->duration();
        steps_[current_]->finish();
        if (++current_ < steps_.size()) steps_[current_]->start(target());
    }

    OwnedActions steps_;
    std::size_t current_ = 0;
    double stepBegan_ = 0;
};

class Together final : public Action {
public:
    Together(const ActionList& parts, float duration) : Action(duration), parts_(parts.begin(), parts.end()) {}

    void start(Node* target) override {
        Action::start(target);
        // Cleared at each start, so that the group can run again inside a repeat.
        finished_.assign(parts_.size(), false);
        for (Action* part : parts_) part->start(target);
    }

    void seek(double seconds) override {
        for (std::size_t i = 0; i < parts_.size(); ++i) {
            const float length = parts_[i]->duration();
            // A part shorter than the group ends here, at its own time. Parts as long as the group
            // wait for `finish`, so an easing may carry them past their end and back.
            if (length < duration() && seconds + kStepTolerance >= length) finishPart(i);
            if (!finished_[i]) parts_[i]->seek(seconds);
        }
    }

    void finish() override {
        for (std::size_t i = 0; i < parts_.size(); ++i) finishPart(i);
    }

    Action* clone() const override { return together(clonesOf(parts_)); }

private:
    void finishPart(std::size_t index) {
        if (finished_[index]) return;
        // Marked before the call, so that each part finishes once per run, whether in `seek` or in
        // `finish`.
        finished_[index] = true;
        parts_[index]->finish();
    }

    OwnedActions parts_;
    std::vector<bool> finished_;
};

class Forever final : public Action {
public:
    explicit Forever(Action* body) : Action(kEndless), body_(body) {}

    void start(Node* target) override {
        Action::start(target);
        roundBegan_ = 0;
        body_->start(target);
    }

    void seek(double seconds) override {
        // A body that takes no time runs once a frame.
        if (body_->duration() <= kStepTolerance) return nextRound();
        while (seconds + kStepTolerance >= roundBegan_ + body_->duration()) nextRound();
        // The rounds that are over have been played out, so a body of 1 second is shown at 0.3
        // when the total is 2.3.
        body_->seek(seconds - roundBegan_);
    }

    // There is no final state to show.
    void finish() override {}
    Action* clone() const override { return forever(body_->clone()); }

private:
    void nextRound() {
        roundBegan_ += body_->duration();
        // The body is brought to its end and started anew, so relative changes build up: a
        // `moveBy` goes on from where the last round left the node.
        body_->finish();
        body_->start(target());
    }

    RefPtr<Action> body_;
    double roundBegan_ = 0;
};

}  // namespace

Action* sequence(const ActionList& steps) {
    double total = 0;
    // Summed in double, so that many short steps lose little to rounding.
    for (const Action* step : steps) total += step->duration();
    return make<Sequence>(steps, static_cast<float>(total));
}

Action* together(const ActionList& parts) {
    float longest = 0;
    for (const Action* part : parts) longest = std::max(longest, part->duration());
    return make<Together>(parts, longest);
}

Action* repeat(Action* body, int times) {
    // The list holds the same action several times. This works because a sequence runs one step at
    // a time and starts each afresh. A count below 1 gives an empty sequence that ends at once.
    return sequence(ActionList(std::max(times, 0), body));
}

Action* forever(Action* body) {
    return make<Forever>(body);
}

}  // namespace engine

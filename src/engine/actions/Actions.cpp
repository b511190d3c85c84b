// The actions that change one thing about a node.

#include "engine/actions/Actions.h"

#include "engine/scene/Sprite.h"

namespace engine {
namespace {

/// An interval action that is cloned by copying.
template <class Derived>
class Copyable : public IntervalAction {
public:
    // The copy also takes over values left from an earlier run. That does no harm, since `start`
    // reads them afresh before the clone shows anything.
    Action* clone() const override { return make<Derived>(static_cast<const Derived&>(*this)); }

protected:
    explicit Copyable(float seconds) : IntervalAction(seconds) {}
};

// With a duration of 0, `seek` never reaches `update`; the effect comes from `finish`, once for
// each run.
class Instant final : public Copyable<Instant> {
public:
    explicit Instant(std::function<void(Node&)> effect) : Copyable(0), effect_(std::move(effect)) {}

private:
    void update(float) override { effect_(*target()); }

    std::function<void(Node&)> effect_;
};

class Delay final : public Copyable<Delay> {
public:
    explicit Delay(float seconds) : Copyable(seconds) {}
    // Waiting is the same in both directions, so a copy serves as the reverse.
    Action* reverse() const override { return clone(); }

private:
    void update(float) override {}
};

/// Takes the node along a path, which is shifted by whatever else moves the node meanwhile.
template <class Path>
class Move final : public Copyable<Move<Path>> {
public:
    Move(float seconds, Path path) : Copyable<Move>(seconds), path_(path) {}

    void start(Node* target) override {
        Action::start(target);
        // `placed_` is where this action last put the node. It begins at the node's own position,
        // so the first update sees no foreign movement.
        from_ = placed_ = target->position();
        shift_ = {};
    }

    Action* reverse() const override {
        // Only a path with an `offset` can be undone without knowing where it began. For the paths
        // with a fixed end the start is known only once they run, so they give null.
        if constexpr (requires { path_.offset; }) return moveBy(this->duration(), -path_.offset);
        return nullptr;
    }

private:
    void update(float t) override {
        // Whatever the node has moved since the last update came from elsewhere and is kept. If
        // this action left it at x = 10 and another took it to 13, the shift grows by 3, and a
        // next path point of 20 is placed at 23.
        shift_ += this->target()->position() - placed_;
        placed_ = path_.at(from_, t) + shift_;
        this->target()->setPosition(placed_);
    }

    // The path itself is never altered by a run. Position and shift are kept apart from it, so the
    // action can be started again from another place.
    Path path_;
    Vec2 from_;
    Vec2 placed_;
    Vec2 shift_;
};

struct LineTo {
    Vec2 end;
    // At the full fraction the end is returned as it is, so that rounding cannot leave the node
    // slightly off its target.
    Vec2 at(Vec2 from, float t) const { return t == 1 ? end : lerp(from, end, t); }
};

struct LineBy {
    Vec2 offset;
    Vec2 at(Vec2 from, float t) const { return from + offset * t; }
};

struct CubicTo {
    Vec2 control1, control2, end;
    // The four weights add up to 1. Halfway they are 1/8, 3/8, 3/8 and 1/8, so the control points
    // pull at the curve without lying on it.
    Vec2 at(Vec2 from, float t) const {
        const float u = 1 - t;
        return from * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
    }
};

/// Reads a value from the node at the start and hands it to `apply` with each fraction.
template <class Read, class Apply>
class Change final : public Copyable<Change<Read, Apply>> {
public:
    // `read` is a function, a closure or a pointer to a getter of Node; `std::invoke` in `start`
    // handles all three.
    Change(float seconds, Read read, Apply apply) : Copyable<Change>(seconds), read_(read), apply_(std::move(apply)) {}

    void start(Node* target) override {
        Action::start(target);
        // Read at the start and not at construction, so a step late in a sequence begins from what
        // the earlier steps left.
        from_ = std::invoke(read_, *target);
    }

private:
    void update(float t) override { apply_(*this->target(), from_, t); }

    Read read_;
    Apply apply_;
    std::invoke_result_t<Read, Node&> from_{};
};

template <class Read, class Apply>
Action* change(float seconds, Read read, Apply apply) {
    return make<Change<Read, Apply>>(seconds, read, std::move(apply));
}

class PlayFrames final : public Copyable<PlayFrames> {
public:
    // The duration follows from the list: 8 frames of 0.1 seconds take 0.8, and an empty list
    // makes an instant action.
    PlayFrames(FrameList frames, float secondsEach, AfterFrames after)
        : Copyable(static_cast<float>(frames.size()) * secondsEach), frames_(std::move(frames)), after_(after) {}

    void start(Node* target) override {
        Action::start(target);
        // On a node that is no sprite this gives null, and the action then merely takes its time.
        sprite_ = dynamic_cast<Sprite*>(target);
        if (sprite_) original_ = sprite_->frame();
    }

    void finish() override {
        update(1);
        // The last frame is set first and then replaced by the one that the sprite had at the
        // start. An action stopped early never gets here and leaves the frame it was showing.
        if (sprite_ && after_ == AfterFrames::RestoreOriginal) sprite_->setFrame(original_);
    }

private:
    void update(float t) override {
        if (!sprite_ || frames_.empty()) return;
        const int count = static_cast<int>(frames_.size());
        // With 4 frames, t = 0.5 picks index 2. The clamp is needed because t = 1 would give 4,
        // one past the end, and an easing may pass fractions outside 0 to 1.
        sprite_->setFrame(frames_[std::clamp(static_cast<int>(t * count), 0, count - 1)]);
    }

    FrameList frames_;
    AfterFrames after_;
    Sprite* sprite_ = nullptr;
    RefPtr<SpriteFrame> original_;
};

Vec2 scaleOf(const Node& node) {
    return {node.scaleX(), node.scaleY()};
}

int byteBetween(int from, int to, float t) {
    // An easing that overshoots can leave the byte range: from 0 to 255 at t = 1.1 gives 281 after
    // rounding, which is held at 255.
    return std::clamp(static_cast<int>(std::lround(from + (to - from) * t)), 0, 255);
}

}  // namespace

Action* delay(float seconds) {
    return make<Delay>(seconds);
}

Action* call(Callback callback) {
    return make<Instant>([callback = std::move(callback)](Node&) { runIfSet(callback); });
}

Action* removeSelf() {
    return make<Instant>([](Node& node) { node.removeFromParent(); });
}

Action* show() {
    return make<Instant>([](Node& node) { node.setVisible(true); });
}

Action* hide() {
    return make<Instant>([](Node& node) { node.setVisible(false); });
}

Action* moveTo(float seconds, Vec2 position) {
    return make<Move<LineTo>>(seconds, LineTo{position});
}

Action* moveBy(float seconds, Vec2 offset) {
    return make<Move<LineBy>>(seconds, LineBy{offset});
}

Action* bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return make<Move<CubicTo>>(seconds, CubicTo{control1, control2, end});
}

Action* scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action* scaleTo(float seconds, float scaleX, float scaleY) {
    return change(seconds, scaleOf, [=](Node& node, Vec2 from, float t) {
        // `std::lerp` gives exactly the target at t = 1, so no rounding error is left in the final
        // scale.
        node.setScale(std::lerp(from.x, scaleX, t), std::lerp(from.y, scaleY, t));
    });
}

Action* scaleBy(float seconds, float factor) {
    return scaleBy(seconds, factor, factor);
}

Action* scaleBy(float seconds, float factorX, float factorY) {
    return change(seconds, scaleOf, [=](Node& node, Vec2 from, float t) {
        // The factor grows from 1 and applies to the starting scale: a scale of 2 with a factor of
        // 3 is 4 halfway and 6 at the end.
        node.setScale(from.x * std::lerp(1.0f, factorX, t), from.y * std::lerp(1.0f, factorY, t));
    });
}

Action* rotateTo(float seconds, float degrees) {
    return change(seconds, &Node::rotation, [degrees](Node& node, float from, float t) {
        // One full turn is taken off at most, so that a far target still spins.
        constexpr float kTurn = 360;
        const float start = std::fmod(from, kTurn);
        float way = degrees - start;
        // From 350 to 10 degrees the way is -340, which is more than half a turn, so 360 is added
        // and the node turns 20 degrees on to 370. From 0 to 720 it still turns once, by 360. The
        // final rotation may thus differ from `degrees` by a full turn.
        if (std::abs(way) > kTurn / 2) way -= std::copysign(kTurn, way);
        node.setRotation(start + way * t);
    });
}

Action* rotateBy(float seconds, float degrees) {
    return change(seconds, &Node::rotation,
                  [degrees](Node& node, float from, float t) { node.setRotation(from + degrees * t); });
}

Action* fadeTo(float seconds, int opacity) {
    return change(seconds, &Node::opacity,
                  [opacity](Node& node, int from, float t) { node.setOpacity(byteBetween(from, opacity, t)); });
}

Action* fadeIn(float seconds) {
    return fadeTo(seconds, kOpaque);
}

Action* fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action* tween(float seconds, float from, float to, std::function<void(float)> apply) {
    // The start value is fixed in advance, so the reader ignores the node and simply hands it
    // over.
    return change(
        seconds, [from](Node&) { return from; },
        [to, apply = std::move(apply)](Node&, float start, float t) { apply(std::lerp(start, to, t)); });
}

Action* playFrames(FrameList frames, float secondsEach, AfterFrames after) {
    return make<PlayFrames>(std::move(frames), secondsEach, after);
}

Action* playFrames(const std::string& prefix, int first, int last, float secondsEach, AfterFrames after) {
    return playFrames(numberedFrames(prefix, first, last), secondsEach, after);
}

}  // namespace engine

/*
 * Moves a content node by the finger while it is held and by simple physics after that. A touch
 * first selects the buttons under it; once it travels beyond the slop it becomes a drag and lets
 * them go, otherwise its end counts as a tap. Recent samples of a drag give the velocity at
 * release, which update then wears down in range or turns into a spring past an edge. Both
 * directions go through the same arithmetic in Axis, and moveContentTo drops the one that is not
 * allowed.
 */
#include "ui/widgets/ScrollLayer.h"

namespace {

constexpr std::size_t kMaxSamples = 3;
/// The spring slows as it nears the edge and would never arrive; from this close, in points, it is there.
constexpr float kLandingDistance = 0.05f;
/// Likewise a glide slower than this, in points a second, has ended.
constexpr float kRestingSpeed = 2;

/// How much of the finger's movement reaches content that is this fraction of the view past an edge.
float overscrollResistance(float overscroll) {
    if (overscroll < 0) return 1;
    if (overscroll > 0.5f) return 0;
    // Starts at 1 on the edge, so the drag does not jump there, and is down to about 0.36 a tenth
    // of the view beyond it.
    return 1.125f * std::exp2(-12 * overscroll) - 0.125f;
}

}  // namespace

/// Where the content stands along one direction. At rest its position is between `farLimit` and 0.
struct ScrollLayer::Axis {
    float position;
    float view;
    float farLimit;

    Axis(float position, float content, float view)
        : position(position), view(view), farLimit(std::min(view - content, 0.0f)) {}

    bool isPastStart() const { return position > 0; }
    bool isPastEnd() const { return position < farLimit; }
    /// As a fraction of the view; not above 0 while the content is in range.
    float overscroll() const { return std::max(position, farLimit - position) / view; }

    float draggedBy(float distance) const { return position + overscrollResistance(overscroll()) * distance; }

    /// Content that comes back from past an edge stops exactly on it.
    float glidedBy(float distance) const {
        const float next = position + distance;
        // Only content already past an edge lands on it. A glide from within range may run over
        // the edge, and the spring brings it back in later steps.
        if (isPastStart() && next <= kLandingDistance) return 0;
        if (isPastEnd() && next >= farLimit - kLandingDistance) return farLimit;
        return next;
    }
};

ScrollLayer* ScrollLayer::create() {
    return makeAndInit<ScrollLayer>();
}

ScrollLayer* ScrollLayer::create(Size size, MoveDirection direction) {
    ScrollLayer* layer = create();
    layer->setSize(size);
    layer->setDirection(direction);
    return layer;
}

bool ScrollLayer::init() {
    const auto dpi = static_cast<float>(device().getDPI());
    // The tuning follows the pixel density, so that a gesture feels alike on different screens; at
    // 160 dpi the slop is 10 and the bounce speed 4000.
    slop_ = dpi * 0.0625f;
    velocityReference_ = dpi * 5;
    bounceSpeed_ = dpi * 25;
    deceleration_ = dpi * 14;
    buildLayer();
    setupEventListener();
    scheduleUpdate();
    return true;
}

void ScrollLayer::setupEventListener() {
    setTouchListener({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                      .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                      .ended = [this](const Touch& touch) { onTouchEnded(touch); },
                      .cancelled = [this](const Touch&) { onTouchCancelled(); }});
}

void ScrollLayer::drawTree(Renderer& renderer, const DrawState& state) {
    if (!clippingEnabled) return Layer::drawTree(renderer, state);
    // Needs its name: an unnamed scissor would end before the drawing below.
    const ScopedScissor scissor(renderer, state.toWorld.apply(Rect{{}, size()}));
    Layer::drawTree(renderer, state);
}

// The content.

void ScrollLayer::setMovingNode(Node* node) {
    if (movingNode_) movingNode_->removeFromParent();
    movingNode_ = node;
    if (node) addChild(node);
}

void ScrollLayer::scrollTo(Vec2 position, float seconds) {
    if (movingNode_) movingNode_->run(sineOut(moveTo(seconds, position)));
}

void ScrollLayer::alignMovingLayerWithAnchorPoint(Vec2 anchor) {
    if (!movingNode_) return;
    // Lines up the same fraction of view and content. For anchor 1, a view of 300 and content of
    // 500 give -200, which is the far limit.
    movingNode_->setPosition(at(anchor.x, anchor.y) - movingNode_->boundingBox().size.at(anchor.x, anchor.y));
}

ScrollLayer::Axis ScrollLayer::horizontal() const {
    // Reads the content without a check, so callers first make sure there is some.
    return {movingNode_->x(), movingNode_->boxWidth(), width()};
}

ScrollLayer::Axis ScrollLayer::vertical() const {
    return {movingNode_->y(), movingNode_->boxHeight(), height()};
}

/// As far as the direction allows.
void ScrollLayer::moveContentTo(Vec2 position) {
    if (direction_ != MoveDirection::Vertical) movingNode_->setX(position.x);
    if (direction_ != MoveDirection::Horizontal) movingNode_->setY(position.y);
}

// The finger.

bool ScrollLayer::onTouchBegan(const Touch& touch) {
    if (!isShown() || !worldBox().contains(touch.startLocation)) return false;
    // A touch catches content that is still gliding.
    velocity_ = {};
    for (MenuItem* item : std::vector(menuItems)) {
        if (item->isEnabled() && item->isShown() && item->worldBox().contains(touch.startLocation)) item->select();
    }
    return true;
}

void ScrollLayer::onTouchMoved(const Touch& touch) {
    // When locked, dragging_ stays false, so the end of the touch counts as a tap however far the
    // finger went.
    if (locked || !movingNode_) return;
    if (!dragging_) {
        if (touch.startLocation.distanceTo(touch.location) < slop_) return;
        dragging_ = true;
        unselectItems();
    }
    moveContentTo({horizontal().draggedBy(touch.delta().x), vertical().draggedBy(touch.delta().y)});

    const float frameTime = director().deltaTime();
    // The first sample is where the finger came from, so even a single move yields a speed.
    if (samples_.empty()) samples_.push_back({touch.previousLocation, frameTime});
    samples_.push_back({touch.location, frameTime});
    if (samples_.size() > kMaxSamples) samples_.pop_front();
}

void ScrollLayer::onTouchEnded(const Touch& touch) {
    // Tap and release velocity come before endDrag, which clears the flag and the samples they
    // depend on.
    if (!dragging_) tap(touch.location);
    velocity_ = releaseVelocity();
    endDrag();
}

void ScrollLayer::onTouchCancelled() {
    unselectItems();
    velocity_ = releaseVelocity();
    endDrag();
}

void ScrollLayer::onExit() {
    unselectItems();
    endDrag();
}

void ScrollLayer::endDrag() {
    dragging_ = false;
    samples_.clear();
}

void ScrollLayer::unselectItems() {
    for (MenuItem* item : menuItems) {
        if (item->isSelected()) item->unselect();
    }
}

void ScrollLayer::tap(Vec2 location) {
    // A button may well change the list.
    auto pressed = menuItems;
    std::erase_if(pressed, [](const MenuItem* item) { return !item->isSelected(); });
    for (MenuItem* item : pressed) {
        item->activate();
        item->unselect();
    }
    if (pressed.empty() && tapCallback) tapCallback(location);
}

Vec2 ScrollLayer::releaseVelocity() const {
    Vec2 sum;
    for (std::size_t i = 1; i < samples_.size(); ++i) {
        // A frame time of zero would divide by zero, so that pair is skipped.
        if (samples_[i].frameTime > 0) sum += (samples_[i].location - samples_[i - 1].location) / samples_[i].frameTime;
    }
    return samples_.empty() ? Vec2{} : sum / static_cast<float>(samples_.size());
}

// Gliding and springing back.

void ScrollLayer::update(float dt) {
    // Short steps keep the spring stable through a long frame.
    const float interval = director().animationInterval();
    // A frame of 0.04 seconds at 60 a second runs as two full steps and a rest of about 0.007. The
    // interval has to be above zero for the loop to end.
    for (; dt > 0; dt -= interval) physicsUpdate(std::min(dt, interval));
}

void ScrollLayer::physicsUpdate(float dt) {
    // An empty view would make overscroll divide by zero.
    if (dragging_ || !movingNode_ || size().isEmpty()) return;
    const Axis x = horizontal();
    const Axis y = vertical();
    velocity_ = {nextVelocity(x, velocity_.x, dt), nextVelocity(y, velocity_.y, dt)};
    moveContentTo({x.glidedBy(velocity_.x * dt), y.glidedBy(velocity_.y * dt)});
}

float ScrollLayer::nextVelocity(const Axis& axis, float velocity, float dt) const {
    // The spring reckons in speed towards the range. Past the start that means a falling position,
    // hence the two minus signs; past the end the signs already agree.
    if (axis.isPastStart()) return -overscrollSpringVelocity(axis.overscroll(), -velocity);
    if (axis.isPastEnd()) return overscrollSpringVelocity(axis.overscroll(), velocity);
    if (std::abs(velocity) < kRestingSpeed) return 0;
    // The density cancels out: a step of a 60th of a second keeps about 95 percent of the speed.
    // The floor of 0 stops a long step from reversing it.
    return velocity * std::max(1 - dt * deceleration_ / velocityReference_, 0.0f);
}

float ScrollLayer::overscrollSpringVelocity(float overscroll, float inwardVelocity) const {
    // Close to the edge the speed shrinks with the distance. At 0.1 it is 0.0955 of the bounce
    // speed, the same as the curve below gives, so the two join smoothly.
    if (overscroll <= 0.1f && inwardVelocity >= 0) return overscroll * 0.955f * bounceSpeed_;
    // Grows to the full bounce speed at half a view; the cap keeps the cosine from falling again
    // beyond that.
    const float target = bounceSpeed_ * 0.5f * (1 - std::cos(2 * kPi * std::min(overscroll, 0.5f)));
    // Averaging with the present speed turns an outward flick round over several steps instead of
    // at once.
    return (inwardVelocity + target) / 2;
}

/*
 * Keeps the scene graph: parent and child links, entry to and exit from the running scene,
 * transforms, opacity and drawing. Entering and leaving pass down the tree, and a node's own
 * callback runs after those of its children. Drawing hands each parent's transform and opacity
 * down as a DrawState. Timelines and handlers are made when first needed, so queries must allow
 * for their absence.
 */
#include "engine/scene/Node.h"

#include <optional>

#include "engine/actions/Timeline.h"
#include "engine/scene/Layer.h"

namespace engine {

/// What few nodes have, kept apart so that the many stay small.
struct Node::Handlers {
    std::optional<TouchListener> touch;
    Callback backKey;
    Callback exit;
};

Node::Node() = default;

Node::~Node() {
    // A child that is still held elsewhere outlives its parent and must not point back at it.
    for (Node* child : children_) child->parent_ = nullptr;
}

Timeline& Node::timeline() {
    if (!timeline_) timeline_ = std::make_unique<Timeline>(*this);
    return *timeline_;
}

Node::Handlers& Node::handlers() {
    if (!handlers_) handlers_ = std::make_unique<Handlers>();
    return *handlers_;
}

// The tree

void Node::addChild(Node* child) {
    if (child) addChild(child, child->zOrder_);
}

void Node::addChild(Node* child, int zOrder) {
    if (!child) return;
    child->removeFromParent(Cleanup::No);
    child->parent_ = this;
    child->zOrder_ = zOrder;
    insertByZOrder(child);
    // Comes last, so that callbacks find the child already in its place.
    if (running_) enterScene(*child);
}

void Node::insertByZOrder(RefPtr<Node> child) {
    // Finds the place after all equals: a 0 put into 0, 0, 1 lands third. The search needs a
    // sorted list, which is why setZOrder takes a node out and puts it back.
    const auto place =
        std::ranges::upper_bound(children_, child->zOrder_, {}, [](Node* node) { return node->zOrder_; });
    children_.insert(place, std::move(child));
}

void Node::removeChild(Node* child, Cleanup cleanup) {
    if (!child || child->parent_ != this) return;
    // Exit callbacks and the erase below may drop the last reference, so the child is held first.
    child->keepUntilFrameEnds();
    exitScene(*child);
    if (cleanup == Cleanup::Yes) child->cleanUp();
    // An exit callback may have moved it already.
    if (child->parent_ != this) return;
    child->parent_ = nullptr;
    std::erase(children_, child);
}

void Node::removeFromParent(Cleanup cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::setZOrder(int zOrder) {
    zOrder_ = zOrder;
    if (!parent_) return;
    // The erase may drop the last reference to this node, so one is held across it.
    RefPtr<Node> held = this;
    std::erase(parent_->children_, this);
    parent_->insertByZOrder(std::move(held));
}

Node* Node::childByTag(int tag) const {
    const auto found = std::ranges::find_if(children_, [tag](Node* child) { return child->tag_ == tag; });
    return found == children_.end() ? nullptr : found->get();
}

Node* Node::childByName(const std::string& name) const {
    const auto found = std::ranges::find_if(children_, [&name](Node* child) { return child->name_ == name; });
    return found == children_.end() ? nullptr : found->get();
}

Scene* Node::scene() {
    return parent_ ? parent_->scene() : dynamic_cast<Scene*>(this);
}

void Node::setExitCallback(Callback callback) {
    handlers().exit = std::move(callback);
}

void Node::enterScene(Node& node) {
    if (node.running_) return;
    // Set before the walk, so that a child added by a callback enters through addChild.
    node.running_ = true;
    if (node.timeline_) node.timeline_->joinRosters();
    // The copy keeps the children alive and the loop valid while callbacks change the list. A
    // child that has moved away is passed over.
    for (Node* child : std::vector(node.children_)) {
        if (child->parent_ == &node && node.running_) enterScene(*child);
    }
    node.onEnter();
}

void Node::exitScene(Node& node) {
    if (!node.running_) return;
    // Cleared first, so that a child added by an exit callback does not enter, and a nested call
    // returns at once.
    node.running_ = false;
    if (node.timeline_) node.timeline_->leaveRosters();
    for (Node* child : std::vector(node.children_)) {
        if (child->parent_ == &node) exitScene(*child);
    }
    node.onExit();
    if (node.handlers_) runIfSet(Callback(node.handlers_->exit));
}

void Node::cleanUp() {
    if (timeline_) timeline_->clear();
    for (Node* child : std::vector(children_)) child->cleanUp();
}

// Place and look

Transform Node::toParentTransform() const {
    Transform transform = Transform::make(position_, rotation_, scale_);
    // The origin is shifted so that the anchor lands on the position. Unrotated, with size 100 by
    // 50, anchor (0.5, 0.5), scale 2 and position (200, 100), it comes to (100, 50).
    const Vec2 origin = transform.apply(-size_.at(anchor_.x, anchor_.y));
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Transform Node::toWorldTransform() const {
    return parent_ ? parent_->toWorldTransform() * toParentTransform() : toParentTransform();
}

Rect Node::boundingBox() const {
    return toParentTransform().apply(Rect{{}, size_});
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

int Node::displayedOpacity() const {
    // Climbs for as long as parents cascade, in whole numbers: 128 under a cascading root at 128
    // gives 128 * 128 / 255 = 64.
    return parent_ && parent_->cascadeOpacity_ ? opacity_ * parent_->displayedOpacity() / kOpaque : opacity_;
}

void Node::visit(Renderer& renderer, const DrawState& inherited) {
    if (!visible_) return;
    drawTree(renderer, {inherited.toWorld * toParentTransform(), inherited.opacity * opacity_ / kOpaque});
}

void Node::drawTree(Renderer& renderer, const DrawState& state) {
    // Without cascading the children start again from 1, whatever this node's opacity.
    const DrawState passedOn{state.toWorld, cascadeOpacity_ ? state.opacity : 1};
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->zOrder_ < 0; ++child) (*child)->visit(renderer, passedOn);
    // At 0 only the node's own content is skipped, since children that do not inherit the opacity
    // may still show.
    if (state.opacity > 0) draw(renderer, state);
    for (; child != children_.end(); ++child) (*child)->visit(renderer, passedOn);
}

// Rounding makes up for the float division in visit, so that an opacity of 128 cannot come back as
// 127.
Color4 Node::drawColor(const DrawState& state) const {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and cheaper than lround for every quad.
    return {color_, static_cast<int>(state.opacity * kOpaque + 0.5f)};
}

// Time

Action* Node::run(Action* action, int tag) {
    if (action) timeline().run(action, tag);
    return action;
}

void Node::stopActions(int tag) {
    if (timeline_) timeline_->stopTagged(tag);
}

void Node::stopAllActions() {
    if (timeline_) timeline_->stopAll();
}

int Node::actionCount() const {
    return timeline_ ? timeline_->actionCount() : 0;
}

void Node::scheduleOnce(const std::string& key, float delay, Callback callback) {
    timeline().schedule(key, delay, /*repeats=*/false, std::move(callback));
}

void Node::schedule(const std::string& key, float interval, Callback callback) {
    timeline().schedule(key, interval, /*repeats=*/true, std::move(callback));
}

void Node::unschedule(const std::string& key) {
    if (timeline_) timeline_->unschedule(key);
}

bool Node::isScheduled(const std::string& key) const {
    return timeline_ && timeline_->isScheduled(key);
}

void Node::scheduleUpdate() {
    timeline().setUpdating(true);
}

void Node::unscheduleUpdate() {
    if (timeline_) timeline_->setUpdating(false);
}

// Input

void Node::setTouchListener(TouchListener listener) {
    handlers().touch = std::move(listener);
}

void Node::removeTouchListener() {
    if (handlers_) handlers_->touch.reset();
}

void Node::swallowTouches() {
    setTouchListener({.began = [](const Touch&) { return true; }});
}

const TouchListener* Node::touchListener() const {
    // Points into the handlers, so it must not be used after the listener is removed or the node
    // is gone.
    return handlers_ && handlers_->touch ? &*handlers_->touch : nullptr;
}

void Node::setBackKeyHandler(Callback handler) {
    handlers().backKey = std::move(handler);
}

Callback Node::backKeyHandler() const {
    // A copy, so that a handler may replace itself while it runs.
    return handlers_ ? handlers_->backKey : nullptr;
}

}  // namespace engine

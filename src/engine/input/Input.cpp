#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/scene/Layer.h"

namespace engine {
namespace {

using NodeList = std::vector<RefPtr<Node>>;

template <class Predicate>
void collectInDrawingOrder(Node& node, Predicate wanted, NodeList& found) {
    const auto& children = node.children();
    auto child = children.begin();
    for (; child != children.end() && (*child)->zOrder() < 0; ++child) collectInDrawingOrder(**child, wanted, found);
    if (wanted(node)) found.emplace_back(&node);
    for (; child != children.end(); ++child) collectInDrawingOrder(**child, wanted, found);
}

template <class Predicate>
NodeList frontToBack(Predicate wanted) {
    NodeList found;
    if (Scene* scene = runningScene()) collectInDrawingOrder(*scene, wanted, found);
    std::ranges::reverse(found);
    return found;
}

bool isWithin(const Node* node, const Node& root) {
    for (; node; node = node->parent()) {
        if (node == &root) return true;
    }
    return false;
}

bool isListening(const Node* node) {
    return node && node->isRunning() && node->touchListener();
}

using TouchHandler = std::function<void(const Touch&)>;

void tell(const std::vector<WeakPtr<Node>>& claimants, TouchHandler TouchListener::*handler, Touch touch) {
    for (const WeakPtr<Node>& claimant : claimants) {
        const RefPtr<Node> node = claimant.get();
        if (!isListening(node)) continue;
        // A copy, since a handler may remove its own listener.
        if (const TouchHandler respond = node->touchListener()->*handler) respond(touch);
    }
}

}  // namespace

void Input::touchDown(Vec2 location) {
    cancelTouch();
    touching_ = true;
    touch_ = {location, location, location};

    NodeList listening = frontToBack([](const Node& node) { return node.touchListener() && !node.isPaused(); });
    std::ranges::stable_sort(listening, {}, [](const Node* node) { return node->touchListener()->priority; });
    for (Node* node : listening) {
        if (!isListening(node)) continue;
        const TouchListener listener = *node->touchListener();
        if (!listener.began || !listener.began(touch_)) continue;
        claimants_.emplace_back(node);
        if (listener.swallows) break;
    }
}

void Input::touchMove(Vec2 location) {
    if (!touching_ || location == touch_.location) return;
    touch_.previousLocation = std::exchange(touch_.location, location);
    tell(std::vector(claimants_), &TouchListener::moved, touch_);
}

void Input::touchUp(Vec2 location) {
    touchMove(location);
    if (!std::exchange(touching_, false)) return;
    tell(std::exchange(claimants_, {}), &TouchListener::ended, touch_);
}

void Input::cancelTouch() {
    if (!std::exchange(touching_, false)) return;
    tell(std::exchange(claimants_, {}), &TouchListener::cancelled, touch_);
}

void Input::cancelTouchWithin(const Node& root) {
    const auto taken = std::ranges::stable_partition(claimants_, [&](const WeakPtr<Node>& claimant) {
        const RefPtr<Node> node = claimant.get();
        return !isWithin(node.get(), root);
    });
    const std::vector<WeakPtr<Node>> cancelled(taken.begin(), taken.end());
    claimants_.erase(taken.begin(), taken.end());
    tell(cancelled, &TouchListener::cancelled, touch_);
}

void Input::pressBackKey() {
    for (Node* node : frontToBack([](const Node& node) { return node.backKeyHandler() && !node.isPaused(); })) {
        if (node->isRunning()) runIfSet(node->backKeyHandler());
    }
}

Input& input() {
    static auto* instance = new Input;
    return *instance;
}

}  // namespace engine

#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/Touch.h"

namespace engine {

class Node;

/// Hands the backend's one finger and the back key to the nodes of the running scene.
class Input {
public:
    void touchDown(Vec2 location);
    void touchMove(Vec2 location);
    void touchUp(Vec2 location);
    /// Takes the touch that is under way away where it is: those who took it hear it cancelled, not released.
    void cancelTouch();
    /// The same, for this node and those under it only; the others who took the touch keep it.
    void cancelTouchWithin(const Node& root);
    /// Those who took the touch that is under way hear no more of it, not even its end.
    void abandonTouch() { claimants_.clear(); }
    bool isTouching() const { return touching_; }

    /// Every back-key handler in the scene hears it, front to back.
    void pressBackKey();

private:
    bool touching_ = false;
    Touch touch_;
    std::vector<WeakPtr<Node>> claimants_;
};

Input& input();

}  // namespace engine

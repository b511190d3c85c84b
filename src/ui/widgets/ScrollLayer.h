#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/Engine.h"

/// A view of fixed size whose content the player drags. The content glides on after a flick and springs back
/// when it was pulled past an edge. The view works the buttons in its content itself, so that a drag never
/// presses one.
class ScrollLayer : public Layer {
public:
    enum class MoveDirection { Horizontal, Vertical, Both };

    /// The size of the screen, moving both ways.
    static ScrollLayer* create();
    static ScrollLayer* create(Size size, MoveDirection direction);
    bool init();

    void setDirection(MoveDirection direction) { direction_ = direction; }
    /// Replaces the content, whose bounding box decides how far it scrolls.
    void setMovingNode(Node* node);
    bool isDragging() const { return dragging_; }

    void scrollTo(Vec2 position, float seconds);
    /// (0, 0) shows the content's bottom left, (1, 1) its top right.
    void alignMovingLayerWithAnchorPoint(Vec2 anchor);

    void update(float dt) override;

    /// Hears the world location of a tap that no button took.
    std::function<void(Vec2)> tapCallback;
    /// The buttons in the content. They stand in no menu.
    std::vector<RefPtr<MenuItem>> menuItems;
    bool clippingEnabled = false;
    /// Drags are ignored; taps still work.
    bool locked = false;

protected:
    /// A hook for subclasses, called by `init`.
    virtual void buildLayer() {}
    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    /// Glides on from a drag as a release does, but presses no button and calls no tap.
    void onTouchCancelled();
    void onExit() override;
    void drawTree(Renderer& renderer, const DrawState& state) override;

private:
    struct Sample {
        Vec2 location;
        float frameTime;
    };
    struct Axis;

    void setupEventListener();
    Axis horizontal() const;
    Axis vertical() const;
    void moveContentTo(Vec2 position);
    void endDrag();
    void unselectItems();
    void tap(Vec2 location);
    Vec2 releaseVelocity() const;

    void physicsUpdate(float dt);
    float nextVelocity(const Axis& axis, float velocity, float dt) const;
    float overscrollSpringVelocity(float overscroll, float inwardVelocity) const;

    RefPtr<Node> movingNode_;
    Vec2 velocity_;
    MoveDirection direction_ = MoveDirection::Both;
    bool dragging_ = false;
    float slop_ = 0;
    float velocityReference_ = 0;
    float bounceSpeed_ = 0;
    float deceleration_ = 0;
    std::deque<Sample> samples_;
};

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/input/Touch.h"

namespace engine {

class Action;
class Renderer;
class Scene;
class Timeline;

/// Whether a node that is removed loses its actions and schedules, and those of its descendants.
enum class Cleanup { Yes, No };

/// One element of the scene graph: it has a place in its parent, owns its children, and runs actions and
/// schedules while it is in the running scene. Its own space has (0, 0) at the bottom left of its content.
/// A plain node draws nothing and has no size; its anchor is (0, 0).
class Node : public Ref {
public:
    static constexpr int kNoTag = -1;

    static Node* create() { return make<Node>(); }
    Node();
    Node(const Node&) = delete;
    ~Node() override;

    // The tree. Children are drawn by z order, those below 0 behind their parent, equals in order of arrival.

    /// With the z order that the child has. A child that has a parent is taken from it without clean-up.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    /// Places a child, adds it and hands it back.
    template <class T>
    T* add(T* child, Vec2 position, int zOrder = 0) {
        child->setPosition(position);
        addChild(child, zOrder);
        return child;
    }
    template <class T>
    T* add(T* child, Vec2 position, Vec2 anchor, int zOrder = 0) {
        child->setAnchor(anchor);
        return add(child, position, zOrder);
    }
    /// A removed node leaves the scene at once, but is not destroyed before the frame ends.
    void removeChild(Node* child, Cleanup cleanup = Cleanup::Yes);
    void removeFromParent(Cleanup cleanup = Cleanup::Yes);
    void removeChildByTag(int tag) { removeChild(childByTag(tag)); }

    Node* parent() const { return parent_; }
    /// In drawing order. Copy the list to add or remove children while walking it.
    const std::vector<RefPtr<Node>>& children() const { return children_; }
    Node* childByTag(int tag) const;
    Node* childByName(const std::string& name) const;
    /// The scene at the root of this node's tree, or null.
    Scene* scene();
    /// Whether it is in the running scene.
    bool isRunning() const { return running_; }
    /// Runs each time the node leaves the running scene.
    void setExitCallback(Callback callback);

    int zOrder() const { return zOrder_; }
    /// Also puts the node in front of its equals.
    void setZOrder(int zOrder);
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Place. The anchor, in fractions of the size, is the point that stands at the position.

    Vec2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setPosition(Vec2 position) { position_ = position; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    float scale() const { return scale_.x; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    void setScaleX(float scale) { scale_.x = scale; }
    void setScaleY(float scale) { scale_.y = scale; }
    /// Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    /// The content size, before scaling.
    Size size() const { return size_; }
    float width() const { return size_.width; }
    float height() const { return size_.height; }
    void setSize(Size size) { size_ = size; }
    /// The point at these fractions of the content size, in the node's own space.
    Vec2 at(float x, float y) const { return size_.at(x, y); }
    Vec2 center() const { return size_.center(); }
    /// The content in the parent's space, without the children.
    virtual Rect boundingBox() const;
    float boxWidth() const { return boundingBox().size.width; }
    float boxHeight() const { return boundingBox().size.height; }

    Transform toParentTransform() const;
    Transform toWorldTransform() const;
    Vec2 toWorld(Vec2 local) const { return toWorldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return toWorldTransform().inverted().apply(world); }
    Rect worldBox() const { return toWorldTransform().apply(Rect{{}, size_}); }

    // Look.

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Whether it and all its ancestors are visible.
    bool isShown() const;
    /// From 0 to 255.
    int opacity() const { return opacity_; }
    void setOpacity(int opacity) { opacity_ = std::clamp(opacity, 0, kOpaque); }
    /// Whether the children are drawn with this node's opacity multiplied into their own.
    bool cascadesOpacity() const { return cascadeOpacity_; }
    void setCascadeOpacity(bool cascade) { cascadeOpacity_ = cascade; }
    /// The opacity it is drawn with.
    int displayedOpacity() const;
    Color3 color() const { return color_; }
    void setColor(Color3 color) { color_ = color; }

    // Time. All of it waits while the node is outside the scene or paused; a hidden node goes on.

    /// An action that is stopped by one of its own callbacks still runs the steps due in that frame.
    Action* run(Action* action, int tag = kNoTag);
    /// Stops every action that was run with this tag.
    void stopActions(int tag);
    void stopAllActions();
    int actionCount() const;

    /// Calls back once after `delay` seconds, in the next frame at the earliest. A key that is in use on
    /// this node is taken over.
    void scheduleOnce(const std::string& key, float delay, Callback callback);
    /// Calls back every `interval` seconds, at most once a frame; every frame for 0.
    void schedule(const std::string& key, float interval, Callback callback);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    /// Has `update` called in every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}

    /// Holds this node's actions, schedules and touches, but not its children's.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    // Input. A node has one listener of each kind, which goes with it.

    void setTouchListener(TouchListener listener);
    void removeTouchListener();
    /// Takes every touch that reaches this node.
    void swallowTouches();
    const TouchListener* touchListener() const;
    void setBackKeyHandler(Callback handler);
    Callback backKeyHandler() const;

    /// Where and how a node is drawn, as its ancestors decide.
    struct DrawState {
        Transform toWorld;
        float opacity = 1;
    };
    /// Draws the node and its descendants, given the state of its parent.
    void visit(Renderer& renderer, const DrawState& inherited);

protected:
    /// Called when the node has entered the running scene, and when it has left it; its children came first.
    virtual void onEnter() {}
    virtual void onExit() {}
    /// Draws the node's own content.
    virtual void draw(Renderer& /*renderer*/, const DrawState& /*state*/) {}
    /// Draws the children and the node in their order. Override it to issue commands before and after them.
    virtual void drawTree(Renderer& renderer, const DrawState& state);
    /// The node's colour with the opacity of `state`.
    Color4 drawColor(const DrawState& state) const;

    // For classes that keep a node outside their children and take it along.
    static void enterScene(Node& node);
    static void exitScene(Node& node);

private:
    friend class Director;
    struct Handlers;

    void insertByZOrder(RefPtr<Node> child);
    void cleanUp();
    Timeline& timeline();
    Handlers& handlers();

    Node* parent_ = nullptr;
    std::vector<RefPtr<Node>> children_;
    std::unique_ptr<Timeline> timeline_;
    std::unique_ptr<Handlers> handlers_;
    std::string name_;
    int tag_ = kNoTag;
    int zOrder_ = 0;
    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    Size size_;
    int opacity_ = kOpaque;
    Color3 color_ = kWhite;
    bool visible_ = true;
    bool cascadeOpacity_ = false;
    bool running_ = false;
    bool paused_ = false;
};

}  // namespace engine

#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Scene;

/// The custom event sent when the rendering context was lost and made anew.
inline constexpr char kEventRendererRecreated[] = "event_renderer_recreated";

/// Runs the frames: queued completions, actions, updates, schedules, drawing and the release pool, in
/// this order. It holds the running scene and the settings that every scene shares.
class Director {
public:
    Scene* runningScene() const { return scene_; }
    /// Shows a scene. The first one runs at once; a later one replaces it when the frame's updates are done.
    void runScene(Scene* scene);
    /// Takes the running scene away, for an orderly end of the process.
    void endScene();

    /// One whole frame, `dt` seconds after the last.
    void runFrame(float dt);
    /// The same without drawing, to get somewhere quickly.
    void skipFrame(float dt);
    /// Draws the running scene as it stands.
    void draw();

    /// While the animation is stopped the backend runs no frames.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    float animationInterval() const { return animationInterval_; }
    void setAnimationInterval(float seconds) { animationInterval_ = seconds; }
    /// The length of the current frame.
    float deltaTime() const { return deltaTime_; }
    long frameCount() const { return frameCount_; }

    /// Pixels of art to a point.
    float contentScaleFactor() const { return contentScaleFactor_; }
    void setContentScaleFactor(float factor) { contentScaleFactor_ = factor; }

    /// Queues a completion for the start of the next frame. Any thread may call this.
    void post(Callback completion);

    /// Listens to a custom event for the life of the process; lower priorities hear it first.
    void addEventListener(const std::string& event, int priority, Callback listener);
    void dispatchEvent(const std::string& event);

private:
    void advance(float dt);
    void runCompletions();
    void switchScene();

    RefPtr<Scene> scene_;
    RefPtr<Scene> nextScene_;
    bool animating_ = true;
    float animationInterval_ = 1.0f / 60;
    float deltaTime_ = 1.0f / 60;
    float contentScaleFactor_ = 1;
    long frameCount_ = 0;
};

Director& director();
/// The size of the screen in points; its origin is (0, 0).
Size visibleSize();
inline Scene* runningScene() {
    return director().runningScene();
}

}  // namespace engine

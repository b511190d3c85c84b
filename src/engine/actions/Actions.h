#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Easing.h"
#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/SpriteFrame.h"

// The words that animations are written in. Durations come first and are in seconds:
//
//     star->run(sequence(delay(0.5f), together(fadeIn(0.2f), backOut(scaleTo(0.4f, 1))), call(onLanded)));

namespace engine {

using ActionList = std::vector<Action*>;

/// One after the other; time left over from a step goes to the next.
Action* sequence(const ActionList& steps);
template <class... Rest>
Action* sequence(Action* first, Rest*... rest) {
    return sequence(ActionList{first, rest...});
}

/// All at once, for as long as the longest.
Action* together(const ActionList& parts);
template <class... Rest>
Action* together(Action* first, Rest*... rest) {
    return together(ActionList{first, rest...});
}

Action* repeat(Action* body, int times);
/// May also be the last step of a sequence or a part of `together`.
Action* forever(Action* body);

Action* delay(float seconds);
/// An empty callback does nothing. A closure may use the running node and its ancestors through plain
/// pointers; any other node it holds as a RefPtr or WeakPtr.
Action* call(Callback callback);
Action* removeSelf();
Action* show();
Action* hide();

/// Moves that run together on one node add up.
Action* moveTo(float seconds, Vec2 position);
Action* moveBy(float seconds, Vec2 offset);
/// Along a cubic curve from where the node stands; the points are in the parent's space.
Action* bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);

Action* scaleTo(float seconds, float scale);
Action* scaleTo(float seconds, float scaleX, float scaleY);
Action* scaleBy(float seconds, float factor);
Action* scaleBy(float seconds, float factorX, float factorY);

/// The short way round, in degrees clockwise.
Action* rotateTo(float seconds, float degrees);
Action* rotateBy(float seconds, float degrees);

/// From the opacity the node has.
Action* fadeTo(float seconds, int opacity);
Action* fadeIn(float seconds);
Action* fadeOut(float seconds);

/// Tells `apply` a value that goes from `from` to `to`.
Action* tween(float seconds, float from, float to, std::function<void(float)> apply);

enum class AfterFrames { KeepLast, RestoreOriginal };
/// Shows the frames one by one on a sprite.
Action* playFrames(FrameList frames, float secondsEach, AfterFrames after = AfterFrames::KeepLast);
/// The frames named `prefix` and two digits, from `first` to `last`.
Action* playFrames(const std::string& prefix, int first, int last, float secondsEach,
                   AfterFrames after = AfterFrames::KeepLast);

}  // namespace engine

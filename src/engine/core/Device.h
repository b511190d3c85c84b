#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace engine {

/// The screen the game is shown on, and the little else that the engine asks of the machine.
class Device {
public:
    /// Every screen is this many points wide; its shape decides the height.
    static constexpr float kVisibleWidth = 614.4f;

    /// The visible size of a screen with these proportions.
    static constexpr Size visibleSizeFor(Size shape) {
        return {kVisibleWidth, kVisibleWidth * shape.height / shape.width};
    }

    virtual ~Device() = default;

    /// The part of the scene that is on screen, in points. It is fixed at launch.
    virtual Size visibleSize() const = 0;
    /// Points to the inch on a phone of the usual width.
    int getDPI() const { return static_cast<int>(std::lround(visibleSize().width * 163 / 320)); }
    virtual void setTitle(const std::string& title) = 0;
    /// Shows a web address in the browser. False for an empty address or when nothing could open it.
    virtual bool openLink(const std::string& url) = 0;
    /// Ends the game before the next frame, as closing its window does: saved, and with exit status 0.
    virtual void quit() = 0;
};

}  // namespace engine

#pragma once

#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Device.h"

struct SDL_Window;

namespace engine {

/// A resizable window with a current OpenGL ES 2 context. The scene keeps the shape that was asked for at first.
class GlWindow : public Device {
public:
    enum class Place { OnScreen, OffScreen };

    /// Null, with one line in `error`, when there is no display or no GL. An empty size gives a 9:16 window
    /// that fits the display. A window on the screen stays hidden until it is shown.
    static std::unique_ptr<GlWindow> open(Size size, Place place, const SurfaceFormat& format, std::string& error);
    GlWindow() = default;
    GlWindow(const GlWindow&) = delete;
    ~GlWindow() override;

    /// In the units of the mouse, and in pixels; they differ on a dense display.
    Size size() const;
    Size pixelSize() const;
    void setIcon(const std::string& imagePath);
    void show();
    /// Shows what was drawn.
    void present();

    Size visibleSize() const override { return visibleSize_; }
    void setTitle(const std::string& title) override;
    /// Only web addresses are opened.
    bool openLink(const std::string& url) override;
    void quit() override;

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    Size visibleSize_;
};

}  // namespace engine

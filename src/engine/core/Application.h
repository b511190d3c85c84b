#pragma once

#include <memory>

namespace engine {

/// The bits that the drawing surface must have.
struct SurfaceFormat {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 0, stencil = 8;
};

/// What the engine calls over the life of the process. The game has one class derived from it.
class Application {
public:
    virtual ~Application() = default;

    virtual SurfaceFormat initGLContextAttrs() { return {}; }
    /// Called once, when the services stand. It runs the first scene; false ends the process.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

/// The start-up hook. The game defines it, and whoever hosts the engine calls it once.
std::unique_ptr<Application> createApplication();

}  // namespace engine

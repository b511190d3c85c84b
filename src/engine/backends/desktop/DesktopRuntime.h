#pragma once

#include <memory>
#include <string>

namespace engine {

class Application;
class JavaBridge;

struct DesktopOptions {
    std::string assetFolder;
    /// Holds `save.db`. It is created when it is not there.
    std::string dataFolder;
    /// In pixels. Without them the window is 9:16 and fits the display.
    int windowWidth = 0;
    int windowHeight = 0;
};

/// The engine on a desktop: a window, sound, the store on disk and the network. Whoever opens it lends it
/// frames from the same thread. Destroying it takes a launched application to the background, if it is not there
/// already, and saves; no engine call may follow.
class DesktopRuntime {
public:
    /// Installs the services, or gives null and one line for the player in `error`. The bridge must
    /// outlive the runtime.
    static std::unique_ptr<DesktopRuntime> open(const DesktopOptions& options, std::unique_ptr<Application> application,
                                                JavaBridge& java, std::string& error);
    virtual ~DesktopRuntime() = default;

    /// Runs the application's launch callback and gives its answer.
    virtual bool launch() = 0;
    /// Waits until the next frame is due, then runs it; while the window is minimised it only waits a moment.
    /// False once the window was closed, by when the application has gone to the background.
    virtual bool runFrame() = 0;
};

}  // namespace engine

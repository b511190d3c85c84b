#pragma once

#include "engine/core/Application.h"

/// The application object: it launches the game with the logo screen, and passes the trips to the background
/// and back on to the screens, the model and the sound.
class AppDelegate : public engine::Application {
public:
    ~AppDelegate() override;

    engine::SurfaceFormat initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

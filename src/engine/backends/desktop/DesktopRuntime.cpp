/*
 * Brings up the window, renderer and store, installs them with the other services, and runs the
 * application one frame at a time on the caller's thread. open builds the parts that can fail and
 * returns a runtime only when all of them work; launch then runs the start callback and shows the
 * window. Each runFrame waits for its time, handles the queued SDL events and draws if the game is
 * in the foreground and animating. Window events, closing and destruction share one path to the
 * background, guarded by a flag so that the application is told once per trip.
 */
#include "engine/backends/desktop/DesktopRuntime.h"

#include <SDL.h>

#include <filesystem>
#include <random>

#include "engine/backends/desktop/CurlHttpClient.h"
#include "engine/backends/desktop/FramePacer.h"
#include "engine/backends/desktop/GlRenderer.h"
#include "engine/backends/desktop/GlWindow.h"
#include "engine/backends/desktop/MixerAudio.h"
#include "engine/backends/desktop/SqliteStore.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/core/Services.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

constexpr char kIconFile[] = "app_icon.png";
/// How long the host may have to wait for its thread while nothing is drawn.
constexpr int kIdleMilliseconds = 250;

class SystemClock : public Clock {
public:
    std::time_t now() const override { return std::time(nullptr); }
};

// Joins two 32-bit draws into 64 bits. The widening comes before the shift, since shifting a
// 32-bit value by 32 is undefined.
std::uint64_t systemSeed() {
    std::random_device source;
    return std::uint64_t{source()} << 32 | source();
}

class SdlRuntime : public DesktopRuntime {
public:
    SdlRuntime(const std::string& assetFolder, std::unique_ptr<SqliteStore> store, std::unique_ptr<GlWindow> window,
               std::unique_ptr<GlRenderer> renderer, std::unique_ptr<Application> application, JavaBridge& java)
        : files_(assetFolder),
          store_(std::move(store)),
          window_(std::move(window)),
          renderer_(std::move(renderer)),
          application_(std::move(application)) {
        // These are plain pointers into this object and what it owns, so they hold only until the
        // destructor clears them.
        services() = {.audio = &audio_,
                      .clock = &clock_,
                      .device = window_.get(),
                      .files = &files_,
                      .http = &http_,
                      .java = &java,
                      .random = &random_,
                      .renderer = renderer_.get(),
                      .store = store_.get()};
    }

    ~SdlRuntime() override {
        // An end that the window did not ask for, such as a request to terminate the host, is a trip to the
        // background like any other, so that the game saves what it keeps for one.
        if (launched_) enterBackground();
        // The scene and the application go while the services still stand, because their clean-up
        // may call them. The flush comes after both, so that it covers anything they stored on the
        // way out.
        director().endScene();
        application_.reset();
        store_->flush();
        services() = {};
    }

    bool launch() override {
        // Set before the callback, so that a launch that answers false still gets its trip to the
        // background on destruction.
        launched_ = true;
        const bool launched = application_->applicationDidFinishLaunching();
        if (files_.exists(kIconFile)) window_->setIcon(files_.fullPath(kIconFile));
        window_->show();
        // Keeps the time spent launching out of the first frame's length.
        pacer_.restart();
        return launched;
    }

    bool runFrame() override {
        if (!isDrawing()) {
            // With a null event SDL only waits and leaves what arrives in the queue for the loop
            // below. The restart then keeps the pause out of `dt`, so a minute spent minimised
            // does not reach the game as a jump.
            SDL_WaitEventTimeout(nullptr, kIdleMilliseconds);
            pacer_.restart();
        }
        const float dt = pacer_.waitForFrame(director().animationInterval());
        // Stops at the event that closes the window; whatever is queued behind it is not handled.
        for (SDL_Event event; !closed_ && SDL_PollEvent(&event);) handle(event);
        // Asked again because an event just handled may have sent the game to the background. The
        // surface size is read each frame, so resizing needs no event of its own.
        if (isDrawing()) {
            renderer_->setSurfaceSize(window_->pixelSize());
            director().runFrame(dt);
            window_->present();
        }
        return !closed_;
    }

private:
    bool isDrawing() const { return !inBackground_ && director().isAnimating(); }

    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT:
                enterBackground();
                closed_ = true;
                break;
            case SDL_WINDOWEVENT: handleWindowEvent(event.window.event); break;
            case SDL_RENDER_DEVICE_RESET: director().dispatchEvent(kEventRendererRecreated); break;
            default:
                // Input is dropped while nothing is drawn, so a hidden or paused game does not
                // react to it.
                if (isDrawing()) handlePlayerEvent(event);
        }
    }

    void handleWindowEvent(int kind) {
        switch (kind) {
            case SDL_WINDOWEVENT_HIDDEN:
            case SDL_WINDOWEVENT_MINIMIZED: enterBackground(); break;
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: enterForeground(); break;
            // The release may go to another window, which would leave the touch down.
            case SDL_WINDOWEVENT_FOCUS_LOST: input().cancelTouch(); break;
        }
    }

    // Turns the left mouse button into a single finger. A touch can start only inside the visible
    // area, but once begun it is followed and released anywhere. Key repeats are skipped, so
    // holding Escape counts as one press.
    void handlePlayerEvent(const SDL_Event& event) {
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) {
            input().pressBackKey();
        } else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
            const Vec2 place = toWorld(event.button.x, event.button.y);
            if (Rect({}, visibleSize()).contains(place)) input().touchDown(place);
        } else if (event.type == SDL_MOUSEMOTION && input().isTouching()) {
            input().touchMove(toWorld(event.motion.x, event.motion.y));
        } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT && input().isTouching()) {
            input().touchUp(toWorld(event.button.x, event.button.y));
        }
    }

    // Mouse positions are in window units, which can differ from pixels on a dense display, hence
    // size() and not pixelSize(). The half aims at the middle of a unit: a mouse at (0, 0) is
    // taken as (0.5, 0.5).
    Vec2 toWorld(int mouseX, int mouseY) const {
        return Viewport(visibleSize(), window_->size()).toWorld({mouseX + 0.5, mouseY + 0.5});
    }

    // SDL can report both hidden and minimised for one change, and the flag lets only the first
    // through. The touch is cancelled because its release would be dropped in the background, and
    // the flush follows the callback so that it includes what the callback saved.
    void enterBackground() {
        if (std::exchange(inBackground_, true)) return;
        input().cancelTouch();
        application_->applicationDidEnterBackground();
        store_->flush();
    }

    // The first showing of the window also leads here, but the flag is still false then, so the
    // application gets no callback.
    void enterForeground() {
        if (std::exchange(inBackground_, false)) application_->applicationWillEnterForeground();
    }

    Files files_;
    SystemClock clock_;
    Random random_{systemSeed()};
    std::unique_ptr<SqliteStore> store_;
    std::unique_ptr<GlWindow> window_;
    // Declared after the window so that it is destroyed before it: deleting GL objects needs the
    // window's context.
    std::unique_ptr<GlRenderer> renderer_;
    MixerAudio audio_;
    CurlHttpClient http_;
    std::unique_ptr<Application> application_;
    FramePacer pacer_;
    bool launched_ = false;
    bool inBackground_ = false;
    bool closed_ = false;
};

}  // namespace

std::unique_ptr<DesktopRuntime> DesktopRuntime::open(const DesktopOptions& options,
                                                     std::unique_ptr<Application> application, JavaBridge& java,
                                                     std::string& error) {
    // is_empty gives false when it fails, so the error code is checked too; that catches a folder
    // that does not exist.
    if (std::error_code failure; std::filesystem::is_empty(options.assetFolder, failure) || failure) {
        error = "the game's assets are missing from " + options.assetFolder;
        return nullptr;
    }
    // The window stays hidden until the launch, and the data directory is touched only once the display and the
    // driver are known to work, so that a game that cannot start shows nothing and writes nothing.
    auto window = GlWindow::open({options.windowWidth, options.windowHeight}, GlWindow::Place::OnScreen,
                                 application->initGLContextAttrs(), error);
    if (!window) return nullptr;
    // Building the renderer compiles shaders, which needs the GL context that came with the
    // window.
    auto renderer = GlRenderer::create(window->visibleSize(), window->pixelSize());
    if (!renderer) {
        error = "the graphics driver cannot build the game's shaders";
        return nullptr;
    }
    auto store = SqliteStore::open(options.dataFolder, error);
    if (!store) return nullptr;
    return std::make_unique<SdlRuntime>(options.assetFolder, std::move(store), std::move(window), std::move(renderer),
                                        std::move(application), java);
}

}  // namespace engine

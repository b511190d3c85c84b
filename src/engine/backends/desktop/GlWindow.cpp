/*
 * Opens an SDL window with an OpenGL ES 2 context, on the screen or off it, and passes the
 * engine's requests on to SDL. The order in open() matters: hints have to precede the video
 * subsystem, and surface attributes the window and its context. Once the GlWindow object exists,
 * its destructor undoes whatever was reached, so later failures need no cleanup of their own.
 */
#include "engine/backends/desktop/GlWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/backends/desktop/Owned.h"

namespace engine {
namespace {

constexpr Size kUsualSize{540, 960};
/// Leaves room for the title bar.
constexpr float kMostOfDisplayHeight = 0.92f;
constexpr int kSmallestSide = 90;

bool isSet(const char* variable) {
    // A variable that is set but empty counts as not set.
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
bool startVideo(GlWindow::Place place) {
    if (place == GlWindow::Place::OffScreen) {
        // The override priority beats an SDL_VIDEODRIVER from the environment, which would win
        // over a plain hint.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Without this, SDL turns SIGINT and SIGTERM into quit events instead of letting them end
        // the process.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!isSet("SDL_VIDEODRIVER")) {
        // SDL tries the names in order, so Wayland is used only if X11 fails.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                                SDL_HINT_OVERRIDE);
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

Size sizeThatFitsDisplay() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kUsualSize;
    const float height = std::min(kUsualSize.height, static_cast<float>(usable.h) * kMostOfDisplayHeight);
    // Whole units keep the shape at exactly 9:16. With 1040 usable, the height is 956.8, the unit
    // 59 and the window 531 x 944.
    const float unit = std::floor(height / 16);
    return {9 * unit, 16 * unit};
}

/// A window that the display cannot hold is made smaller, keeping its shape, within the room the usual one has.
Size fittedToDisplay(Size size) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return size;
    // The 1.0 keeps a small window from being enlarged. A size of 1080 x 1920 with 1920 x 1040
    // usable gives a scale of about 0.498 and a window of 538 x 956.
    const float scale = std::min({1.0f, static_cast<float>(usable.h) * kMostOfDisplayHeight / size.height,
                                  static_cast<float>(usable.w) / size.width});
    return {std::max(std::floor(size.width * scale), 1.0f), std::max(std::floor(size.height * scale), 1.0f)};
}

void askForSurface(const SurfaceFormat& format) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencil);
}

}  // namespace

std::unique_ptr<GlWindow> GlWindow::open(Size size, Place place, const SurfaceFormat& format, std::string& error) {
    const auto fail = [&](const char* problem) {
        // SDL's message is copied here, before the return destroys the window and may replace it.
        error = std::string(problem) + " (" + SDL_GetError() + ")";
        return nullptr;
    };
    if (!startVideo(place)) return fail("there is no display to open a window on");

    // From here on the destructor balances startVideo(). Had that failed, there would be nothing
    // to quit.
    auto window = std::make_unique<GlWindow>();
    if (size.isEmpty()) size = sizeThatFitsDisplay();
    // The scene takes the shape that was asked for, which rounding the window to whole pixels may miss.
    window->visibleSize_ = visibleSizeFor(size);
    if (place == Place::OnScreen) size = fittedToDisplay(size);
    askForSurface(format);
    window->window_ = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
                                       static_cast<int>(size.height),
                                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                           (place == Place::OnScreen ? SDL_WINDOW_HIDDEN : 0));
    if (window->window_) window->context_ = SDL_GL_CreateContext(window->window_);
    if (!window->context_) return fail("cannot open a window with OpenGL ES 2");

    SDL_SetWindowMinimumSize(window->window_, kSmallestSide, kSmallestSide);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    return window;
}

GlWindow::~GlWindow() {
    // The context goes before its window, and both before the subsystem they belong to. Either is
    // null when open() failed early.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size GlWindow::size() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return {width, height};
}

Size GlWindow::pixelSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {width, height};
}

void GlWindow::setIcon(const std::string& imagePath) {
    const Owned<SDL_Surface, SDL_FreeSurface> icon(IMG_Load(imagePath.c_str()));
    if (icon) SDL_SetWindowIcon(window_, icon.get());
}

void GlWindow::show() {
    SDL_ShowWindow(window_);
}

void GlWindow::present() {
    SDL_GL_SwapWindow(window_);
}

void GlWindow::setTitle(const std::string& title) {
    SDL_SetWindowTitle(window_, title.c_str());
}

bool GlWindow::openLink(const std::string& url) {
    return (url.starts_with("https://") || url.starts_with("http://")) && SDL_OpenURL(url.c_str()) == 0;
}

void GlWindow::quit() {
    // Nothing closes here: the event waits in SDL's queue for the loop that reads it.
    SDL_Event event{.type = SDL_QUIT};
    SDL_PushEvent(&event);
}

}  // namespace engine

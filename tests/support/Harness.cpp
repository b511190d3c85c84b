/*
 * Runs the game, or a bare scene, in one process with scripted or in-memory services in place of
 * the platform's. The constructor only scripts the Java answers. `start` or `launch` then builds
 * the Backend from the options and enters it in `services()`, so options that shape it must be set
 * before. From there time moves only through `step`, which delivers replies, advances the clock
 * and runs a frame. `playEarlierRun` comes before all this and leaves its saved data and its time
 * in the options for the run that follows.
 */
#include "support/Harness.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <stdexcept>

#include "engine/backends/desktop/CurlHttpClient.h"
#include "engine/backends/desktop/GlRenderer.h"
#include "engine/backends/desktop/GlWindow.h"
#include "engine/backends/desktop/MixerAudio.h"
#include "engine/backends/desktop/SqliteStore.h"
#include "engine/backends/headless/HeadlessRenderer.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "support/ChildProcess.h"

std::string assetFolder() {
    // The folder is found from the executable, not from the working directory: /a/bin/tool leads
    // to /a/assets.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}

/// The services that depend on the options.
struct Harness::Backend {
    explicit Backend(const HarnessOptions& options)
        : device(options.screen), random(options.seed), memoryStore(options.saved) {
        std::string error;
        if (!options.dataFolder.empty()) diskStore = SqliteStore::open(options.dataFolder, error);
        if (options.realRenderer) window = GlWindow::open(options.screen, GlWindow::Place::OffScreen, {}, error);
        // The renderer needs the window, so it is made only if one opened. It is also declared
        // after the window, which has it destroyed first, while the window still exists.
        if (window) glRenderer = GlRenderer::create(device.visibleSize(), window->pixelSize());
        if (options.realAudio) mixer = std::make_unique<MixerAudio>();
        // A store or window that could not be opened stops the harness here, so a run never goes
        // on with the in-memory or headless service in its place unnoticed.
        if (!error.empty()) throw std::runtime_error("The harness failed to start: " + error);
    }

    HeadlessDevice device;
    Files files{assetFolder()};
    Random random;
    MemoryStore memoryStore;
    std::unique_ptr<SqliteStore> diskStore;
    HeadlessRenderer headlessRenderer;
    std::unique_ptr<GlWindow> window;
    std::unique_ptr<GlRenderer> glRenderer;
    std::unique_ptr<MixerAudio> mixer;
    CurlHttpClient realHttp;
};

Harness::Harness(HarnessOptions initialOptions) : options(std::move(initialOptions)) {
    scriptDesktopHost();
}

Harness::~Harness() {
    if (!backend_) return;
    // The scene and the application go while the services still exist, because ending them may use
    // those. The pointers are then cleared before the Backend behind them is destroyed with the
    // members.
    director().endScene();
    application_.reset();
    services() = {};
}

void Harness::scriptDesktopHost() {
    java_.answer("getAppVersion", std::string(RUDER_VERSION));
    java_.answer("getPlatformName", std::string("DESKTOP"));
    java_.answer("getCountryName", std::string("US"));
    java_.answer("getUniqueIdentifier", std::string("headless"));
    java_.answer("isConnectedToInternet", true);
    java_.answer("checkFacebookEnabled", false);
    java_.answer("checkFacebookLoggedIn", false);
    // Looked up at each call and not fixed now, since the data folder in the options can still
    // change after construction.
    java_.on("getGameDataDir", [this](const JavaCall&) { return dataFolder(); });
    java_.on("getLocalDateString", [](const JavaCall& call) {
        const auto number = [&](int index, int plus = 0) {
            return std::to_string(std::get<int>(call.arguments.at(index)) + plus);
        };
        // The month arrives counted from 0, so 2024, 0, 5 becomes "1/5/2024".
        return number(1, 1) + "/" + number(2) + "/" + number(0);
    });
}

void Harness::installServices() {
    if (backend_) return;
    static bool started = false;
    // The flag outlives the harness, so a second one in the same process throws even after the
    // first is gone. A forked child has its own copy, so runs in children started beforehand do
    // not use up the parent's turn.
    if (std::exchange(started, true)) throw std::logic_error("A process can start only one harness");
    // The zone has to be in place before the game first works out a local date, and `tzset` makes
    // the C library take it up.
    setenv("TZ", options.timeZone.c_str(), 1);
    tzset();
    // A clock that was set before the start keeps its time.
    if (clock_.now() == 0) clock_.set(options.startTime);

    backend_ = std::make_unique<Backend>(options);
    services() = {.audio = &audio_,
                  .clock = &clock_,
                  .device = &backend_->device,
                  .files = &backend_->files,
                  .http = &http_,
                  .java = &java_,
                  .random = &backend_->random,
                  .renderer = &backend_->headlessRenderer,
                  .store = &backend_->memoryStore};
    // The doubles are entered first, and each real service that was asked for then replaces its
    // own.
    if (options.realHttp) services().http = &backend_->realHttp;
    if (options.realRenderer) services().renderer = &glRenderer();
    if (backend_->mixer) services().audio = backend_->mixer.get();
    if (backend_->diskStore) services().store = backend_->diskStore.get();
}

void Harness::start() {
    // After `launch` this does nothing, so it can't replace the game's scene with an empty one.
    // The other way round works: `launch` keeps the services that `start` installed.
    if (backend_) return;
    installServices();
    files().setSearchPaths({"HD", "Fonts/HD", "Spines"});
    director().runScene(Scene::create());
}

void Harness::launch() {
    if (application_) return;
    installServices();
    application_ = createApplication();
    if (!application_->applicationDidFinishLaunching()) throw std::runtime_error("The game did not launch");
}

void Harness::playEarlierRun(const Callback& script) {
    if (backend_) throw std::logic_error("An earlier run must come before the start");
    const std::string legacyPath = scratch_.path() + "/earlier-run";
    // The script starts this same harness, but in a child, so its singletons and services end
    // there and the parent is still unstarted. What should last goes through a file in the
    // parent's scratch folder, which is still there when the child has ended.
    const bool wentWell = runInChildProcess([&] {
        script();
        std::ofstream legacy(legacyPath);
        legacy << clock_.now();
        // Only committed values carry over, as they would after a real exit. Quoting keeps spaces
        // and quotes within keys and values intact, and also marks where each ends, as nothing
        // else separates them.
        for (const auto& [key, value] : memoryStore().committed()) legacy << std::quoted(key) << std::quoted(value);
        return runWentWell();
    });
    if (!wentWell) throw std::runtime_error("The earlier run failed");

    std::ifstream legacy(legacyPath);
    legacy >> options.startTime;
    // At zero, the clock takes `startTime` when the services are installed, so the next run begins
    // at the moment the earlier one ended.
    clock_.set(0);
    options.saved.clear();
    for (std::string key, value; legacy >> std::quoted(key) >> std::quoted(value);) options.saved[key] = value;
    // With the same seed the next run would draw the same random numbers as the earlier one.
    ++options.seed;
}

void Harness::step(float dt) {
    // However long an image takes to decode, it arrives in the next frame, so that runs repeat exactly.
    if (backend().glRenderer) glRenderer().waitForImages();
    java_.runReplies();
    clock_.advance(dt);
    // While the director is not animating, replies and the clock still go on, but no frame runs.
    if (!director().isAnimating()) return;
    if (options.drawEveryFrame) {
        director().runFrame(dt);
    } else {
        director().skipFrame(dt);
    }
}

void Harness::enterBackground() {
    // A finger still down would otherwise stay down, with its release never arriving. The flush
    // comes last, to include what the game saves on its way to the background.
    input().cancelTouch();
    if (application_) application_->applicationDidEnterBackground();
    store().flush();
}

void Harness::closeWindow() {
    enterBackground();
    director().endScene();
    application_.reset();
    // Flushed again for whatever the scene or the application saved while ending.
    store().flush();
}

void Harness::enterForeground() {
    if (application_) application_->applicationWillEnterForeground();
}

Harness::Backend& Harness::backend() {
    if (!backend_) throw std::logic_error("The harness has not been started");
    return *backend_;
}

HeadlessDevice& Harness::headlessDevice() {
    return backend().device;
}

MemoryStore& Harness::memoryStore() {
    return backend().memoryStore;
}

GlRenderer& Harness::glRenderer() {
    // `backend()` throws first if nothing has been started, so this message means that the harness
    // runs without the real renderer.
    if (!backend().glRenderer) throw std::logic_error("There are no pixels without the real renderer");
    return *backend_->glRenderer;
}

std::string Harness::dataFolder() const {
    // Without a folder in the options, files go to the harness's own scratch folder, so runs do
    // not share them.
    return options.dataFolder.empty() ? scratch_.path() : options.dataFolder;
}

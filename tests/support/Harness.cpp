#include "support/Harness.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <stdexcept>

#include "engine/backends/headless/HeadlessRenderer.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "support/ChildProcess.h"

std::string assetFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}

/// The services that depend on the options.
struct Harness::Backend {
    explicit Backend(const HarnessOptions& options)
        : device(options.screen), random(options.seed), memoryStore(options.saved) {}

    HeadlessDevice device;
    Files files{assetFolder()};
    Random random;
    MemoryStore memoryStore;
    HeadlessRenderer headlessRenderer;
};

Harness::Harness(HarnessOptions initialOptions) : options(std::move(initialOptions)) {
    scriptDesktopHost();
}

Harness::~Harness() {
    if (!backend_) return;
    director().endScene();
    drainReleasePool();
}

void Harness::scriptDesktopHost() {
    java_.answer("getAppVersion", std::string(RUDER_VERSION));
    java_.answer("getPlatformName", std::string("DESKTOP"));
    java_.answer("getCountryName", std::string("US"));
    java_.answer("getUniqueIdentifier", std::string("headless"));
    java_.answer("isConnectedToInternet", true);
    java_.answer("checkFacebookEnabled", false);
    java_.answer("checkFacebookLoggedIn", false);
    java_.on("getGameDataDir", [this](const JavaCall&) { return dataFolder(); });
    java_.on("getLocalDateString", [](const JavaCall& call) {
        const auto number = [&](int index, int plus = 0) {
            return std::to_string(std::get<int>(call.arguments.at(index)) + plus);
        };
        return number(1, 1) + "/" + number(2) + "/" + number(0);
    });
}

void Harness::installServices() {
    if (backend_) return;
    if (services().renderer) throw std::logic_error("A process can start only one harness");
    setenv("TZ", options.timeZone.c_str(), 1);
    tzset();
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
}

void Harness::start() {
    if (backend_) return;
    installServices();
    files().setSearchPaths({"HD", "Fonts/HD", "Spines"});
    director().runScene(Scene::create());
}

void Harness::launch() {
    throw std::logic_error("There is no application to launch yet");
}

void Harness::playEarlierRun(const Callback& script) {
    if (backend_) throw std::logic_error("An earlier run must come before the start");
    const std::string legacyPath = scratch_.path() + "/earlier-run";
    const bool wentWell = runInChildProcess([&] {
        script();
        std::ofstream legacy(legacyPath);
        legacy << clock_.now();
        for (const auto& [key, value] : memoryStore().committed()) legacy << std::quoted(key) << std::quoted(value);
        return runWentWell();
    });
    if (!wentWell) throw std::runtime_error("The earlier run failed");

    std::ifstream legacy(legacyPath);
    legacy >> options.startTime;
    clock_.set(0);
    options.saved.clear();
    for (std::string key, value; legacy >> std::quoted(key) >> std::quoted(value);) options.saved[key] = value;
    ++options.seed;
}

void Harness::step(float dt) {
    backend();
    java_.runReplies();
    clock_.advance(dt);
    if (!director().isAnimating()) return;
    if (options.drawEveryFrame) {
        director().runFrame(dt);
    } else {
        director().skipFrame(dt);
    }
}

void Harness::enterBackground() {
    input().cancelTouch();
    if (application_) application_->applicationDidEnterBackground();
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

std::string Harness::dataFolder() const {
    return options.dataFolder.empty() ? scratch_.path() : options.dataFolder;
}

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/backends/headless/HeadlessDevice.h"
#include "engine/backends/headless/ManualClock.h"
#include "engine/backends/headless/MemoryStore.h"
#include "engine/backends/headless/RecordingAudio.h"
#include "engine/backends/headless/ScriptedHttp.h"
#include "engine/backends/headless/ScriptedJava.h"
#include "support/NodeSearch.h"
#include "support/TemporaryFolder.h"

namespace engine {
class Application;
class GlRenderer;
}  // namespace engine

/// The baked assets of the build that this program belongs to.
std::string assetFolder();

void savePng(Image image, const std::string& pngPath);

struct HarnessOptions {
    std::uint64_t seed = 1;
    /// Pixels of a screenshot; their proportions are those of the screen.
    Size screen{540, 960};
    /// Wednesday, 12 June 2024, at noon.
    std::time_t startTime = 1718193600;
    std::string timeZone = "UTC";
    /// What the store holds at the start.
    Store::Entries saved;
    /// When set, the store is the real one in this folder instead.
    std::string dataFolder;
    /// The real renderer, off screen, instead of the headless one.
    bool realRenderer = false;
    /// Otherwise only screenshots are drawn.
    bool drawEveryFrame = false;
    /// The real HTTP client instead of the scripted one, for loopback servers.
    bool realHttp = false;
    /// The real mixer instead of the one that only records.
    bool realAudio = false;
};

/// Runs the engine, or the whole game, without a display, and plays the player. Tests and tools share it. Set
/// `options` and script the services, then call `start` or `launch`. The game's managers are singletons, so a
/// process starts only one. A step that cannot be carried out throws, saying what was on screen.
class Harness {
public:
    using Condition = std::function<bool()>;
    static constexpr float kFrameTime = 1.0f / 60;
    static constexpr float kUsualPatience = 30;

    explicit Harness(HarnessOptions initialOptions = {});
    Harness(const Harness&) = delete;
    virtual ~Harness();

    HarnessOptions options;

    /// Installs the services and runs an empty scene. Does nothing the second time.
    void start();
    /// Installs the services and launches the game as the host does.
    void launch();
    /// Plays an earlier run of the game in a child process, which dies without warning when `script` returns.
    /// What it committed and the time it reached become the options of the next run. Call it before starting;
    /// the script does its own `start` or `launch`.
    void playEarlierRun(const Callback& script);

    // Time.

    /// One frame. The wall clock moves with it.
    virtual void step(float dt = kFrameTime);
    void advance(float seconds);
    /// Runs frames until the condition holds; false when it still does not after that much game time.
    [[nodiscard]] bool advanceUntil(const Condition& condition, float patience = kUsualPatience);
    /// The same, but it throws instead.
    void waitFor(const Condition& condition, float patience = kUsualPatience);
    void waitForText(const std::string& text, float patience = kUsualPatience);
    template <class T>
    T* waitForNode(float patience = kUsualPatience) {
        waitFor([] { return findNode<T>() != nullptr; }, patience);
        return findNode<T>();
    }
    /// Runs frames at their real pace, for conditions that depend on another thread or process.
    [[nodiscard]] bool advanceInRealTimeUntil(const Condition& condition, float patience = kUsualPatience);
    /// Moves the wall clock without running frames.
    void skipTime(double seconds) { clock_.advance(seconds); }

    // The player. Everything goes through the real touch dispatch, and takes frames.

    void tap(Vec2 world);
    /// Taps its middle.
    void tap(const Node* node);
    /// Tap the button that carries the frontmost such label or frame, or the thing itself if it is on no button.
    void tapText(const std::string& text);
    void tapFrame(const std::string& frameName);
    void drag(Vec2 from, Vec2 to, float seconds = 0.15f);
    void pressBackKey();
    void enterBackground();
    void enterForeground();
    /// What closing the desktop's window does: the game goes to the background, and then it ends.
    void closeWindow();

    // The outside world. The clock, audio, HTTP and Java side can be scripted before the start.

    ManualClock& manualClock() { return clock_; }
    RecordingAudio& recordedAudio() { return audio_; }
    ScriptedHttp& scriptedHttp() { return http_; }
    ScriptedJava& scriptedJava() { return java_; }
    HeadlessDevice& headlessDevice();
    MemoryStore& memoryStore();
    /// Runs `action` and gives what `look` sees before it and after each flush it makes: every state in which a kill
    /// during the action could leave the disk. `look` only reads.
    template <class T>
    std::vector<T> seenAfterEachFlush(const Callback& action, const std::function<T()>& look) {
        std::vector<T> seen{look()};
        memoryStore().afterCommit = [&](const auto&) { seen.push_back(look()); };
        try {
            action();
        } catch (...) {
            memoryStore().afterCommit = {};
            throw;
        }
        memoryStore().afterCommit = {};
        return seen;
    }
    /// The game's data directory: the one in the options, or else a temporary one.
    std::string dataFolder() const;

    // Pixels; these need the real renderer.

    GlRenderer& glRenderer();
    /// Draws the scene as it stands.
    Image screenshot();
    void saveScreenshot(const std::string& pngPath) { savePng(screenshot(), pngPath); }

protected:
    /// Whether an earlier run, which asks this of itself as it ends, went as it should.
    virtual bool runWentWell() const { return missingAssets().empty(); }

private:
    struct Backend;

    void scriptDesktopHost();
    void installServices();
    Backend& backend();
    void tapButtonOf(Node* node, const std::string& description);

    TemporaryFolder scratch_;
    ManualClock clock_;
    RecordingAudio audio_;
    std::unique_ptr<Backend> backend_;
    ScriptedHttp http_;
    ScriptedJava java_;
    std::unique_ptr<Application> application_;
};

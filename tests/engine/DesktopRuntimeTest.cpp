/*
 * Drives the desktop runtime from outside, by pushing SDL events and running frames by hand, and
 * reads from a diary what reached the application. The fixture opens the runtime on SDL's
 * offscreen video and dummy audio drivers, launches it and runs one frame. After that, an event
 * pushed by send is handled in the runFrame that follows it. A test has to open the runtime before
 * it sends, as the helpers use the pointer without looking for null. Resetting that pointer plays
 * the end of the program, after which the diary and the folder can still be examined.
 */
#include "engine/backends/desktop/DesktopRuntime.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/backends/desktop/SqliteStore.h"
#include "engine/core/Application.h"
#include "support/HarnessTest.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

/// Writes down what happens to it. It never flushes the store.
class Diarist : public Application {
public:
    explicit Diarist(std::vector<std::string>& diary) : diary_(diary) {}

    bool applicationDidFinishLaunching() override {
        auto* scene = Scene::create();
        scene->setTouchListener({.began = [this](const Touch& touch) { return note("down", touch); },
                                 .ended = [this](const Touch& touch) { note("up", touch); },
                                 .cancelled = [this](const Touch& touch) { note("cancel", touch); }});
        scene->setBackKeyHandler([this] { diary_.push_back("back"); });
        director().runScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override { diary_.push_back("background"); }
    void applicationWillEnterForeground() override { diary_.push_back("foreground"); }

private:
    /// The place is given in tenths of the screen.
    bool note(const std::string& what, const Touch& touch) {
        const auto tenths = [](float part, float whole) {
            return " " + std::to_string(std::lround(10 * part / whole));
        };
        diary_.push_back(what + tenths(touch.location.x, visibleSize().width) +
                         tenths(touch.location.y, visibleSize().height));
        return true;
    }

    std::vector<std::string>& diary_;
};

class DesktopRuntimeTest : public testing::Test {
protected:
    // The environment belongs to the whole process, and some tests below change or unset these
    // variables. Setting both again for each test keeps such a change from reaching the next one.
    DesktopRuntimeTest() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    // The chain stops at the first step that fails, so a null runtime is never launched. In that
    // case error holds the reason, which the tests print or compare.
    bool open(const std::string& assets = assetFolder()) {
        runtime =
            DesktopRuntime::open({assets, folder.path(), 100, 200}, std::make_unique<Diarist>(diary), javaSide, error);
        return runtime && runtime->launch() && runtime->runFrame();
    }

    /// Gives the answer of the frame that handles the event.
    bool send(SDL_Event event) {
        SDL_PushEvent(&event);
        return runtime->runFrame();
    }
    // SDL counts y downwards from the top of the window, while the diary counts upwards. A press
    // at 20, 20 in the window of 100 by 200 is therefore noted as "down 2 9": 20 / 100 across and
    // 180 / 200 up.
    void sendMouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        send({.button = {.type = type, .button = button, .x = x, .y = y}});
    }
    void sendWindow(Uint8 kind) { send({.window = {.type = SDL_WINDOWEVENT, .event = kind}}); }

    // Needs the sox program on the path. A failure of sox is recorded without ending the test, so
    // the path returned may then name no file.
    std::string makeTone() {
        const std::string path = folder.path() + "/tone.ogg";
        EXPECT_EQ(std::system(("sox -n '" + path + "' synth 1 sine 440 gain -6").c_str()), 0);
        return path;
    }

    TemporaryFolder folder;
    ScriptedJava javaSide;
    std::vector<std::string> diary;
    std::string error;
    // Declared last so that it is destroyed first: the application still writes "background" into
    // the diary while the runtime goes down, and the folder has to be there for the store.
    std::unique_ptr<DesktopRuntime> runtime;
};

TEST_F(DesktopRuntimeTest, TheLeftButtonIsTheFingerAndEscapeIsTheBackKey) {
    ASSERT_TRUE(open()) << error;
    sendMouse(SDL_MOUSEBUTTONDOWN, 50, 50, SDL_BUTTON_RIGHT);
    sendMouse(SDL_MOUSEBUTTONDOWN, 20, 20);
    sendMouse(SDL_MOUSEBUTTONUP, 70, 160);
    // The second key press is one that the keyboard repeats while Escape is held down, and it must
    // not add another "back".
    for (const Uint8 repeat : {0, 1})
        send({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = SDLK_ESCAPE}}});

    EXPECT_THAT(diary, ElementsAre("down 2 9", "up 7 2", "back"));
}

TEST_F(DesktopRuntimeTest, MinimisingCancelsTheTouchAndStopsTheFramesUntilTheWindowIsBack) {
    ASSERT_TRUE(open()) << error;
    sendMouse(SDL_MOUSEBUTTONDOWN, 50, 100);
    const long frames = director().frameCount();
    // Hiding and minimising arrive as two events, yet the diary may hold a single "background".
    // The count of frames must stand still through both events and through the extra runFrame.
    sendWindow(SDL_WINDOWEVENT_HIDDEN);
    sendWindow(SDL_WINDOWEVENT_MINIMIZED);
    runtime->runFrame();
    EXPECT_EQ(director().frameCount(), frames);

    sendWindow(SDL_WINDOWEVENT_RESTORED);
    EXPECT_EQ(director().frameCount(), frames + 1);
    EXPECT_THAT(diary, ElementsAre("down 5 5", "cancel 5 5", "background", "foreground"));
}

TEST_F(DesktopRuntimeTest, LosingTheFocusCancelsTheTouch) {
    ASSERT_TRUE(open()) << error;
    sendMouse(SDL_MOUSEBUTTONDOWN, 50, 100);
    sendWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    // The touch has already ended as a cancel, so letting go of the button afterwards must add no
    // "up".
    sendMouse(SDL_MOUSEBUTTONUP, 50, 100);
    EXPECT_THAT(diary, ElementsAre("down 5 5", "cancel 5 5"));
}

TEST_F(DesktopRuntimeTest, ClosingSavesWhatWasNotFlushed) {
    ASSERT_TRUE(open()) << error;
    store().setInteger("level", 7);
    // SDL_QUIT makes runFrame answer false, which is the sign to leave the loop.
    EXPECT_FALSE(send({.type = SDL_QUIT}));
    runtime.reset();

    // Opens the store a second time, after the runtime has gone, so the 7 can only come from what
    // was written to the folder.
    EXPECT_EQ(SqliteStore::open(folder.path(), error)->getInteger("level"), 7);
}

TEST_F(DesktopRuntimeTest, AnEndThatTheWindowDidNotAskForGoesToTheBackgroundFirstAndOnlyOnce) {
    ASSERT_TRUE(open()) << error;
    // No SDL_QUIT came before this, so the destruction itself has to send the application to the
    // background. In the two cases below it is already there, or has been told to quit, and must
    // not be told twice.
    runtime.reset();
    EXPECT_THAT(diary, ElementsAre("background"));

    diary.clear();
    ASSERT_TRUE(open()) << error;
    sendWindow(SDL_WINDOWEVENT_MINIMIZED);
    runtime.reset();
    EXPECT_THAT(diary, ElementsAre("background"));

    diary.clear();
    ASSERT_TRUE(open()) << error;
    EXPECT_FALSE(send({.type = SDL_QUIT}));
    runtime.reset();
    EXPECT_THAT(diary, ElementsAre("background"));
}

TEST_F(DesktopRuntimeTest, FramesArePacedAndAStallIsNotPassedOn) {
    ASSERT_TRUE(open()) << error;
    const auto before = std::chrono::steady_clock::now();
    for (int frame = 0; frame < 13; ++frame) runtime->runFrame();
    // Thirteen frames in 190 ms allow about 15.8 ms for each of the twelve waits between them, so
    // the test holds even if the first frame need not wait.
    EXPECT_GE(std::chrono::steady_clock::now() - before, 190ms);

    // Without a limit the next frame would be given a deltaTime of at least 0.4 seconds.
    std::this_thread::sleep_for(400ms);
    runtime->runFrame();
    EXPECT_LE(director().deltaTime(), 0.1f);
}

TEST_F(DesktopRuntimeTest, ItSaysWhyItCannotOpen) {
    EXPECT_FALSE(open(folder.path() + "/nowhere"));
    EXPECT_THAT(error, HasSubstr("assets are missing"));

    // With no driver named and neither an X11 nor a Wayland display set, SDL has nowhere to open a
    // window.
    for (const char* variable : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) unsetenv(variable);
    EXPECT_FALSE(open());
    EXPECT_THAT(error, HasSubstr("no display"));
}

TEST_F(DesktopRuntimeTest, AnEffectCanBeUnloadedWhileItPlaysAndItsIdNeverReachesAnother) {
    const std::string tone = makeTone();
    ASSERT_TRUE(open()) << error;
    audio().playMusic(tone, true);
    const int first = audio().playEffect(tone, true, 0.5f);
    EXPECT_EQ(audio().effectVolume(first), 0.5f);

    audio().unloadEffect(tone);
    const int second = audio().playEffect(tone, true, 0.25f);
    // The first id is out of date by now. Stopping it must not touch the second effect, which
    // plays the same file and would suffer if ids were used again.
    audio().stopEffect(first);
    EXPECT_EQ(audio().effectVolume(first), 0);
    EXPECT_EQ(audio().effectVolume(second), 0.25f);
    EXPECT_THAT(missingAssets(), testing::IsEmpty());

    // The file begins with the mark of an Ogg page but holds no sound, so a look at its first
    // bytes is not enough to turn it down.
    EXPECT_EQ(audio().playEffect(folder.write("junk.ogg", "OggS junk"), false, 1), Audio::kNoSound);
    EXPECT_THAT(missingAssets(), ElementsAre(HasSubstr("junk.ogg")));
}

TEST_F(DesktopRuntimeTest, WithoutAnAudioDeviceItRunsSilent) {
    const std::string tone = makeTone();
    setenv("SDL_AUDIODRIVER", "none", 1);
    ASSERT_TRUE(open()) << error;
    audio().playMusic(tone, true);
    audio().setMusicVolume(0.5f);

    // An effect that cannot sound for want of a device gives kNoSound but is no missing asset, and
    // the music volume is remembered all the same.
    EXPECT_EQ(audio().playEffect(tone, false, 1), Audio::kNoSound);
    EXPECT_EQ(audio().musicVolume(), 0.5f);
    EXPECT_THAT(missingAssets(), testing::IsEmpty());
}

}  // namespace

// The real game in its real window. The sandbox's log tells what the game made of each event.

#include <cstdio>

#include "jvm/XDisplay.h"
#include "support/HarnessTest.h"

using testing::HasSubstr;

namespace {

// Drives the launcher in a real window on a private X server and reads the effects from the game's
// log. open() starts the game, waits for its first log entry and keeps the id of its window, which
// the xdotool commands then address. findPlayButton() instead runs the harness game inside the
// test process, to learn where to click. The game is declared after the display, so it ends before
// its server does.
class Window : public HarnessTest {
protected:
    void open(const std::string& arguments = "") {
        game.emplace(
            "JAVA_TOOL_OPTIONS=-Xcheck:jni SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy DISPLAY=" + display.name() +
            " XDG_DATA_HOME=" + home.path() + " '" BIN_FOLDER "/ruder-flom' --sandbox " + arguments);
        ASSERT_TRUE(game->prints("App Start")) << game->errors();
        // Passing the answer through a number drops the line break, which would otherwise split
        // later commands, and throws if no id was printed.
        window = std::to_string(std::stoul(display.xdotool("search --sync --onlyvisible --class ruder-flom")));
    }

    /// Where the title screen's PLAY button lies in a window's picture of the usual shape, in fractions from its top
    /// left.
    Vec2 findPlayButton() {
        launch();
        waitFor([] { return findByFrame("splash_button_play") != nullptr; });
        const Node* button = findByFrame("splash_button_play");
        const Vec2 middle = button->toWorld(button->center());
        // World heights count from the bottom and window heights from the top: a button a quarter
        // of the way up gives 0.75.
        return {middle.x / visibleSize().width, 1 - middle.y / visibleSize().height};
    }

    void click(float x, float y) {
        display.xdotool("mousemove --window " + window + " " + std::to_string(std::lround(x)) + " " +
                        std::to_string(std::lround(y)) + " mousedown 1 sleep 0.1 mouseup 1");
    }

    TemporaryFolder home;
    XDisplay display;
    std::optional<Program> game;
    std::string window;
};

TEST_F(Window, RestsWhileMinimisedAndClosesCleanly) {
    ASSERT_NO_FATAL_FAILURE(open("--size 360x640"));
    EXPECT_EQ(display.xdotool("getwindowname " + window), "Ruder Flom\n");
    EXPECT_THAT(display.xdotool("getwindowgeometry " + window), HasSubstr("360x640"));

    // There is no window manager to minimise the window, so it is unmapped directly.
    display.xdotool("windowunmap --sync " + window);
    EXPECT_TRUE(game->prints("showLocalNotification"));
    display.xdotool("windowmap --sync " + window);
    EXPECT_TRUE(game->prints("cancelLocalNotification"));

    display.askToClose(window);
    EXPECT_EQ(game->exitCode(), 0) << game->errors();
    // The JVM prints the complaints of -Xcheck:jni as warnings into this output.
    EXPECT_THAT(game->output(), testing::Not(testing::ContainsRegex("WARNING|Warning")));
    EXPECT_NE(home.read("ruder-flom/save.db"), "");
}

TEST_F(Window, AWindowTallerThanTheDisplayKeepsItsShapeAndFits) {
    ASSERT_NO_FATAL_FAILURE(open("--size 540x1260"));
    int width = 0, height = 0;
    const std::string geometry = display.xdotool("getwindowgeometry " + window);
    ASSERT_EQ(std::sscanf(geometry.substr(geometry.find("Geometry: ")).c_str(), "Geometry: %dx%d", &width, &height), 2)
        << geometry;
    // The display is 1024 high; the default window leaves room for a title bar too.
    EXPECT_LE(height, 1024 * 92 / 100) << geometry;
    EXPECT_GE(height, 1024 * 90 / 100) << geometry;
    // Rounding the width to a whole pixel shifts the ratio by about 0.001, well within the
    // tolerance.
    EXPECT_NEAR(static_cast<float>(width) / height, 9.0f / 21, 0.005f) << geometry;
}

TEST_F(Window, TheMouseFindsPlayInALetterboxedWindow) {
    const Vec2 play = findPlayButton();
    ASSERT_NO_FATAL_FAILURE(open("--size 360x640"));
    ASSERT_TRUE(game->prints("logScreen(Splash)"));

    // The picture becomes 180 by 320, between two bars that are 310 wide.
    display.xdotool("windowsize --sync " + window + " 800 320");
    EXPECT_TRUE(eventually([&] {
        // Clicks anew on each poll, since an early click may come before the button takes it. A
        // fraction of 0.5 across gives 310 + 90 = 400, the middle of the window.
        click(310 + 180 * play.x, 320 * play.y);
        return game->output().find("/jfsattempts/(Level=1") != std::string::npos;
    })) << game->output();
}

TEST_F(Window, EscapeLeavesFromTheTitleScreen) {
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(game->prints("logScreen(Splash)"));
    // Without a window manager nothing else hands the window the keyboard, so it gets the focus
    // before the key is sent.
    display.xdotool("windowfocus --sync " + window + " key Escape");
    EXPECT_EQ(game->exitCode(), 0) << game->errors();
}

}  // namespace

// The real game in its real window. The sandbox's log tells what the game made of each event.

#include "jvm/XDisplay.h"
#include "support/HarnessTest.h"

using testing::HasSubstr;

namespace {

class Window : public HarnessTest {
protected:
    void open(const std::string& arguments = "") {
        game.emplace("SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy DISPLAY=" + display.name() +
                     " XDG_DATA_HOME=" + home.path() + " '" BIN_FOLDER "/ruder-flom' --sandbox " + arguments);
        ASSERT_TRUE(game->prints("App Start")) << game->errors();
        window = std::to_string(std::stoul(display.xdotool("search --sync --onlyvisible --class ruder-flom")));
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

    display.xdotool("windowunmap --sync " + window);
    EXPECT_TRUE(game->prints("showLocalNotification"));
    display.xdotool("windowmap --sync " + window);
    EXPECT_TRUE(game->prints("cancelLocalNotification"));

    display.askToClose(window);
    EXPECT_EQ(game->exitCode(), 0) << game->errors();
    EXPECT_NE(home.read("ruder-flom/save.db"), "");
}

}  // namespace

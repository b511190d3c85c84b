/*
 * Measures the real game from outside, as a process on an X display. timeStartMs starts it several
 * times and waits for the middle of the display to stop being black; measurePeakMb sends a Visitor
 * from the map into a level and back, then asks for the peak memory. Visitor acts through xdotool
 * and learns from the game's output whether a screen was reached. In both functions the game is
 * declared after the display, so it is destroyed first.
 */
#include "bench/RealProcess.h"

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "bench/Figures.h"
#include "jvm/XDisplay.h"
#include "support/Harness.h"

using namespace std::chrono_literals;

namespace {

constexpr int kStarts = 5;
constexpr int kVisitsToLevel = 3;
/// Tall enough that the window of the harness's size keeps it, and is not made smaller to fit the display.
constexpr int kDisplayWidth = 1280;
constexpr int kDisplayHeight = 1080;

void require(bool holds, const std::string& problem) {
    if (!holds) throw std::runtime_error(problem);
}

std::string launcherCommand(const XDisplay& display, const std::string& dataFolder) {
    // Swaps the last part of the asset folder's path, so the launcher is sought in `bin` beside
    // that folder.
    const std::string launcher = std::filesystem::path(assetFolder()).replace_filename("bin/ruder-flom");
    return "SDL_VIDEODRIVER=x11 DISPLAY=" + display.name() + " XDG_DATA_HOME='" + dataFolder + "' '" + launcher +
           "' --size 540x960 --data-dir '" + dataFolder + "'";
}

/// A player with a mouse. The sandbox's log tells which screen they are on.
class Visitor {
public:
    Visitor(const XDisplay& display, const Program& game) : display_(display), game_(game) {
        require(game.prints("logScreen(Splash"), "The game did not start: " + game.errors());
        // Going through a number drops the line break and throws if xdotool printed no window id.
        window_ = std::to_string(std::stoul(display.xdotool("search --sync --onlyvisible --class ruder-flom")));
    }

    void click(Vec2 place) const {
        const Size window = HarnessOptions().screen;
        // The pixel is worked out for the harness's screen size, so the window must have that
        // size.
        const Vec2 pixel = window.at(place.x, place.y);
        display_.xdotool("mousemove --window " + window_ + " " + std::to_string(std::lround(pixel.x)) + " " +
                         std::to_string(std::lround(pixel.y)) + " mousedown 1 sleep 0.1 mouseup 1");
        letScreenSettle();
    }

    void pressEscape() const {
        // The key goes to whichever window has the focus, hence the wait for the focus first.
        display_.xdotool("windowfocus --sync " + window_ + " key Escape");
        letScreenSettle();
    }

    /// Tries again and again, since a screen takes no input while it is still arriving.
    void goTo(const std::string& screen, const Callback& attempt) const {
        // Earlier visits may have left the same line in the output, so the search starts after
        // what was there before the first attempt.
        const std::size_t seen = game_.output().size();
        const bool arrived = eventually([&] {
            attempt();
            return game_.output().find("logScreen(" + screen, seen) != std::string::npos;
        });
        require(arrived, "The game did not reach the screen " + screen + ":\n" + game_.output());
    }

private:
    static void letScreenSettle() { std::this_thread::sleep_for(1500ms); }

    const XDisplay& display_;
    const Program& game_;
    std::string window_;
};

}  // namespace

double timeStartMs(const std::string& dataFolder) {
    const XDisplay display(kDisplayWidth, kDisplayHeight);
    std::vector<double> times;
    for (int start = 0; start < kStarts; ++start) {
        // A window left from the round before would count as the first picture and give a time
        // near zero.
        require(eventually([&] { return display.isBlackInMiddle(); }), "The last window is still there");
        const double before = wallMs();
        const Program game(launcherCommand(display, dataFolder));
        require(eventually([&] { return !display.isBlackInMiddle(); }), "The game drew nothing: " + game.errors());
        times.push_back(wallMs() - before);
    }
    return median(times);
}

double measurePeakMb(const std::string& dataFolder, const Route& route) {
    const XDisplay display(kDisplayWidth, kDisplayHeight);
    const Program game(launcherCommand(display, dataFolder) + " --sandbox --platform DESKTOP");
    const Visitor visitor(display, game);
    visitor.goTo("Map", [&] { visitor.click(route.playButton); });
    for (int visit = 0; visit < kVisitsToLevel; ++visit) {
        visitor.goTo("In-Game", [&] {
            // Either the level's details or some news are showing after the click, and Escape closes both.
            visitor.click(route.levelIcon);
            visitor.pressEscape();
            visitor.click(route.levelIcon);
            visitor.click(route.startButton);
        });
        visitor.goTo("Map", [&] { visitor.pressEscape(); });
    }
    // The kernel keeps the highest value of the whole run, so one reading at the end is enough,
    // but the game must still be running for it.
    return peakResidentMb(game.id());
}

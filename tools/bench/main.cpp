// Measures the game's speed and memory at 540x960 and prints the figures as one JSON object. Scenarios.h and
// RealProcess.h say how each is taken. The wall times mean little unless the machine is otherwise idle.

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "bench/Figures.h"
#include "bench/Scenarios.h"

namespace {

constexpr int kWrongUsage = 2;

struct Figure {
    const char* key;
    double value;
};

/// Leaves, in `saveCopy`, the save for which `route` holds.
std::vector<Figure> measureFrames(const std::string& saveCopy, Route& route) {
    const TemporaryFolder save;
    TimedGame game(save.path());
    route = walkToLastLevel(game);
    std::filesystem::copy(save.path(), saveCopy);

    const RoundTrips trips = switchScreens(game);
    const FrameTimes map = flingMap(game);
    const FrameTimes level = playRainbowCombinations(game);
    const StillBoard still = watchStillBoard(game);
    return {{"cpuMsP99", percentile(level.cpu, 99)},
            {"frameMsP99", percentile(level.whole, 99)},
            {"mapFrameMsP99", percentile(map.whole, 99)},
            {"frameOverFloor", still.frameOverFloor},
            {"drawCalls", static_cast<double>(still.drawCalls)},
            {"switchMsMax", percentile(trips.switches.whole, 100)},
            {"growthMb", trips.growthMb}};
}

std::vector<Figure> measure() {
    // The mixer does all its work, but nobody has to listen.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The sandbox keeps its cloud saves beside the data directory, so that is a folder in the temporary one.
    const TemporaryFolder home;
    const std::string save = home.path() + "/data";
    Route route;
    std::vector<Figure> figures = measureFrames(save, route);
    figures.push_back({"startMs", timeStartMs(save)});
    figures.push_back({"peakMb", measurePeakMb(save, route)});
    return figures;
}

void print(const std::vector<Figure>& figures) {
    const char* before = "{";
    for (const Figure& figure : figures) {
        std::printf("%s\n  \"%s\": %g", std::exchange(before, ","), figure.key, std::round(figure.value * 100) / 100);
    }
    std::puts("\n}");
}

}  // namespace

int main(int argc, char**) {
    if (argc > 1) {
        std::fputs("Usage: bench\nIt takes no options, and a few minutes.\n", stderr);
        return kWrongUsage;
    }
    try {
        print(measure());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
    // A game that leaves things out is quicker than the real one.
    return missingAssets().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

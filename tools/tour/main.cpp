// Draws the game's screens and popups to PNG files with the real renderer.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include "support/ChildProcess.h"
#include "tour/Tour.h"

namespace {

constexpr char kUsage[] =
    "Usage: tour --out DIR [--size WxH] [--only TEXT]\n"
    "       tour --list [--only TEXT]\n";
// Differs from EXIT_FAILURE, so a caller can tell a bad command line from a view that failed.
constexpr int kWrongUsage = 2;
constexpr int kLongestSide = 4096;
constexpr unsigned kMostAtOnce = 4;

struct Options {
    std::string outFolder;
    Size screen = HarnessOptions().screen;
    std::string only;
    bool list = false;
};

std::optional<Size> parseSize(const std::string& text) {
    int width = 0, height = 0;
    char excess = 0;
    // The trailing %c catches anything after the height: 640x480 fills two values and passes,
    // 640x480p fills three and is refused, 640 fills one. Five characters a number keep both far
    // from overflowing an int.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &excess) != 2) return std::nullopt;
    if (std::min(width, height) < 1 || std::max(width, height) > kLongestSide) return std::nullopt;
    return Size{width, height};
}

std::optional<Options> parseOptions(const std::vector<std::string>& words) {
    Options options;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const bool hasValue = i + 1 < words.size();
        if (words[i] == "--list") {
            options.list = true;
        } else if (words[i] == "--out" && hasValue) {
            options.outFolder = words[++i];
        } else if (words[i] == "--only" && hasValue) {
            // An option that lacks its value fails this kind of test and falls through to the
            // refusal at the end.
            options.only = words[++i];
        } else if (words[i] == "--size" && hasValue && parseSize(words[i + 1])) {
            options.screen = *parseSize(words[++i]);
        } else {
            return std::nullopt;
        }
    }
    // Listing writes no files, so it alone can do without a folder.
    if (!options.list && options.outFolder.empty()) return std::nullopt;
    return options;
}

// Works on a copy, so the registry stays as it is. Without --only the part is empty, which is
// found in every name. Sorting makes the order independent of how the views were registered.
std::vector<TourView> viewsNamed(const std::string& part) {
    std::vector<TourView> views = tourViews();
    std::erase_if(views, [&](const TourView& view) { return view.name.find(part) == std::string::npos; });
    std::ranges::sort(views, {}, &TourView::name);
    return views;
}

/// A view that gets stuck still leaves a picture of where that was.
bool visit(const TourView& view, const Options& options) {
    Tour tour(view.name, options.outFolder, options.screen);
    bool reached = true;
    try {
        view.visit(tour);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", view.name.c_str(), error.what());
        reached = false;
    }
    // A view that threw gets VIEW_stuck.png even if it took pictures before; one that finished
    // without any gets VIEW.png.
    if (!reached || tour.shotCount() == 0) tour.shoot(reached ? "" : "stuck");

    const std::vector<std::string> missing = missingAssets();
    for (const std::string& asset : missing) std::fprintf(stderr, "%s: missing %s\n", view.name.c_str(), asset.c_str());
    // A missing asset fails the view although its pictures have been written.
    return reached && missing.empty();
}

int drawViews(const std::vector<TourView>& views, const Options& options) {
    // create_directories also returns false when the folder is already there, so only false
    // together with an error code counts as a failure.
    if (std::error_code failure; !std::filesystem::create_directories(options.outFolder, failure) && failure) {
        std::fprintf(stderr, "Cannot create %s: %s\n", options.outFolder.c_str(), failure.message().c_str());
        return EXIT_FAILURE;
    }
    // With 16 hardware threads 4 views are drawn at a time, with 2 only 2. The indexes that come
    // back refer to views, which must keep its order until the names are printed.
    const auto failed = runInChildProcesses(views.size(), std::min(std::thread::hardware_concurrency(), kMostAtOnce),
                                            [&](std::size_t index) { return visit(views[index], options); });
    for (const std::size_t index : failed) std::fprintf(stderr, "FAILED: %s\n", views[index].name.c_str());
    return failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = parseOptions({argv + 1, argv + argc});
    if (!options) {
        std::fputs(kUsage, stderr);
        return kWrongUsage;
    }
    const std::vector<TourView> views = viewsNamed(options->only);
    // Checked before the list is printed too, so --list with an unknown name also ends in failure.
    if (views.empty()) {
        std::fprintf(stderr, "No view has \"%s\" in its name.\n", options->only.c_str());
        return EXIT_FAILURE;
    }
    if (!options->list) return drawViews(views, *options);
    for (const TourView& view : views) std::puts(view.name.c_str());
    return EXIT_SUCCESS;
}

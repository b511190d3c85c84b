/*
 * Reads the command line, then prints help or a list, draws a preview, or bakes the content into
 * assets. Options start from defaults worked out from the program's own place, the words given
 * replace them, and perform() acts on the result. Failures are gathered in two sets of problems,
 * one for start-up and one for the project, and both go to stderr. The exit status is a success
 * only if perform() returned true.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "bake/Bake.h"
#include "bake/art/Preview.h"
#include "bake/core/Files.h"
#include "bake/core/Text.h"

namespace {

namespace fs = std::filesystem;
using namespace bake;

constexpr char kUsage[] = R"(Usage: bake [--content DIR] [--out DIR]
       bake --preview FILE.png [--zoom N] [--backdrop '#rrggbb'] PATTERN...
       bake --list [PATTERN...]
Turns the game's content into its assets. Results are cached in $RUDER_BAKE_CACHE, or else in build/bake-cache.
)";

struct Options {
    std::string content;
    std::string assets;
    std::string cache;
    std::string previewPath;
    PreviewStyle style;
    Patterns patterns;
    bool list = false;
    bool help = false;
};

/// A short path without a closing slash, which reads well in messages.
std::string folderPath(const fs::path& path) {
    const std::string shortened = fs::proximate(path);
    return shortened.ends_with('/') ? shortened.substr(0, shortened.size() - 1) : shortened;
}

Options defaultOptions() {
    // The program is expected in a folder inside the build folder: ROOT/build/bin/bake gives
    // ROOT/build, and from that ROOT/content and ROOT/build/assets. The working directory plays no
    // part.
    const fs::path build = fs::canonical("/proc/self/exe").parent_path().parent_path();
    const char* sharedCache = std::getenv("RUDER_BAKE_CACHE");
    // A variable that is set but empty counts as unset.
    return {build.parent_path() / "content", build / "assets",
            sharedCache && *sharedCache ? fs::path(sharedCache) : build / "bake-cache"};
}

Options parseOptions(const std::vector<std::string>& words) {
    Options options = defaultOptions();
    for (size_t at = 0; at < words.size(); ++at) {
        const std::string& word = words[at];
        // Moves the loop's own index on, so that the value is not read again as an option or a
        // pattern. `word` still refers to the option, which the message names.
        const auto value = [&] {
            if (++at == words.size()) throw std::runtime_error(word + " needs a value");
            return words[at];
        };
        if (word == "--content")
            options.content = value();
        else if (word == "--out")
            options.assets = value();
        else if (word == "--preview")
            options.previewPath = value();
        else if (word == "--zoom")
            options.style.zoom = parseNumber(value()).value_or(0);
        else if (word == "--backdrop")
            options.style.backdrop = Colour::parse(value());
        else if (word == "--list")
            options.list = true;
        else if (word == "--help")
            options.help = true;
        else if (word.starts_with("--"))
            throw std::runtime_error("unknown option " + word);
        else
            options.patterns.push_back(word);
    }
    // An unreadable zoom was turned into 0 above, so it is refused here along with zero and
    // negative numbers.
    if (options.style.zoom <= 0) throw std::runtime_error("--zoom needs a number above zero");
    if (!fs::is_directory(options.content)) throw std::runtime_error("there is no folder " + options.content);
    return options;
}

/// Returns whether it did what was asked. Looking at some drawings succeeds even while others are broken.
bool perform(const Options& options, Project& project) {
    // The first match wins: help comes before a list, a list before a preview, and baking is what
    // remains.
    if (options.help) {
        std::fputs(kUsage, stdout);
    } else if (options.list) {
        std::fputs(listDrawings(project, options.patterns).c_str(), stdout);
    } else if (!options.previewPath.empty()) {
        writeFile(options.previewPath, previewSheet(project, options.patterns, options.style));
    } else {
        if (!options.patterns.empty()) throw std::runtime_error("patterns go with --preview or --list");
        const size_t count = bakeAll(project, folderPath(options.assets)).size();
        if (count > 0) std::printf("bake: %zu brought up to date\n", count);
        // The count cannot tell success from failure, as it may be 0 when nothing needed work, so
        // the problems decide.
        return project.problems.empty();
    }
    return true;
}

/// One bad macro fails every frame that uses it, so each reason is printed once.
void report(const Problems& problems) {
    std::set<std::string> reasons;
    for (const std::string& message : problems.messages()) {
        // Messages are compared by their first line, and the first with a given reason is printed
        // whole. Without a line break, find() gives npos and the whole message is the reason.
        if (reasons.insert(message.substr(0, message.find('\n'))).second)
            std::fprintf(stderr, "bake: %s\n", message.c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Stays false unless perform() returns, so a failure on the way there leads to a failing exit
    // status.
    bool succeeded = false;
    Problems startUp;
    startUp.attempt([&] {
        const Options options = parseOptions({argv + 1, argv + argc});
        Project project(folderPath(options.content), options.cache);
        project.problems.attempt([&] { succeeded = perform(options, project); });
        // Done in here because the project, and its problems with it, ends with this block.
        report(project.problems);
    });
    report(startUp);
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}

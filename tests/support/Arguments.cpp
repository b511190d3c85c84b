/*
 * Turns command-line text into checked numbers and a tool's outcome into its exit status. The
 * parsers throw std::invalid_argument, which `runTool` catches when `work` lets it through,
 * printing the reason and the usage to stderr.
 */
#include "support/Arguments.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <stdexcept>

int numberFrom(const std::string& text, int least) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < least) {
        throw std::invalid_argument("\"" + text + "\" is not a number from " + std::to_string(least) + " up");
    }
    return number;
}

NumberRange rangeFrom(const std::string& text, int least) {
    // "3-7" gives {3, 7}. "5" has no dash, so the whole text is read and gives {5, 5}. The first
    // number is the least for the second, so "7-3" throws.
    const std::size_t dash = text.find('-');
    const int first = numberFrom(text.substr(0, dash), least);
    return {first, dash == std::string::npos ? first : numberFrom(text.substr(dash + 1), first)};
}

int runTool(const char* name, const char* usage, const std::vector<std::string>& arguments,
            const std::function<bool(const std::vector<std::string>&)>& work) {
    if (std::ranges::count(arguments, "--help") > 0) return std::fputs(usage, stdout) < 0;
    try {
        return work(arguments) ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n\n%s", name, error.what(), usage);
        return 2;
    }
}

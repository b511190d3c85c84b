/*
 * Keeps the latest lines in a fixed ring and the first fault in a buffer, both cut to fit and
 * closed with a zero.
 */
#include "monkey/Journal.h"

#include <algorithm>
#include <cstdio>
#include <span>

namespace {

void write(std::span<char> line, std::string_view text) {
    const std::size_t length = text.copy(line.data(), line.size() - 1);
    std::ranges::replace(line.first(length), '\n', ' ');
    line[length] = '\0';
}

}  // namespace

void Journal::note(std::string_view text) {
    Line& line = lines_[linesNoted_++ % lines_.size()];
    write(line, std::to_string(steps) + ": " + std::string(text));
    if (traces) std::fprintf(stderr, "%s\n", line.data());
}

void Journal::blame(std::string_view problem) {
    if (fault().empty()) write(fault_, problem);
}

std::string Journal::lastLines() const {
    std::string text;
    // After 34 notes in 30 slots this starts at 4, the oldest line not yet overwritten; up to 30
    // notes, at 0.
    for (std::size_t line = linesNoted_ - std::min(linesNoted_, lines_.size()); line < linesNoted_; ++line) {
        text += "    " + std::string(lines_[line % lines_.size()].data()) + "\n";
    }
    return text;
}

#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

/// Something that the game must never do.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What happened under one seed. It lies in memory that all of the seed's processes share, so that it outlives a
/// crash, and therefore holds no pointers.
class Journal {
public:
    static constexpr std::size_t kMostSights = 80;

    void note(std::string_view text);
    /// Only the first fault is kept.
    void blame(std::string_view problem);
    std::string fault() const { return fault_.data(); }
    /// Indented, the oldest first.
    std::string lastLines() const;

    long steps = 0;
    long frames = 0;
    int launches = 0;
    int waysBack = 0;
    int levelsWon = 0;
    /// The videos whose "Thanks!" was answered, as the flushes that store a watch time tell, and the rainbows that
    /// boards turned for them.
    int videosAnswered = 0;
    int advertRainbowsTurned = 0;
    /// How often each screen and popup has appeared.
    std::array<int, kMostSights> sightings{};
    /// Prints every line as it is noted.
    bool traces = false;

private:
    using Line = std::array<char, 400>;

    std::array<Line, 30> lines_{};
    std::size_t linesNoted_ = 0;
    Line fault_{};
};

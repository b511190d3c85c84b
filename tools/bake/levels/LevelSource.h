#pragma once

#include <array>
#include <compare>
#include <string>
#include <vector>

#include "model/data/LevelData.h"

namespace bake {

inline constexpr std::array<const char*, 6> kColourWords = {"red", "green", "yellow", "blue", "purple", "orange"};

/// A level's place: on the main map, which is event 0, or in an event.
struct LevelId {
    int event = 0;
    int number = 0;

    /// From a path that ends like "main/012.level" or "event2/003.level". Throws for any other.
    static LevelId ofFile(const std::string& path);

    /// Such as "main/012".
    std::string name() const;
    std::string fileIn(const std::string& contentFolder) const;

    auto operator<=>(const LevelId&) const = default;
};

/// Layout items as the designer sees them, the top row first.
using Board = std::vector<std::vector<std::string>>;

/// A level as its file under content/levels/ has it.
struct LevelSource {
    enum Presence { Absent, Present, Alternate };

    struct Goal {
        /// A colour's word, or one such as "goop" or "eggs".
        std::string word;
        int amount = 0;
    };

    /// The lines of comment.
    std::vector<std::string> notes;
    std::array<Presence, kColourWords.size()> colours{};
    bool peanuts = false;
    std::vector<Goal> goals;
    /// The percentage of its runs that the bot should win. Tuning sets the moves and the stars from it.
    int aim = 100;
    int moves = 0;
    std::array<int, 3> stars{};
    Board board;

    /// Throws a SourceError for a text that is not well formed; `checkLevel` says whether it is also sound.
    static LevelSource parse(const std::string& text, const std::string& file);
    std::string format() const;

    int width() const { return static_cast<int>(board.front().size()); }
    int height() const { return static_cast<int>(board.size()); }

    /// The board as the game reads it, the bottom row first.
    std::string layout() const;
    LevelData record(LevelId id) const;
};

/// The key by which the game knows a goal; empty for an unknown word.
std::string goalKeyOf(const std::string& word);
/// The colour's index, or -1.
int colourOf(const std::string& word);

}  // namespace bake

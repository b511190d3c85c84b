#include "levelgen/Draft.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <stdexcept>

#include "bake/levels/LevelCheck.h"
#include "levelgen/Canvas.h"

using engine::Random;

namespace {

constexpr int kWave[] = {8, 0, -8, 6, -3, -20, 18};
constexpr int kEventAims[] = {95, 90, 85, 80, 70};
constexpr int kChestColour = 5;
constexpr int kFewestLooseCells = 24;
/// One level in so many takes up an idea from earlier on the map.
constexpr int kLevelsPerReprise = 4;
/// Within this distance no outline comes twice.
constexpr int kOutlineDistance = 5;
/// Nor does an idea within this one.
constexpr int kIdeaDistance = 3;
/// Nor a shape within this one.
constexpr int kShapeDistance = 22;
constexpr std::string_view kNameSeparator = ": ";

/// How much of an endless goal the bot collects in a move, with five colours on a board of 60 loose cells.
double yieldPerMove(const std::string& goal) {
    static const std::map<std::string, double> kYields = {{"stripes", 0.36}, {"bombs", 0.2},  {"rainbows", 0.07},
                                                          {"bubbles", 0.6},  {"butter", 1.1}, {"coins", 1.4}};
    return kYields.contains(goal) ? kYields.at(goal) : 2.1;
}

const Idea& chooseIdea(const Designs& designs, LevelId id, Random& random) {
    std::vector<const Idea*> known;
    for (const Idea& idea : designs.ideas) {
        if (idea.from.event == id.event && idea.from.number <= id.number) known.push_back(&idea);
    }
    if (known.empty()) throw std::runtime_error("there is no idea for " + id.name());
    const LevelId newest = known.back()->from;
    // Levels near the start of a section keep to what it has just brought in.
    const bool reprise = id.number % kLevelsPerReprise == 0 && id.number > newest.number + 1;
    if (!reprise) std::erase_if(known, [&](const Idea* idea) { return idea->from != newest; });
    return *random.pick(known);
}

/// In a random order. Mostly five; roomy boards may take six, and cramped ones four.
std::vector<int> chooseColours(const Idea& idea, const Shape& shape, Random& random) {
    std::vector<int> colours(bake::kColourWords.size());
    std::iota(colours.begin(), colours.end(), 0);
    if (idea.spot.starts_with('t')) std::erase(colours, kChestColour);
    random.shuffle(colours);
    long cells = 0;
    for (const std::string& row : shape.rows) cells += std::ssize(row) - std::ranges::count(row, '_');
    const size_t count = random.below(4) > 0 ? 5 : cells > 58 ? 6 : 4;
    colours.resize(std::min(colours.size(), idea.has("peanuts") ? 4 : count));
    return colours;
}

int amountOfEndless(const std::string& goal, int moves, int colours, int looseCells) {
    const double ease = colours == 4 ? 1.7 : colours == 5 ? 1 : 0.62;
    const double room = std::min(0.25 + looseCells / 80.0, 1.2);
    const int amount = std::max(static_cast<int>(yieldPerMove(goal) * moves * ease * room), 2);
    return amount > 12 ? amount / 5 * 5 : amount;
}

void setGoals(LevelSource& level, const Idea& idea, std::vector<int> colours, int looseCells, Random& random) {
    // Tracks make matches of their own.
    const int moves = (17 + random.below(10)) * (idea.has("belts") || idea.has("loop") ? 7 : 4) / 4;
    const int colourCount = static_cast<int>(colours.size());
    for (const std::string& goal : idea.goals) {
        std::string word = goal == "coins" ? bake::kColourWords[kChestColour] : goal;
        if (goal == "colour") {
            word = bake::kColourWords[colours.back()];
            colours.pop_back();
        }
        const int supply = bake::supplyOf(level, word);
        // A honeycomb is slow to fill, so the player may choose which half of them to feed.
        const int held = goal == "honeycombs" ? (supply + 1) / 2 : supply;
        const bool endless = supply == bake::kEndless;
        level.goals.push_back({word, endless ? amountOfEndless(goal, moves, colourCount, looseCells) : held});
        if (level.goals.back().amount == 0) throw Misfit();
    }
}

/// An idea needs every part that it casts.
bool hasPartsFor(const Shape& shape, const Idea& idea) {
    const auto has = [&](const char* parts) {
        return std::ranges::any_of(shape.rows, [&](auto& row) { return row.find_first_of(parts) != row.npos; });
    };
    return (idea.field.empty() || has("f")) && (idea.barrier.empty() || has("bB")) && (idea.spot.empty() || has("sS"));
}

LevelSource compose(const Shape& shape, const Idea& idea, LevelId id, Random& random) {
    if (!hasPartsFor(shape, idea)) throw Misfit();
    LevelSource level{.notes = {shape.name + std::string(kNameSeparator) + idea.name},
                      .aim = aimFor(id),
                      .moves = 25,
                      .stars = {500, 1000, 1500}};
    const std::vector<int> colours = chooseColours(idea, shape, random);
    for (const int colour : colours) level.colours[colour] = LevelSource::Present;
    if (idea.spot.starts_with('t')) level.colours[kChestColour] = LevelSource::Alternate;

    Canvas canvas(shape, idea, colours, random);
    for (const std::string& extra : idea.extras) {
        if (extra == "peanuts") {
            level.peanuts = true;
        } else {
            canvas.addExtra(extra);
        }
    }
    if (canvas.looseCells() < kFewestLooseCells) throw Misfit();
    level.board = canvas.board();
    setGoals(level, idea, colours, canvas.looseCells(), random);
    bake::checkLevel(level);
    return level;
}

std::vector<bool> outlineOf(const LevelSource& level) {
    std::vector<bool> holes;
    for (const auto& row : level.board) {
        for (const std::string& item : row) holes.push_back(item == "_");
    }
    return holes;
}

/// The two halves of the level's first note.
std::pair<std::string, std::string> shapeAndIdeaOf(const LevelSource& level) {
    const std::string title = level.notes.empty() ? "" : level.notes.front();
    const size_t split = std::min(title.find(kNameSeparator), title.size());
    return {title.substr(0, split), title.substr(split)};
}

}  // namespace

int aimFor(LevelId id) {
    if (id.event > 0) return kEventAims[std::min<size_t>(id.number, std::size(kEventAims)) - 1];
    const int tide = 84 - std::min(id.number, 100) / 8 - id.number / 25;
    return std::min(tide + kWave[id.number % std::size(kWave)], 95);
}

std::optional<LevelSource> draftLevel(const Designs& designs, LevelId id, Random& random) {
    const Idea& idea = chooseIdea(designs, id, random);
    // Ideas that fit few shapes get as fair a chance as the others.
    for (size_t attempt = 0; attempt < designs.shapes.size(); ++attempt) {
        try {
            return compose(designs.shapes[random.below(designs.shapes.size())], idea, id, random);
        } catch (const Misfit&) {
            continue;
        }
    }
    return std::nullopt;
}

bool isFresh(LevelId id, const LevelSource& level, const Levels& others) {
    return std::ranges::none_of(others, [&](const auto& entry) {
        const LevelId otherId = entry.first;
        const LevelSource& other = entry.second;
        const auto [shape, idea] = shapeAndIdeaOf(level);
        const auto [otherShape, otherIdea] = shapeAndIdeaOf(other);
        const auto within = [&](int distance) {
            return otherId.event == id.event && std::abs(otherId.number - id.number) <= distance;
        };
        return other.board == level.board || (otherShape == shape && (otherIdea == idea || within(kShapeDistance))) ||
               (otherIdea == idea && within(kIdeaDistance)) ||
               (within(kOutlineDistance) && outlineOf(other) == outlineOf(level));
    });
}

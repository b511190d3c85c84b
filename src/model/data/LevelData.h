#pragma once

#include <array>
#include <optional>
#include <string>

/// One level as its document describes it.
struct LevelData {
    struct Goal {
        std::string type;
        int amount = 0;
    };

    int level = 0;
    int gridWidth = 0;
    int gridHeight = 0;
    int moves = 0;
    int firstStarScore = 0;
    int secondStarScore = 0;
    int thirdStarScore = 0;
    /// One number for each of the six colours: 0 absent, 1 present, 2 present with its alternate sprite.
    std::string flavors;
    bool peanut = false;
    std::string goalType1;
    int goalAmount1 = 0;
    std::string goalType2;
    int goalAmount2 = 0;
    std::string goalType3;
    int goalAmount3 = 0;
    std::string goalType4;
    int goalAmount4 = 0;
    std::string layout;

    /// The four goal slots in order, unused ones included.
    std::array<Goal, 4> goals() const;
};

/// A level record, or the reason why the document gives none.
struct ParsedLevel {
    std::optional<LevelData> level;
    std::string problem;
};

/// Reads a level's JSON document. The layout must hold one item for each cell after its `leadingItems`.
ParsedLevel parseLevelDocument(const std::string& json, int leadingItems = 0);
std::string writeLevelDocument(const LevelData& level);

#pragma once

#include <string>
#include <vector>

#include "bake/levels/LevelSource.h"

/// A board's outline with the parts that its cells can play, as designs/shapes.txt explains.
struct Shape {
    std::string name;
    /// The top row first, one letter for each cell.
    std::vector<std::string> rows;
};

/// What a level is about: which elements take the parts of a shape, as designs/ideas.txt explains.
struct Idea {
    std::string name;
    /// The first level that may use it.
    bake::LevelId from;
    /// Layout items; "?" stands for a colour in play.
    std::string field;
    std::string barrier;
    std::string spot;
    std::vector<std::string> extras;
    std::vector<std::string> goals;

    bool has(const std::string& extra) const;
};

struct Designs {
    std::vector<Shape> shapes;
    /// In the order of the levels from which they are used.
    std::vector<Idea> ideas;

    static Designs load();
};

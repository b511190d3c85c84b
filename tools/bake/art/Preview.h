#pragma once

#include <string>
#include <vector>

#include "bake/core/Colour.h"
#include "bake/core/Project.h"

namespace bake {

/// Shell patterns for the names of frames, groups, atlases and images. No pattern at all selects everything.
using Patterns = std::vector<std::string>;

struct PreviewStyle {
    double zoom = 1;
    Colour backdrop{0.42, 0.47, 0.62};
};

/// A PNG contact sheet of the selected drawings, painted straight from their sources. One that fails is noted as a
/// problem and left out. Throws when there is nothing to show.
std::string previewSheet(Project& project, const Patterns& patterns, const PreviewStyle& style);

/// A line for each selected frame and image, with its group and its size.
std::string listDrawings(Project& project, const Patterns& patterns);

}  // namespace bake

#pragma once

#include <set>
#include <string>

#include "bake/core/Project.h"

namespace bake {

/// Brings the assets folder up to date with the project's content, and returns the names of the jobs that it took.
/// What goes wrong is noted in the project's problems, and everything else is still baked.
std::set<std::string> bakeAll(Project& project, const std::string& assetsFolder);

}  // namespace bake

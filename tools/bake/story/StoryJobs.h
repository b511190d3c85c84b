#pragma once

#include <vector>

#include "bake/core/Job.h"
#include "bake/core/Project.h"

namespace bake {

/// One job for each script under content/story/: it checks the lines against speakers.csv and writes the scrambled
/// dialog table, which takes its name from the script's.
std::vector<Job> storyJobs(const Project& project);

}  // namespace bake

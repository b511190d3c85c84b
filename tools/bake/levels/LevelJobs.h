#pragma once

#include <vector>

#include "bake/core/Job.h"
#include "bake/core/Project.h"

namespace bake {

/// One job for each file under content/levels/: it checks the level and writes its scrambled document.
std::vector<Job> levelJobs(const Project& project);

}  // namespace bake

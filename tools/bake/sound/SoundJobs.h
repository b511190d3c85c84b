#pragma once

#include <vector>

#include "bake/art/Manifest.h"
#include "bake/core/Job.h"

namespace bake {

/// A job for each sound, which mixes its layers into one Ogg file. The catalogue must outlive them.
std::vector<Job> soundJobs(Project& project, const Catalogue& catalogue);

}  // namespace bake

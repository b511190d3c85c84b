#pragma once

#include <vector>

#include "bake/art/Manifest.h"
#include "bake/core/Job.h"

namespace bake {

/// A job for each bitmap font, which makes its description and its one page. The catalogue must outlive them.
std::vector<Job> fontJobs(Project& project, const Catalogue& catalogue);

}  // namespace bake

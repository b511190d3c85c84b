#pragma once

#include <vector>

#include "bake/art/Manifest.h"
#include "bake/core/AssetFolder.h"

namespace bake {

/// A job for each group, atlas, image, text and copy. The catalogue must outlive them.
std::vector<Job> artJobs(Project& project, const Catalogue& catalogue);

/// The table that tells the game how many sheets each group has, once the groups are baked.
Job sheetCountsJob(const Catalogue& catalogue, const AssetFolder& assets);

}  // namespace bake

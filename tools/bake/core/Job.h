#pragma once

#include <functional>
#include <string>

#include "bake/core/Cache.h"

namespace bake {

/// One unit of baking. It runs, on any thread, only when its recipe is new to both the assets folder and the cache.
struct Job {
    /// Unique among all jobs, and the same from one bake to the next.
    std::string name;
    /// Everything that the result depends on: parameters, and the text or digest of each source.
    std::string recipe;
    /// Makes the files, with paths from the assets folder. Throws for a bad source.
    std::function<FileSet()> make;
};

}  // namespace bake

#pragma once

#include <string>

#include "bake/core/Cache.h"
#include "bake/core/Error.h"
#include "bake/template/Templates.h"

namespace bake {

/// What every step of a bake works with: the sources, the cache and the list of what went wrong.
struct Project {
    Project(const std::string& contentFolder, std::string cacheFolder)
        : content(contentFolder), templates(contentFolder + "/art"), cache(std::move(cacheFolder)) {}

    const std::string content;
    Templates templates;
    const Cache cache;
    Problems problems;
};

}  // namespace bake

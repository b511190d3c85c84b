#pragma once

#include <cstddef>
#include <functional>

namespace bake {

/// Calls `work` with every index below `count`, on as many cores as are idle. Calls may nest. After a failure no
/// further index is started, and the first exception is thrown again here.
void parallelFor(size_t count, const std::function<void(size_t)>& work);

}  // namespace bake

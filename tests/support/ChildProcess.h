#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <vector>

// Work that needs singletons of its own runs in a forked child. It has failed when it gives false, throws or
// crashes. The child ends at once, without destructors, so fork before starting a harness or a thread. Its temporary
// directory is a folder of its own, which goes with all that is in it when the child has ended.

bool runInChildProcess(const std::function<bool()>& work);

/// Runs `work` for each index below `count`, `atOnce` at a time, and gives the indices that failed, in order.
std::vector<std::size_t> runInChildProcesses(std::size_t count, std::size_t atOnce,
                                             const std::function<bool(std::size_t)>& work);

/// Memory that later children write and this process reads. It is given back when the process ends.
void* memorySharedWithChildren(std::size_t bytes);

/// New objects in such memory. They must hold no pointers.
template <class T>
std::span<T> sharedWithChildren(std::size_t count) {
    const std::span objects(static_cast<T*>(memorySharedWithChildren(count * sizeof(T))), count);
    std::ranges::uninitialized_value_construct(objects);
    return objects;
}

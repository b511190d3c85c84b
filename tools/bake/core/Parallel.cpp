/*
 * Shares the indices of a loop between the calling thread and helper threads, with idleCores as
 * one budget for all loops, nested ones included.
 */
#include "bake/core/Parallel.h"

#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace bake {
namespace {

std::atomic<int> idleCores = static_cast<int>(std::thread::hardware_concurrency()) - 1;

bool claimCore() {
    // Decrementing and testing in one atomic step keeps two threads from claiming the same core; a
    // failed claim is given back.
    if (idleCores-- > 0) return true;
    ++idleCores;
    return false;
}

}  // namespace

void parallelFor(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    std::atomic_flag failed;
    std::exception_ptr failure;
    const auto runNext = [&] {
        const size_t index = next++;
        if (index >= count || failed.test()) return false;
        try {
            work(index);
        } catch (...) {
            // The flag lets one thread alone store its exception, which is read after the joins.
            if (!failed.test_and_set()) failure = std::current_exception();
        }
        return true;
    };

    // Cores fall idle as other loops end, so look for them again before each item.
    std::vector<std::thread> threads;
    do {
        while (next + 1 < count && threads.size() + 1 < count && claimCore()) {
            threads.emplace_back([&] {
                while (runNext()) continue;
                ++idleCores;
            });
        }
    } while (runNext());

    // While it waits, this thread lends its core to loops that still run.
    ++idleCores;
    for (auto& thread : threads) thread.join();
    --idleCores;
    if (failure) std::rethrow_exception(failure);
}

}  // namespace bake

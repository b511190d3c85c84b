#pragma once

#include <functional>

namespace engine {

using Callback = std::function<void()>;

/// Runs a callback that may be empty.
inline void runIfSet(const Callback& callback) {
    if (callback) callback();
}

}  // namespace engine

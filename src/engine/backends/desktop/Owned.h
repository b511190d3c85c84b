#pragma once

#include <memory>

namespace engine {

template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};

/// A handle of a C library, given back through that library's own function.
template <class Handle, auto release>
using Owned = std::unique_ptr<Handle, Releaser<release>>;

}  // namespace engine

#pragma once

#include <ctime>

namespace engine {

/// The wall clock. Game code never asks the system for the time, so that tests can move it.
class Clock {
public:
    virtual ~Clock() = default;
    /// Seconds since the epoch.
    virtual std::time_t now() const = 0;
};

}  // namespace engine

#pragma once

#include "engine/core/Clock.h"

namespace engine {

/// A wall clock that moves only when it is told to.
class ManualClock : public Clock {
public:
    std::time_t now() const override { return static_cast<std::time_t>(seconds_); }
    void set(std::time_t time) { seconds_ = static_cast<double>(time); }
    void advance(double seconds) { seconds_ += seconds; }

private:
    double seconds_ = 0;
};

}  // namespace engine

#pragma once

#include <algorithm>
#include <chrono>
#include <thread>

namespace engine {

/// Spaces frames by the animation interval and measures how long each one really was.
class FramePacer {
public:
    /// Forgets the time that has passed since the last frame.
    void restart() { lastFrame_ = due_ = SteadyClock::now(); }

    /// Sleeps until the next frame is due and gives the seconds since the last. After a stall the game goes on
    /// from where it was rather than leaping ahead, and lost frames are not made up for.
    float waitForFrame(float interval) {
        due_ =
            std::max(due_ + std::chrono::duration_cast<SteadyClock::duration>(Seconds(interval)), SteadyClock::now());
        std::this_thread::sleep_until(due_);
        const auto now = SteadyClock::now();
        const float elapsed = Seconds(now - lastFrame_).count();
        lastFrame_ = now;
        return std::min(elapsed, kLongestFrame);
    }

private:
    using SteadyClock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<float>;
    static constexpr float kLongestFrame = 0.1f;

    SteadyClock::time_point lastFrame_ = SteadyClock::now();
    SteadyClock::time_point due_ = lastFrame_;
};

}  // namespace engine

#pragma once

#include <vector>

#include "support/Harness.h"

/// The length of each frame in a stretch of play, in milliseconds.
struct FrameTimes {
    /// On the wall clock, until the rasteriser has finished the frame.
    std::vector<double> whole;
    /// The game thread's processor time until the frame is handed over, less that inside the draw calls, where the
    /// software rasteriser sets up its triangles. Uploads and all other calls of the driver count.
    std::vector<double> cpu;
};

/// The game with its real renderer, mixer and store, drawing and finishing one frame after the other without a pause.
class TimedGame : public Harness {
public:
    explicit TimedGame(const std::string& dataFolder);

    /// Adds the frames that `play` runs to `times`. A frame begins where the last one ended, so it includes the
    /// handling of touches and the wait for images that were being decoded.
    void record(FrameTimes& times, const Callback& play);
    /// The wall time of one frame of another scene, which is only drawn.
    double timeDrawing(Node& scene);

    void step(float dt = kFrameTime) override;

private:
    void startFrame();

    FrameTimes* recording_ = nullptr;
    double wallStart_ = 0;
    double cpuStart_ = 0;
};

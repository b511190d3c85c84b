#include "bench/TimedGame.h"

#include "bench/Figures.h"
#include "engine/backends/desktop/GlRenderer.h"

// The real game goes on from this one's save, so both live at the same time.
TimedGame::TimedGame(const std::string& dataFolder)
    : Harness({.startTime = std::time(nullptr),
               .dataFolder = dataFolder,
               .realRenderer = true,
               .drawEveryFrame = true,
               .realAudio = true}) {}

void TimedGame::record(FrameTimes& times, const Callback& play) {
    recording_ = &times;
    startFrame();
    play();
    recording_ = nullptr;
}

double TimedGame::timeDrawing(Node& scene) {
    const double start = wallMs();
    glRenderer().beginFrame();
    scene.visit(glRenderer(), {});
    glRenderer().endFrame();
    glRenderer().waitForPixels();
    return wallMs() - start;
}

void TimedGame::step(float dt) {
    Harness::step(dt);
    const double cpu = threadCpuMs() - cpuStart_;
    glRenderer().waitForPixels();
    if (recording_) {
        recording_->whole.push_back(wallMs() - wallStart_);
        recording_->cpu.push_back(cpu);
    }
    startFrame();
}

void TimedGame::startFrame() {
    wallStart_ = wallMs();
    cpuStart_ = threadCpuMs();
}

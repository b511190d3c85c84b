#include "bench/TimedGame.h"

#include <GLES2/gl2.h>
#include <dlfcn.h>

#include "bench/Figures.h"
#include "engine/backends/desktop/GlRenderer.h"

namespace {

double drawCallCpuMs = 0;

double ownCpuMs() {
    return threadCpuMs() - drawCallCpuMs;
}

}  // namespace

/// The game's library finds this definition before the driver's, which lets its draw calls be timed.
void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    static const auto drawInDriver = reinterpret_cast<PFNGLDRAWELEMENTSPROC>(dlsym(RTLD_NEXT, "glDrawElements"));
    const double start = threadCpuMs();
    drawInDriver(mode, count, type, indices);
    drawCallCpuMs += threadCpuMs() - start;
}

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
    const double cpu = ownCpuMs() - cpuStart_;
    glRenderer().waitForPixels();
    if (recording_) {
        recording_->whole.push_back(wallMs() - wallStart_);
        recording_->cpu.push_back(cpu);
    }
    startFrame();
}

void TimedGame::startFrame() {
    wallStart_ = wallMs();
    cpuStart_ = ownCpuMs();
}

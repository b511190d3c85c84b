/*
 * Drives a score label from a repeating timed action, with the sound's delayed start under the
 * same tag so that one call ends both.
 */
#include "play/level/ScoreCountUp.h"

#include "ui/sound/SoundManager.h"

namespace {

constexpr float kSecondsPerTick = 0.07f;
constexpr int kCountingTag = 5;

}  // namespace

void ScoreCountUp::showIn(Label* figures) {
    label = add(figures, {});
    const auto startSound = [this] { countingSoundId = SoundManager::playEffect("Audio/counting_tick", true, 0); };
    run(sequence(delay(0.5f), call(startSound)), kCountingTag);
    run(forever(sequence(delay(kSecondsPerTick), call([this] { tick(); }))), kCountingTag);
}

void ScoreCountUp::tick() {
    const float step = static_cast<float>(score) / (seconds / kSecondsPerTick);
    // A score of 1000 over 3.5 seconds takes 50 ticks of 20; the minimum prevents an overshoot,
    // and a score of 0 ends at the first tick.
    const int shown = std::min(static_cast<int>(static_cast<float>(countingTicks++) * step), score);
    label->setText(std::to_string(shown));
    if (shown < score) return;
    stopSound();
    stopActions(kCountingTag);
}

void ScoreCountUp::stopSound() {
    if (countingSoundId != SoundManager::kNoSound) SoundManager::stop(countingSoundId);
    countingSoundId = SoundManager::kNoSound;
}

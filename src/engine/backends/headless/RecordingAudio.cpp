/*
 * Keeps music and effects as plain records in place of playing them. Starting a sound looks for
 * its file first; a missing one is reported, and its record is marked as stopped from the outset.
 * Stopping sets a flag and leaves the record in the map, so that it can still be counted and
 * inspected. Methods that take an id treat a stopped effect like an unknown one.
 */
#include "engine/backends/headless/RecordingAudio.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

bool findSound(const std::string& file) {
    if (files().exists(file)) return true;
    reportMissingAsset("sound", file);
    return false;
}

}  // namespace

int RecordingAudio::timesPlayed(const std::string& namePart) const {
    return static_cast<int>(std::ranges::count_if(
        effects_, [&](const auto& entry) { return entry.second.file.find(namePart) != std::string::npos; }));
}

void RecordingAudio::playMusic(const std::string& file, bool loop) {
    // The volume is carried over, since a fresh record would reset it to 1. The pause is not, so a
    // new track starts unpaused.
    music_ = {.file = file, .loop = loop, .volume = music_.volume, .stopped = !findSound(file)};
}

void RecordingAudio::setMusicVolume(float volume) {
    music_.volume = std::clamp(volume, 0.0f, 1.0f);
}

int RecordingAudio::playEffect(const std::string& file, bool loop, float gain) {
    const bool found = findSound(file);
    const int id = nextId_++;
    // A missing file uses up an id as well: its record is kept under that id, while the caller
    // gets `kNoSound`.
    effects_[id] = {.file = file, .loop = loop, .volume = std::clamp(gain, 0.0f, 1.0f), .stopped = !found};
    return found ? id : kNoSound;
}

RecordingAudio::Sound* RecordingAudio::liveEffect(int id) {
    const auto found = effects_.find(id);
    return found == effects_.end() || found->second.stopped ? nullptr : &found->second;
}

void RecordingAudio::stopEffect(int id) {
    if (Sound* effect = liveEffect(id)) effect->stopped = true;
}

void RecordingAudio::pauseEffect(int id) {
    if (Sound* effect = liveEffect(id)) effect->paused = true;
}

float RecordingAudio::effectVolume(int id) const {
    const auto found = effects_.find(id);
    return found == effects_.end() || found->second.stopped ? 0 : found->second.volume;
}

void RecordingAudio::setEffectVolume(int id, float volume) {
    if (Sound* effect = liveEffect(id)) effect->volume = std::clamp(volume, 0.0f, 1.0f);
}

void RecordingAudio::pauseAllEffects() {
    for (auto& [id, effect] : effects_) effect.paused = true;
}

void RecordingAudio::resumeAllEffects() {
    // This also clears pauses that were set one at a time through `pauseEffect`.
    for (auto& [id, effect] : effects_) effect.paused = false;
}

void RecordingAudio::preloadEffect(const std::string& file) {
    findSound(file);
}

void RecordingAudio::unloadEffect(const std::string& file) {
    // `|=` leaves effects of other files as they were, including those already stopped.
    for (auto& [id, effect] : effects_) effect.stopped |= effect.file == file;
}

void RecordingAudio::end() {
    music_.stopped = true;
    for (auto& [id, effect] : effects_) effect.stopped = true;
}

}  // namespace engine

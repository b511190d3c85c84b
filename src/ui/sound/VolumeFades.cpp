/*
 * Runs the shared fade in the base class and leaves the music or effect at hand to three small
 * overrides that pass to the audio engine.
 */
#include "ui/sound/VolumeFades.h"

#include "engine/audio/Audio.h"

VolumeFade::VolumeFade(float seconds, float targetVolume, bool pauseAtEnd)
    : IntervalAction(seconds), targetVolume_(targetVolume), pauseAtEnd_(pauseAtEnd) {}

void VolumeFade::start(Node* target) {
    IntervalAction::start(target);
    // Read here and not in the constructor, so a fade late in a sequence begins from the volume of
    // that moment.
    startVolume_ = volume();
}

void VolumeFade::update(float t) {
    // From 0.8 to 0.2, for example, the volume is 0.5 halfway through, at t = 0.5.
    setVolume(std::lerp(startVolume_, targetVolume_, t));
}

void VolumeFade::finish() {
    IntervalAction::finish();
    if (pauseAtEnd_) pause();
}

MusicFade* MusicFade::create(float seconds, float targetVolume, bool pauseAtEnd) {
    return make<MusicFade>(seconds, targetVolume, pauseAtEnd);
}

float MusicFade::volume() const {
    return audio().musicVolume();
}

void MusicFade::setVolume(float volume) {
    audio().setMusicVolume(volume);
}

void MusicFade::pause() {
    audio().pauseMusic();
}

SoundFade* SoundFade::create(int soundId, float seconds, float targetVolume, bool pauseAtEnd) {
    return make<SoundFade>(soundId, seconds, targetVolume, pauseAtEnd);
}

float SoundFade::volume() const {
    return audio().effectVolume(soundId_);
}

void SoundFade::setVolume(float volume) {
    audio().setEffectVolume(soundId_, volume);
}

void SoundFade::pause() {
    audio().pauseEffect(soundId_);
}

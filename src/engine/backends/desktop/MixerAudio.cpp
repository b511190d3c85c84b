/*
 * Plays one piece of music and up to 32 effects at a time through SDL_mixer. The first request for
 * an effect decodes it into effects_, and later ones share that chunk. playEffect() gives each
 * sound it starts a new id and notes it in voices_ under its channel; the methods that take an id
 * go through channelOf() to find the channel again. When the device did not open, or after end(),
 * open_ is false and keeps calls away from the mixer.
 */
#include "engine/backends/desktop/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/backends/desktop/Owned.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kAllChannels = -1;
constexpr int kForever = -1;

int mixerVolume(float volume) {
    // Callers clamp to the range 0 to 1 first, so 0.5 becomes 64 of SDL_mixer's 128.
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

void ignoreComplaint(const char*, int, const char*, int, const char*, ...) {}

/// ALSA fills the terminal with its own complaints when there is no sound card; one line of ours is enough.
void hushAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    // Looked up at run time, so that the game needs no link to ALSA.
    const auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(ignoreComplaint);
}

/// The file stays ours, because the mixer forgets to close one that turns out to be damaged.
Mix_Chunk* decodeEffect(const std::string& path) {
    const Owned<SDL_RWops, SDL_RWclose> source(SDL_RWFromFile(path.c_str(), "rb"));
    return source ? Mix_LoadWAV_RW(source.get(), SDL_FALSE) : nullptr;
}

}  // namespace

MixerAudio::MixerAudio() {
    hushAlsa();
    open_ = Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
    if (open_) {
        Mix_AllocateChannels(kChannelCount);
    } else {
        logLine("Playing without sound: %s", Mix_GetError());
    }
}

void MixerAudio::playMusic(const std::string& file, bool loop) {
    if (!open_) return;
    // This also stops what is playing. If the new file fails to load, music_ is null and silence
    // follows.
    Mix_FreeMusic(music_);
    music_ = Mix_LoadMUS(files().fullPath(file).c_str());
    if (!music_) return reportMissingAsset("sound", file);
    Mix_PlayMusic(music_, loop ? kForever : 0);
}

void MixerAudio::pauseMusic() {
    if (open_) Mix_PauseMusic();
}

void MixerAudio::resumeMusic() {
    if (open_) Mix_ResumeMusic();
}

void MixerAudio::setMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (open_) Mix_VolumeMusic(mixerVolume(musicVolume_));
}

Mix_Chunk* MixerAudio::loadEffect(const std::string& file) {
    if (!open_) return nullptr;
    // A file that failed keeps its null entry: it is reported at each request but not decoded
    // again until unloadEffect() removes it.
    const auto [entry, isNew] = effects_.try_emplace(file);
    if (isNew) entry->second = decodeEffect(files().fullPath(file));
    if (!entry->second) reportMissingAsset("sound", file);
    return entry->second;
}

int MixerAudio::playEffect(const std::string& file, bool loop, float gain) {
    Mix_Chunk* effect = loadEffect(file);
    if (!effect) return kNoSound;
    // When all channels are busy the new sound is dropped, rather than cutting off another.
    const int channel = Mix_GroupAvailable(kAllChannels);
    if (channel < 0) return kNoSound;

    setChannelVolume(channel, gain);
    if (Mix_PlayChannel(channel, effect, loop ? kForever : 0) < 0) return kNoSound;
    return voices_[channel].id = nextId_++;
}

std::optional<int> MixerAudio::channelOf(int id) const {
    if (!open_ || id == kNoSound) return std::nullopt;
    for (int channel = 0; channel < kChannelCount; ++channel) {
        // The channel may have passed to a newer sound, which an old id must not reach. A paused
        // channel still counts as playing.
        if (voices_[channel].id == id && Mix_Playing(channel)) return channel;
    }
    return std::nullopt;
}

void MixerAudio::setChannelVolume(int channel, float volume) {
    voices_[channel].volume = std::clamp(volume, 0.0f, 1.0f);
    Mix_Volume(channel, mixerVolume(voices_[channel].volume));
}

void MixerAudio::stopEffect(int id) {
    if (const auto channel = channelOf(id)) Mix_HaltChannel(*channel);
}

void MixerAudio::pauseEffect(int id) {
    if (const auto channel = channelOf(id)) Mix_Pause(*channel);
}

float MixerAudio::effectVolume(int id) const {
    const auto channel = channelOf(id);
    return channel ? voices_[*channel].volume : 0;
}

void MixerAudio::setEffectVolume(int id, float volume) {
    if (const auto channel = channelOf(id)) setChannelVolume(*channel, volume);
}

void MixerAudio::pauseAllEffects() {
    if (open_) Mix_Pause(kAllChannels);
}

void MixerAudio::resumeAllEffects() {
    // This also wakes effects that pauseEffect() paused singly.
    if (open_) Mix_Resume(kAllChannels);
}

void MixerAudio::unloadEffect(const std::string& file) {
    // The mixer halts the channels that still play a chunk before it frees it.
    if (const auto entry = effects_.extract(file)) Mix_FreeChunk(entry.mapped());
}

void MixerAudio::end() {
    // The destructor calls this again after an explicit end(); the exchange makes that do nothing.
    if (!std::exchange(open_, false)) return;
    Mix_FreeMusic(std::exchange(music_, nullptr));
    for (const auto& [file, effect] : std::exchange(effects_, {})) Mix_FreeChunk(effect);
    Mix_CloseAudio();
    // Mix_CloseAudio() leaves SDL's audio subsystem running, so it is ended separately.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine

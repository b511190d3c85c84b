#pragma once

#include <array>
#include <map>
#include <optional>

#include "engine/audio/Audio.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

/// Sound through SDL_mixer: the music is streamed and effects are decoded once. Without an audio device it
/// keeps its volumes and plays nothing.
class MixerAudio : public Audio {
public:
    MixerAudio();
    MixerAudio(const MixerAudio&) = delete;
    ~MixerAudio() override { MixerAudio::end(); }

    void playMusic(const std::string& file, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    float musicVolume() const override { return musicVolume_; }
    void setMusicVolume(float volume) override;

    int playEffect(const std::string& file, bool loop, float gain) override;
    void stopEffect(int id) override;
    void pauseEffect(int id) override;
    float effectVolume(int id) const override;
    void setEffectVolume(int id, float volume) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void preloadEffect(const std::string& file) override { loadEffect(file); }
    void unloadEffect(const std::string& file) override;

    void end() override;

private:
    static constexpr int kChannelCount = 32;

    /// What a channel of the mixer was last given to play.
    struct Voice {
        int id = kNoSound;
        float volume = 0;
    };

    Mix_Chunk* loadEffect(const std::string& file);
    std::optional<int> channelOf(int id) const;
    void setChannelVolume(int channel, float volume);

    bool open_ = false;
    _Mix_Music* music_ = nullptr;
    float musicVolume_ = 1;
    /// Null for a file that could not be loaded.
    std::map<std::string, Mix_Chunk*> effects_;
    std::array<Voice, kChannelCount> voices_;
    int nextId_ = 1;
};

}  // namespace engine

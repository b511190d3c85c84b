#pragma once

#include <string>

namespace engine {

/// One track of music and any number of effects, from Ogg files found through the search paths.
/// Volumes run from 0 to 1. A file that is missing is reported and plays nothing.
class Audio {
public:
    static constexpr int kNoSound = -1;

    virtual ~Audio() = default;

    /// Replaces what was playing.
    virtual void playMusic(const std::string& file, bool loop) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual float musicVolume() const = 0;
    virtual void setMusicVolume(float volume) = 0;

    /// Gives the sound's id, or kNoSound. Calls with the id of a sound that has ended do nothing.
    virtual int playEffect(const std::string& file, bool loop, float gain) = 0;
    virtual void stopEffect(int id) = 0;
    virtual void pauseEffect(int id) = 0;
    virtual float effectVolume(int id) const = 0;
    virtual void setEffectVolume(int id, float volume) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void preloadEffect(const std::string& file) = 0;
    virtual void unloadEffect(const std::string& file) = 0;

    /// Stops all sound for good.
    virtual void end() = 0;
};

}  // namespace engine

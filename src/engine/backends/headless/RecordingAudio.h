#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"

namespace engine {

/// Audio that makes no sound and remembers what it was asked to play. Its effects never end by themselves.
class RecordingAudio : public Audio {
public:
    struct Sound {
        std::string file;
        bool loop = false;
        float volume = 1;
        bool paused = false;
        bool stopped = false;
    };

    /// The track that was started last; its file is empty before the first.
    const Sound& music() const { return music_; }
    /// Every effect started so far, by its id, which is also their order.
    const std::map<int, Sound>& effects() const { return effects_; }
    /// How many of them have this text in their file's name.
    int timesPlayed(const std::string& namePart) const;
    void forgetEffects() { effects_.clear(); }

    void playMusic(const std::string& file, bool loop) override;
    void pauseMusic() override { music_.paused = true; }
    void resumeMusic() override { music_.paused = false; }
    float musicVolume() const override { return music_.volume; }
    void setMusicVolume(float volume) override;

    int playEffect(const std::string& file, bool loop, float gain) override;
    void stopEffect(int id) override;
    void pauseEffect(int id) override;
    float effectVolume(int id) const override;
    void setEffectVolume(int id, float volume) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void preloadEffect(const std::string& file) override;
    void unloadEffect(const std::string& file) override;

    void end() override;

private:
    Sound* liveEffect(int id);

    Sound music_;
    std::map<int, Sound> effects_;
    int nextId_ = 1;
};

}  // namespace engine

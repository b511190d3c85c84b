#pragma once

#include <ctime>
#include <map>
#include <string>

#include "engine/Engine.h"

/// The game's one door to the audio engine. It keeps the player's two volumes, never restarts the track that is
/// playing, and drops a repeat of an effect within the same second. Sounds are named without their file
/// ending: "Audio/swipe".
class SoundManager : public Ref {
public:
    static constexpr char kDefaultsKeyMusicVolume[] = "SOUNDMANAGER_DEFAULTS_MUSIC_VOLUME";
    static constexpr char kDefaultsKeySFXVolume[] = "SOUNDMANAGER_DEFAULTS_SFX_VOLUME";
    static constexpr int kMaxVolume = 10;
    static constexpr int kNoSound = -1;

    static SoundManager* getInstance();

    /// From 0 to kMaxVolume.
    static int getMusicVolume();
    static int getSFXVolume();
    static void setMusicVolume(int volume);
    static void setSFXVolume(int volume);

    static std::string getSoundFilename(const std::string& name);

    /// Asking for the track that is playing only sets its volume.
    static void playMusic(const std::string& name, bool loop = true, float volumeScale = 1);
    /// The fade runs on `node`, or else on the running scene. A scale of -1 means 1.
    static void fadeOutAndPlayMusic(const std::string& name, float fadeSeconds, float volumeScale = 1,
                                    Node* node = nullptr, bool loop = true);
    static void pauseBackgroundMusic();
    static void resumeBackgroundMusic();

    /// The sound's id, or kNoSound when none was started.
    static int playEffect(const std::string& name, bool loop = false, float volumeScale = 1);
    static void stop(int soundId);

    static void pauseAll();
    static void resumeAll();
    static void preloadGameplaySFX();
    static void unloadGameplaySFX();

private:
    std::string currentMusic_;
    std::map<std::string, std::time_t> effectPlayTimes_;
};

/// A step of an animation that plays an effect.
Action* playSound(const std::string& name, float volumeScale = 1);

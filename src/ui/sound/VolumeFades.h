/*
 * Declares actions that fade a volume over time. The base class owns the timing and the
 * interpolation, and reaches its sound only through three virtual hooks, which the music and
 * effect fades fill in.
 */
#pragma once

#include "engine/Engine.h"

/// Moves a volume steadily from what it is when the action starts to a target, and may then pause the sound.
class VolumeFade : public IntervalAction {
public:
    void start(Node* target) override;
    void finish() override;

protected:
    VolumeFade(float seconds, float targetVolume, bool pauseAtEnd);
    void update(float t) override;

    // The hooks for one kind of sound: start reads the volume once, update sets it at each step,
    // and finish calls pause if that was asked for.
    virtual float volume() const = 0;
    virtual void setVolume(float volume) = 0;
    virtual void pause() = 0;

    // Holds 0 until start has read the real volume.
    float startVolume_ = 0;
    float targetVolume_;
    bool pauseAtEnd_;
};

/// Fades the background music.
class MusicFade : public VolumeFade {
public:
    static MusicFade* create(float seconds, float targetVolume, bool pauseAtEnd = false);
    MusicFade(float seconds, float targetVolume, bool pauseAtEnd) : VolumeFade(seconds, targetVolume, pauseAtEnd) {}

    Action* clone() const override { return create(duration(), targetVolume_, pauseAtEnd_); }
    // Leads back to the volume this fade began from, so it is meaningful only after this fade has
    // started. The pause at the end is not carried over.
    Action* reverse() const override { return create(duration(), startVolume_); }

private:
    float volume() const override;
    void setVolume(float volume) override;
    void pause() override;
};

/// Fades one effect that is playing.
class SoundFade : public VolumeFade {
public:
    static SoundFade* create(int soundId, float seconds, float targetVolume, bool pauseAtEnd = false);
    SoundFade(int soundId, float seconds, float targetVolume, bool pauseAtEnd)
        : VolumeFade(seconds, targetVolume, pauseAtEnd), soundId_(soundId) {}

    Action* clone() const override { return create(soundId_, duration(), targetVolume_, pauseAtEnd_); }
    Action* reverse() const override { return create(soundId_, duration(), startVolume_); }

private:
    float volume() const override;
    void setVolume(float volume) override;
    void pause() override;

    // The engine's id for the playing effect, as SoundManager::playEffect returns it. Reading,
    // setting and pausing all go by it.
    int soundId_;
};

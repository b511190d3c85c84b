/*
 * Turns sound names into files and the player's stored volumes into gains for the audio engine.
 * Volumes are read from the store at each use, so no copy can go stale, while the singleton
 * remembers the current track and when each effect was last asked for. Music goes through
 * playMusic, directly or after a fade, and effects through playEffect, which also serves the
 * animation step at the end.
 */
#include "ui/sound/SoundManager.h"

#include "engine/audio/Audio.h"
#include "engine/io/Store.h"
#include "ui/sound/VolumeFades.h"
#include "ui/widgets/MenuItemSpriteFeedback.h"

namespace {

constexpr const char* kGameplayEffects[] = {
    "Audio/no_match",
    "Audio/ruder_flom",
    "Audio/swipe",
    "Audio/ruder_drop",
    "Audio/match_squish_var01",
    "Audio/match_squish_var02",
    "Audio/stripe_created",
    "Audio/bomb_created",
    "Audio/rainbow_created",
    "Audio/bomb_explode",
    "Audio/column_burst01",
    "Audio/column_burst02",
    "Audio/row_burst01",
    "Audio/row_burst02",
    "Audio/rainbow_setoff",
    "Audio/hammer",
    "Audio/meow",
    "Audio/sword",
    "Audio/shuffle",
};

// These effects are exempt from the once-a-second rule in playEffect.
bool mayRepeatWithinASecond(const std::string& effect) {
    return effect == "Audio/shuffle02" || effect == kSoundButtonConfirm;
}

void storeVolume(const char* key, int volume) {
    store().setInteger(key, volume);
    store().flush();
}

int storedVolume(const char* key) {
    // The default of -1 tells a volume that was never stored from a stored 0, so a muted player
    // stays muted. A missing or negative value is replaced by the maximum and saved on first
    // reading.
    if (store().getInteger(key, -1) < 0) storeVolume(key, SoundManager::kMaxVolume);
    return store().getInteger(key);
}

// Maps the stored steps to the engine's scale: volume 5 gives 0.5, and with a scale of 0.5 it
// gives 0.25. The result is not limited here.
float gainOf(int volume, float scale = 1) {
    return scale * static_cast<float>(volume) / SoundManager::kMaxVolume;
}

}  // namespace

SoundManager* SoundManager::getInstance() {
    // The pointer is allocated and never freed, so the instance outlives other static objects and
    // can be used while they are destroyed.
    static const auto* const instance = new RefPtr(make<SoundManager>());
    return *instance;
}

int SoundManager::getMusicVolume() {
    return storedVolume(kDefaultsKeyMusicVolume);
}

int SoundManager::getSFXVolume() {
    return storedVolume(kDefaultsKeySFXVolume);
}

void SoundManager::setMusicVolume(int volume) {
    storeVolume(kDefaultsKeyMusicVolume, volume);
    audio().setMusicVolume(gainOf(volume));
}

void SoundManager::setSFXVolume(int volume) {
    // Nothing is sent to the engine: effects already playing keep their gain, and the next
    // playEffect reads the new volume.
    storeVolume(kDefaultsKeySFXVolume, volume);
}

std::string SoundManager::getSoundFilename(const std::string& name) {
    return name + ".ogg";
}

void SoundManager::playMusic(const std::string& name, bool loop, float volumeScale) {
    // The exchange records the new name and compares the old one in a single step. Asking for the
    // current track skips the engine's playMusic and goes on to the volume.
    if (std::exchange(getInstance()->currentMusic_, name) != name) audio().playMusic(getSoundFilename(name), loop);
    audio().setMusicVolume(gainOf(getMusicVolume(), volumeScale));
}

void SoundManager::fadeOutAndPlayMusic(const std::string& name, float fadeSeconds, float volumeScale, Node* node,
                                       bool loop) {
    const float scale = volumeScale == -1 ? 1 : volumeScale;
    // Captured by value, since this may run after the fade, when the arguments are gone.
    const auto play = [=] { playMusic(name, loop, scale); };
    Node* runner = node ? node : runningScene();
    // With nothing to run the action on, or with the track already current, there is no fade and
    // the change is immediate.
    if (!runner || name == getInstance()->currentMusic_) return play();
    // The fade leaves the music volume at 0. The play step that follows sets it again from the
    // stored setting, so the two must stay in this order.
    runner->run(sequence(MusicFade::create(fadeSeconds, 0), call(play)));
}

void SoundManager::pauseBackgroundMusic() {
    audio().pauseMusic();
}

void SoundManager::resumeBackgroundMusic() {
    audio().resumeMusic();
}

int SoundManager::playEffect(const std::string& name, bool loop, float volumeScale) {
    const std::time_t now = wallClock().now();
    // The time is noted even when the effect is then dropped. Asked for at seconds 100, 100 and
    // 101, an effect plays, is dropped, and plays again. The comparison is by clock second, not by
    // time elapsed.
    const bool repeated = std::exchange(getInstance()->effectPlayTimes_[name], now) == now;
    if (repeated && !mayRepeatWithinASecond(name)) return kNoSound;
    // A scale above 1 can push the gain too far: volume 8 with scale 1.5 gives 1.2, which is cut
    // to 1.
    return audio().playEffect(getSoundFilename(name), loop,
                              std::clamp(gainOf(getSFXVolume(), volumeScale), 0.0f, 1.0f));
}

void SoundManager::stop(int soundId) {
    audio().stopEffect(soundId);
}

void SoundManager::pauseAll() {
    audio().pauseMusic();
    audio().pauseAllEffects();
}

void SoundManager::resumeAll() {
    audio().resumeMusic();
    audio().resumeAllEffects();
}

void SoundManager::preloadGameplaySFX() {
    // Names pass through getSoundFilename here, in playEffect and in the unloading, so all three
    // refer to the same file.
    for (const char* effect : kGameplayEffects) audio().preloadEffect(getSoundFilename(effect));
}

void SoundManager::unloadGameplaySFX() {
    for (const char* effect : kGameplayEffects) audio().unloadEffect(getSoundFilename(effect));
}

Action* playSound(const std::string& name, float volumeScale) {
    // The name and scale are copied into the step, but the player's volume is read when the step
    // runs, not when the animation is built.
    return call([=] { SoundManager::playEffect(name, false, volumeScale); });
}

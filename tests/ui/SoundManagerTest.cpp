/*
 * Checks the rules SoundManager applies before a sound reaches the audio device: repeats, stored
 * volume, and fades between tracks. The tests play through its static methods and read a recording
 * audio backend for files, volumes and pauses.
 */
#include "ui/sound/SoundManager.h"

#include "support/HarnessTest.h"
#include "ui/sound/VolumeFades.h"

namespace {

using SoundManagerTest = SceneTest;

TEST_F(SoundManagerTest, DropsARepeatWithinTheSameSecond) {
    for (int i = 0; i < 3; ++i) SoundManager::playEffect("Audio/button_confirm");
    // The confirm sound is exempt from the rule, which holds for the swipe below.
    EXPECT_EQ(recordedAudio().timesPlayed("button_confirm"), 3);

    EXPECT_NE(SoundManager::playEffect("Audio/swipe"), SoundManager::kNoSound);
    EXPECT_EQ(SoundManager::playEffect("Audio/swipe"), SoundManager::kNoSound);
    // The second jump sets the clock back an hour, and the effect must not stay silent until the
    // old time is reached again.
    for (const int jump : {1, -3600}) {
        skipTime(jump);
        EXPECT_NE(SoundManager::playEffect("Audio/swipe"), SoundManager::kNoSound) << jump;
    }
}

TEST_F(SoundManagerTest, EffectsFollowTheStoredVolume) {
    const auto gainAt = [&](float scale) {
        return recordedAudio().effects().at(SoundManager::playEffect("Audio/button_confirm", false, scale)).volume;
    };
    EXPECT_EQ(gainAt(2), 1);
    SoundManager::setSFXVolume(4);
    // A stored volume of 4 counts as 0.4, and half of it is 0.2. Above, a scale of 2 was cut to 1.
    EXPECT_FLOAT_EQ(gainAt(0.5f), 0.2f);
    SoundManager::setSFXVolume(0);
    EXPECT_EQ(gainAt(1), 0);
}

TEST_F(SoundManagerTest, FadesToAnotherTrackButNeverRestartsTheSame) {
    const auto& music = recordedAudio().music();
    SoundManager::playMusic("Audio/jf_map");
    SoundManager::fadeOutAndPlayMusic("Audio/gameplay_music", 1, -1);
    advance(0.5f);
    EXPECT_EQ(music.file, "Audio/jf_map.ogg");
    EXPECT_NEAR(music.volume, 0.5f, 0.05f);
    advance(0.6f);
    EXPECT_EQ(music.file, "Audio/gameplay_music.ogg");
    EXPECT_EQ(music.volume, 1);

    SoundManager::pauseBackgroundMusic();
    // As this track is already on, it is neither restarted nor resumed, and only the volume
    // changes.
    SoundManager::fadeOutAndPlayMusic("Audio/gameplay_music", 1, 0.5f);
    EXPECT_TRUE(music.paused);
    EXPECT_EQ(music.volume, 0.5f);
}

TEST_F(SoundManagerTest, ASoundFadeCanPauseItsEffectAtTheEnd) {
    const int id = SoundManager::playEffect("Audio/swipe", true);
    runningScene()->run(SoundFade::create(id, 0.5f, 0.25f, true));
    advance(0.6f);
    EXPECT_EQ(recordedAudio().effects().at(id).volume, 0.25f);
    EXPECT_TRUE(recordedAudio().effects().at(id).paused);
}

}  // namespace

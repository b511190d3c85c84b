/*
 * Decodes the game's sound files and measures them in decibels, to hold effects, music and loops
 * to common limits. Effects are found by walking the audio folder, so a new file there is tested
 * as an effect unless it is named below as music or as the looped effect. Samples of the two
 * channels alternate throughout, and every length is counted in samples of both.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <span>

#include "support/Harness.h"

namespace {

using Samples = std::span<const short>;

const std::set<std::string> kMusic = {"jf_map", "gameplay_music"};
constexpr char kLoopedEffect[] = "counting_tick";

constexpr int kRate = 44100;
constexpr int kChannels = 2;
/// Levels are in decibels from full scale.
constexpr double kHighestPeak = -2;
// This limit and the next apply to the loudest tenth of a second of an effect, not to its average.
constexpr double kLoudestEffect = -14;
constexpr double kSoftestEffect = -21;
constexpr double kAudible = -45;

constexpr size_t samplesIn(double seconds) {
    // The cast comes before the multiplication so that the count covers whole pairs of samples:
    // 0.015 seconds are 661.5 frames, cut to 661, hence 1322 samples.
    return static_cast<size_t>(seconds * kRate) * kChannels;
}

std::vector<short> decode(const std::string& name) {
    int channels = 0, rate = 0;
    short* data = nullptr;
    const std::string path = assetFolder() + "/Audio/" + name + ".ogg";
    const int frames = stb_vorbis_decode_filename(path.c_str(), &channels, &rate, &data);
    // Takes the buffer before the check, so that it is freed when the check throws as well.
    const std::unique_ptr<short, decltype(&std::free)> owner(data, std::free);
    if (frames <= 0 || channels != kChannels || rate != kRate) throw std::runtime_error("cannot decode " + path);
    return {data, data + frames * channels};
}

double decibels(double amplitude) {
    // Silence gives minus infinity, which lies below every limit; half of full scale gives about
    // -6.
    return 20 * std::log10(amplitude / 32768);
}

double peak(Samples samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // Negated as an int, since 32768, the opposite of the lowest sample, does not fit a short.
    return decibels(std::max<int>(-lowest, highest));
}

/// The RMS level of each stretch of this length, starting every `step` seconds.
std::vector<double> levels(Samples samples, double length, double step) {
    std::vector<double> found;
    // A sound shorter than the stretch is measured once, as a whole.
    const size_t window = std::min(samplesIn(length), samples.size());
    // Samples left over at the end, too few for a full stretch, are not measured.
    for (size_t start = 0; start + window <= samples.size(); start += samplesIn(step)) {
        double energy = 0;
        for (const double sample : samples.subspan(start, window)) energy += sample * sample;
        found.push_back(decibels(std::sqrt(energy / window)));
    }
    return found;
}

/// How far the wave jumps between its last sample and its first, in the worse channel.
double seamJump(Samples samples) {
    const Samples last = samples.last(kChannels);
    return decibels(std::max(std::abs(samples[0] - last[0]), std::abs(samples[1] - last[1])));
}

TEST(SoundTest, EffectsAreEvenPromptAndClean) {
    std::set<std::vector<short>> heard;
    for (const auto& file : std::filesystem::directory_iterator(assetFolder() + "/Audio")) {
        const std::string name = file.path().stem();
        if (kMusic.contains(name) || name == kLoopedEffect) continue;
        SCOPED_TRACE(name);
        const std::vector<short> effect = decode(name);
        const Samples samples = effect;
        EXPECT_LT(peak(samples), kHighestPeak);
        EXPECT_THAT(std::ranges::max(levels(samples, 0.1, 0.01)),
                    testing::AllOf(testing::Gt(kSoftestEffect), testing::Lt(kLoudestEffect)));
        // Something must be heard within 20 milliseconds, while the very first and last frames
        // must be nearly silent.
        EXPECT_GT(peak(samples.first(samplesIn(0.02))), kAudible) << "starts late";
        EXPECT_LT(peak(samples.first(kChannels)), kAudible) << "starts with a click";
        EXPECT_LT(peak(samples.last(kChannels)), kAudible) << "ends with a click";
        // Only an exact copy, equal in every sample, is caught.
        EXPECT_TRUE(heard.insert(effect).second) << "is a copy of another";
    }
    // Without this, a folder with no effects in it would pass.
    EXPECT_FALSE(heard.empty());
}

TEST(SoundTest, MusicIsLongAndSteadyAndLiesUnderTheEffects) {
    for (const std::string& name : kMusic) {
        SCOPED_TRACE(name);
        const std::vector<short> music = decode(name);
        EXPECT_GE(music.size(), samplesIn(45));
        // The stretches lie end to end, so the figures compare whole passages of three seconds
        // rather than single beats.
        const auto [softest, loudest] = std::ranges::minmax(levels(music, 3, 3));
        EXPECT_LT(loudest, kSoftestEffect - 4);
        EXPECT_LT(loudest - softest, 8);
        EXPECT_GT(peak(Samples(music).first(samplesIn(0.015))), kAudible) << "has a gap after the seam";
        // The end may be 10 decibels softer than the start, down to -55.
        EXPECT_GT(peak(Samples(music).last(samplesIn(0.1))), kAudible - 10) << "has a gap before the seam";
    }
}

TEST(SoundTest, LoopsNeitherClipNorClick) {
    std::set<std::string> loops = kMusic;
    loops.insert(kLoopedEffect);
    for (const std::string& name : loops) {
        const std::vector<short> loop = decode(name);
        EXPECT_LT(peak(loop), kHighestPeak) << name;
        // At -45 decibels the wave may jump by about 184 of 32768.
        EXPECT_LT(seamJump(loop), kAudible) << name;
    }
}

}  // namespace

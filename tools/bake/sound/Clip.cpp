/*
 * Measures and edits sound held as one run of interleaved floats. Times become counts of values
 * through samplesIn(), which gives whole pairs of left and right, so that cuts, delays and mixes
 * keep the channels in place. Levels are compared in decibels and applied as factors. Silence
 * measures as minus infinity, so a caller must test for it before amplifying by a difference.
 */
#include "bake/sound/Clip.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr double kLoudnessWindow = 0.1;
/// Below the peak by this much, a sound has not yet begun, or has died away.
constexpr double kOnsetLevel = -40;
constexpr double kTailLevel = -54;
constexpr double kFadeIn = 0.002;
constexpr double kFadeOut = 0.02;

// Rounds to whole frames before counting both channels: 0.1 seconds is 4410 frames, or 8820
// values.
size_t samplesIn(double seconds) {
    return std::lround(seconds * Clip::kSampleRate) * Clip::kChannels;
}

double toDecibels(double amplitude) {
    return 20 * std::log10(amplitude);
}

double toAmplitude(double decibels) {
    return std::pow(10, decibels / 20);
}

auto louderThan(double level) {
    return [limit = toAmplitude(level)](float sample) { return std::abs(sample) > limit; };
}

}  // namespace

Clip Clip::fromRaw(std::string_view bytes) {
    Clip clip;
    // Bytes after the last whole float are dropped.
    clip.samples_.resize(bytes.size() / sizeof(float));
    bytes.copy(reinterpret_cast<char*>(clip.samples_.data()), clip.samples_.size() * sizeof(float));
    return clip;
}

std::string Clip::toRaw() const {
    return {reinterpret_cast<const char*>(samples_.data()), samples_.size() * sizeof(float)};
}

double Clip::peak() const {
    float highest = 0;
    for (const float sample : samples_) highest = std::max(highest, std::abs(sample));
    return toDecibels(highest);
}

double Clip::loudness() const {
    const size_t window = samplesIn(kLoudnessWindow);
    const auto energyAt = [&](size_t at) { return double{samples_[at]} * samples_[at]; };
    double energy = 0, highest = 0;
    for (size_t at = 0; at < samples_.size(); ++at) {
        // A running sum: the newest value enters and the one a full window older leaves, so a
        // single pass finds the loudest stretch.
        energy += energyAt(at) - (at >= window ? energyAt(at - window) : 0);
        highest = std::max(highest, energy);
    }
    // A clip shorter than the window is still divided by all of it, as if silence filled the rest.
    return toDecibels(std::sqrt(highest / window));
}

void Clip::amplify(double decibels) {
    const double factor = toAmplitude(decibels);
    for (float& sample : samples_) sample *= factor;
}

void Clip::delay(double seconds) {
    samples_.insert(samples_.begin(), samplesIn(seconds), 0);
}

void Clip::mixIn(const Clip& other, double start) {
    size_t at = samplesIn(start);
    samples_.resize(std::max(samples_.size(), at + other.samples_.size()));
    for (const float sample : other.samples_) samples_[at++] += sample;
}

void Clip::trim() {
    const double top = peak();
    const size_t first = std::ranges::find_if(samples_, louderThan(top + kOnsetLevel)) - samples_.begin();
    // With a peak of -3 dB, the clip runs from the first value above -43 to the last above -57.
    // The end is cut first, because erasing at the front would shift this index.
    const size_t end = samples_.rend() - std::find_if(samples_.rbegin(), samples_.rend(), louderThan(top + kTailLevel));
    samples_.resize(end - end % kChannels);
    samples_.erase(samples_.begin(), samples_.begin() + (first - first % kChannels));

    const double fadeIn = samplesIn(kFadeIn), fadeOut = samplesIn(kFadeOut);
    for (size_t at = 0; at < samples_.size(); ++at) {
        // The fade-in spans 176 values and begins at 0; the fade-out spans 1764 and ends at
        // 1/1764.
        samples_[at] *= std::min({1.0, at / fadeIn, (samples_.size() - at) / fadeOut});
    }
}

void Clip::foldIntoLoop(double length) {
    // At least one frame, so that the remainder below never divides by zero.
    std::vector<float> loop(std::max<size_t>(samplesIn(length), kChannels));
    // Five seconds folded to two lay seconds 2 to 4, and then 4 to 5, over the start.
    for (size_t at = 0; at < samples_.size(); ++at) loop[at % loop.size()] += samples_[at];
    samples_ = std::move(loop);
}

}  // namespace bake

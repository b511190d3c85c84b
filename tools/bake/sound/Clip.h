#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// Stereo sound in memory. Times are in seconds, and levels in decibels from full scale.
class Clip {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    /// The raw form is the machine's 32-bit floats, left and right in turn.
    static Clip fromRaw(std::string_view bytes);
    std::string toRaw() const;

    double peak() const;
    /// The RMS level of the loudest tenth of a second, which is about how loud a short sound seems.
    double loudness() const;

    void amplify(double decibels);
    void delay(double seconds);
    void mixIn(const Clip& other, double start);
    /// Cuts off what cannot be heard at either end, and fades the cuts so that they do not click.
    void trim();
    /// Cuts to this length and lays what rings on past it over the start, so that the clip repeats without a seam.
    void foldIntoLoop(double length);

private:
    std::vector<float> samples_;
};

}  // namespace bake

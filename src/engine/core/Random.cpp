#include "engine/core/Random.h"

namespace engine {

std::uint32_t Random::next() {
    // SplitMix64, for which neighbouring seeds give unrelated streams.
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

int Random::below(int bound) {
    if (bound < 2) return 0;
    const auto range = static_cast<std::uint32_t>(bound);
    const std::uint32_t uneven = -range % range;
    std::uint32_t draw = next();
    while (draw < uneven) draw = next();
    return static_cast<int>(draw % range);
}

float Random::fraction() {
    constexpr int kMantissaBits = 24;
    return static_cast<float>(next() >> (32 - kMantissaBits)) / (1 << kMantissaBits);
}

int Random::MinimalStandard::below(int bound) {
    constexpr int kMultiplier = 48271;
    const int share = (kModulus - 1) / bound;
    for (;;) {
        state_ = state_ * kMultiplier % kModulus;
        const auto draw = static_cast<int>((state_ - 1) / share);
        if (draw < bound) return draw;
    }
}

}  // namespace engine

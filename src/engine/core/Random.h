#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace engine {

/// The source of every random choice of the game. The desktop seeds it from the system; a headless run
/// gives it a fixed seed and then repeats exactly.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// 32 random bits.
    std::uint32_t next();
    /// A uniform draw from 0 to `bound` - 1, by rejection; 0 when the bound is below 2.
    int below(int bound);
    int below(std::size_t bound) { return below(static_cast<int>(bound)); }
    /// A uniform fraction, at least 0 and less than 1.
    float fraction();
    float between(float low, float high) { return low + (high - low) * fraction(); }

    /// One element of a list that is not empty.
    template <class List>
    auto pick(const List& list) {
        return list[below(list.size())];
    }

    /// A Fisher-Yates shuffle driven by a freshly seeded minimal-standard generator.
    template <class List>
    void shuffle(List& list) {
        MinimalStandard generator(below(MinimalStandard::kModulus));
        const int count = static_cast<int>(list.size());
        for (int i = 0; i + 1 < count; ++i) std::swap(list[i], list[i + generator.below(count - i)]);
    }

private:
    class MinimalStandard {
    public:
        static constexpr int kModulus = 2147483647;
        explicit MinimalStandard(int seed) : state_(seed == 0 ? 1 : seed) {}
        int below(int bound);

    private:
        std::int64_t state_;
    };

    std::uint64_t state_;
};

}  // namespace engine

/*
 * Checks on hand-made samples that mixing one clip into another and folding the result into a loop
 * give the exact sums.
 */
#include "bake/sound/Clip.h"

#include <gtest/gtest.h>

namespace bake {
namespace {

/// A hundredth of a second at each of these values.
std::string rawSteps(std::initializer_list<float> values) {
    std::vector<float> samples;
    for (const float value : values) samples.insert(samples.end(), Clip::kSampleRate / 100 * Clip::kChannels, value);
    return {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)};
}

TEST(ClipTest, ALoopHasItsExactLengthAndCarriesItsTailOverTheStart) {
    Clip clip = Clip::fromRaw(rawSteps({0.5, 0.25}));
    clip.mixIn(Clip::fromRaw(rawSteps({0.25, 0.125})), 0.02);
    // The four steps 0.5, 0.25, 0.25, 0.125 outlast the loop by one, so 0.5 + 0.125 = 0.625.
    clip.foldIntoLoop(0.03);
    EXPECT_TRUE(clip.toRaw() == rawSteps({0.625, 0.25, 0.25}));
}

}  // namespace
}  // namespace bake

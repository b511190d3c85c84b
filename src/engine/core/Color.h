/*
 * Holds colours as 8-bit channels, with or without opacity, usable in constant expressions. The
 * constructors take ints and keep the low eight bits without clamping, so 256 becomes 0.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color3 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    constexpr Color3() = default;
    constexpr Color3(int r, int g, int b)
        : r(static_cast<std::uint8_t>(r)), g(static_cast<std::uint8_t>(g)), b(static_cast<std::uint8_t>(b)) {}
    // No masks are needed, as the constructor drops the higher bits: for 0x336699 green is 0x3366,
    // cut to 0x66.
    static constexpr Color3 hex(int rgb) { return {rgb >> 16, rgb >> 8, rgb}; }
    constexpr bool operator==(const Color3&) const = default;
};

/// A colour with an opacity that is not multiplied into it.
struct Color4 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    // A default colour is fully transparent, while one made from a `Color3` is opaque.
    std::uint8_t a = 0;

    constexpr Color4() = default;
    constexpr Color4(Color3 rgb, int a = 255) : r(rgb.r), g(rgb.g), b(rgb.b), a(static_cast<std::uint8_t>(a)) {}
    constexpr Color4(int r, int g, int b, int a) : Color4(Color3{r, g, b}, a) {}
    constexpr Color3 rgb() const { return {r, g, b}; }
    constexpr bool operator==(const Color4&) const = default;
};

inline constexpr Color3 kWhite{255, 255, 255};
inline constexpr Color3 kBlack{0, 0, 0};
inline constexpr int kOpaque = 255;

}  // namespace engine

/*
 * Reads colours from text or HSL, blends them channel by channel and writes them back as hex.
 * Blending does not clamp, so a result may leave the range from 0 to 1 until toHex brings it back.
 */
#include "bake/core/Colour.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace bake {

Colour Colour::parse(const std::string& text) {
    if (text == "white") return kWhite;
    if (text == "black") return kBlack;
    const char* end = text.data() + text.size();
    unsigned packed = 0;
    // A bad digit stops from_chars before the end, so comparing the pointer rejects it.
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7) ||
        std::from_chars(text.data() + 1, end, packed, 16).ptr != end) {
        throw std::runtime_error("\"" + text + "\" is not a colour like \"#rrggbb\"");
    }
    const unsigned bits = text.size() == 7 ? 8 : 4;
    const unsigned full = (1u << bits) - 1;
    // For "#f80" each channel has 4 bits: place 1 shifts 0xf80 right by 4, keeps 8 and gives 8/15.
    const auto channel = [&](unsigned place) { return static_cast<double>(packed >> place * bits & full) / full; };
    return {channel(2), channel(1), channel(0)};
}

Colour Colour::fromHsl(double degrees, double saturation, double lightness) {
    const double reach = saturation * std::min(lightness, 1 - lightness);
    const auto channel = [&](double offset) {
        const double turns = (degrees + offset) / 360;
        // The floor wraps angles below 0 or above 360. At 0 degrees, saturation 1 and lightness
        // 0.5 the hours are 0, 8 and 4, which give red 1, green 0 and blue 0.
        const double hour = 12 * (turns - std::floor(turns));
        return lightness - reach * std::clamp(std::min(hour - 3, 9 - hour), -1.0, 1.0);
    };
    return {channel(0), channel(240), channel(120)};
}

Colour Colour::mixedWith(const Colour& other, double share) const {
    return {std::lerp(red, other.red, share), std::lerp(green, other.green, share), std::lerp(blue, other.blue, share)};
}

Colour Colour::multipliedBy(const Colour& other) const {
    return {red * other.red, green * other.green, blue * other.blue};
}

std::string Colour::toHex() const {
    // 0.5 becomes 127.5, which rounds to 128, or 80 in hex.
    const auto byte = [](double channel) -> unsigned char { return std::lround(std::clamp(channel, 0.0, 1.0) * 255); };
    char text[sizeof "#rrggbb"];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(red), byte(green), byte(blue));
    return text;
}

}  // namespace bake

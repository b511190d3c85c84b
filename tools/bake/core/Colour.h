#pragma once

#include <string>

namespace bake {

/// A colour whose channels run from 0 to 1.
struct Colour {
    double red = 0;
    double green = 0;
    double blue = 0;

    /// Reads "#rrggbb", "#rgb", "white" or "black"; throws for anything else.
    static Colour parse(const std::string& text);
    static Colour fromHsl(double degrees, double saturation, double lightness);

    Colour mixedWith(const Colour& other, double share) const;
    Colour multipliedBy(const Colour& other) const;
    std::string toHex() const;
};

inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kWhite{1, 1, 1};

}  // namespace bake

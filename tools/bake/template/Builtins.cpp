/*
 * Resolves the names of template functions to C++ functions and carries those functions out. The
 * small readers at the top fetch an argument by its place and throw a runtime_error when it is
 * missing; the table near the end pairs each name with its function. The expression parser
 * searches that table once, while parsing, and keeps the result in the call, so running a template
 * needs no further search. No state is kept between calls.
 */
#include "bake/template/Builtins.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>

#include "bake/core/Colour.h"
#include "bake/core/Text.h"
#include "bake/template/Operators.h"

namespace bake {
namespace {

using Arguments = const List&;

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// A surplus argument raises no error: `sin(90, 5)` reads place 0 and ignores the rest.
const Value& at(Arguments arguments, size_t place) {
    if (place >= arguments.size()) throw std::runtime_error("the function needs more arguments");
    return arguments[place];
}

double number(Arguments arguments, size_t place = 0) {
    return at(arguments, place).number();
}

double numberOr(Arguments arguments, size_t place, double fallback) {
    return place < arguments.size() ? number(arguments, place) : fallback;
}

Colour colour(Arguments arguments, size_t place = 0) {
    return Colour::parse(at(arguments, place).text());
}

/// Takes the numbers either one by one or as a list.
template <class Order>
Value extreme(Arguments arguments) {
    // `min(3, 1, 2)` compares the arguments themselves and `min([3, 1, 2])` the items of the list,
    // where anything after that list is ignored. With no arguments `at` throws first, so the check
    // below is for `min([])`.
    const List& numbers = at(arguments, 0).isList() ? arguments[0].list() : arguments;
    if (numbers.empty()) throw std::runtime_error("the list is empty");
    // Under `std::greater` the "least" element is the largest, so one template serves both `min`
    // and `max`.
    return *std::ranges::min_element(numbers, Order(), &Value::number);
}

Value rounded(Arguments arguments) {
    // The second argument counts decimals: `round(3.14159, 2)` has a scale of 100, rounds 314.159
    // to 314 and gives 3.14. A negative count rounds to tens or hundreds.
    const double scale = std::pow(10, numberOr(arguments, 1, 0));
    return std::round(number(arguments) * scale) / scale;
}

Value smoothstep(Arguments arguments) {
    const double low = number(arguments, 0);
    // The arguments are the lower edge, the upper edge and the value. `smoothstep(0, 10, 2.5)` has
    // t = 0.25 and gives 0.0625 * 2.5 = 0.15625.
    const double t = std::clamp((number(arguments, 2) - low) / (number(arguments, 1) - low), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

/// Hashes the arguments as they would be written, so that the result is the same on every machine.
Value noise(Arguments arguments) {
    uint64_t state = 0x9e3779b97f4a7c15;
    // The added ending puts the last argument's characters through three more rounds before the
    // top bits are read.
    for (const char letter : Value(arguments).toString() + "end") {
        // Without the cast, a byte above 127 would be sign-extended where `char` is signed, and
        // the result would differ between platforms.
        state = (state ^ static_cast<unsigned char>(letter)) * 0xbf58476d1ce4e5b9;
        state ^= state >> 29;
    }
    // The top 32 bits divided by 2^32 give a number from 0 up to, but not including, 1.
    return std::ldexp(static_cast<uint32_t>(state >> 32), -32);
}

Value range(Arguments arguments) {
    constexpr double kLongest = 1e6;
    const double from = arguments.size() > 1 ? number(arguments, 0) : 0;
    const double to = number(arguments, arguments.size() > 1 ? 1 : 0);
    const double step = numberOr(arguments, 2, 1);
    // The end is left out: `range(5, 0, -2)` counts ceil(2.5) = 3 items, which are 5, 3 and 1. A
    // step that leads away from the end gives a negative count and so an empty list.
    const double count = std::ceil((to - from) / step);
    // Written as a negation so that a count that is not a number is refused too.
    if (step == 0 || !(count <= kLongest)) throw std::runtime_error("the range is too long");
    List numbers;
    // Multiplying keeps rounding errors from adding up, as they would with repeated addition.
    for (int index = 0; index < count; ++index) numbers.emplace_back(from + index * step);
    return numbers;
}

template <int (*convert)(int)>
Value recased(Arguments arguments) {
    std::string text = at(arguments, 0).toString();
    for (char& letter : text) letter = static_cast<char>(convert(static_cast<unsigned char>(letter)));
    return text;
}

// Angles are in degrees both ways, so `atan2(1, 1)` gives 45. The colour functions read text and
// give hex text. In `clamp` the upper limit is applied last and wins if the limits cross.
constexpr std::pair<std::string_view, Builtin> kBuiltins[] = {
    {"sin", [](Arguments a) -> Value { return std::sin(number(a) * kRadiansPerDegree); }},
    {"cos", [](Arguments a) -> Value { return std::cos(number(a) * kRadiansPerDegree); }},
    {"tan", [](Arguments a) -> Value { return std::tan(number(a) * kRadiansPerDegree); }},
    {"atan2", [](Arguments a) -> Value { return std::atan2(number(a, 0), number(a, 1)) / kRadiansPerDegree; }},
    {"sqrt", [](Arguments a) -> Value { return std::sqrt(number(a)); }},
    {"abs", [](Arguments a) -> Value { return std::abs(number(a)); }},
    {"floor", [](Arguments a) -> Value { return std::floor(number(a)); }},
    {"ceil", [](Arguments a) -> Value { return std::ceil(number(a)); }},
    {"round", rounded},
    {"min", extreme<std::less<>>},
    {"max", extreme<std::greater<>>},
    {"clamp", [](Arguments a) -> Value { return std::min(std::max(number(a, 0), number(a, 1)), number(a, 2)); }},
    {"lerp", [](Arguments a) -> Value { return std::lerp(number(a, 0), number(a, 1), number(a, 2)); }},
    {"smoothstep", smoothstep},
    {"noise", noise},
    {"mix", [](Arguments a) -> Value { return colour(a, 0).mixedWith(colour(a, 1), number(a, 2)).toHex(); }},
    {"multiply", [](Arguments a) -> Value { return colour(a, 0).multipliedBy(colour(a, 1)).toHex(); }},
    {"lighten", [](Arguments a) -> Value { return colour(a).mixedWith(kWhite, number(a, 1)).toHex(); }},
    {"darken", [](Arguments a) -> Value { return colour(a).mixedWith(kBlack, number(a, 1)).toHex(); }},
    {"hsl", [](Arguments a) -> Value { return Colour::fromHsl(number(a, 0), number(a, 1), number(a, 2)).toHex(); }},
    {"range", range},
    {"len", [](Arguments a) -> Value { return static_cast<int>(asSequence(at(a, 0)).list().size()); }},
    {"pad", [](Arguments a) -> Value { return zeroPadded(at(a, 0).integer(), a.size() > 1 ? a[1].integer() : 2); }},
    {"lower", recased<tolower>},
    {"upper", recased<toupper>},
};

}  // namespace

// Null is no error here: the name may belong to a macro, or to a function such as `uid` that needs
// the interpreter's own state.
Builtin findBuiltin(std::string_view name) {
    for (const auto& [builtinName, builtin] : kBuiltins) {
        if (builtinName == name) return builtin;
    }
    return nullptr;
}

}  // namespace bake

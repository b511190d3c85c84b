// I18nUtils::formatMatch: a placeholder is a printf conversion followed by the number of the value it takes.

#include <regex.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>

#include "model/utilities/StringUtilities.h"
#include "text/I18N.h"

namespace I18N {
namespace {

// The most characters one printed value may have; print cuts a longer one off here.
constexpr int kLongestValue = 102396;

struct Placeholder {
    size_t begin;
    size_t end;
    /// The percent sign, flags, width and precision.
    std::string layout;
    std::string lengthModifier;
    char conversion;
    int number;
};

// The order follows the parentheses of the pattern, with the whole match first, so a new group
// needs its name at the same place here.
enum Group { kWhole, kLayout, kLengthModifier, kConversion, kNumber, kGroupCount };

const regex_t& placeholderPattern() {
    static regex_t pattern;
    // Compiled on the first call and reused afterwards. In "%.2f1" the layout is "%.2", the
    // conversion f and the number 1. The number takes every digit that follows, so "%d10" is
    // number 10, not number 1 before a zero.
    [[maybe_unused]] static const int compiled = regcomp(
        &pattern, R"((%-*[+# 0]*[0-9]*\.?[0-9]*)([jztL]?|[hl]{0,2})([csdioxXufFeEaAgGp])([0-9]+))", REG_EXTENDED);
    return pattern;
}

std::vector<Placeholder> findPlaceholders(const std::string& format) {
    std::vector<Placeholder> placeholders;
    regmatch_t groups[kGroupCount];
    // Each search starts behind the previous match and regexec counts its offsets from there, so
    // `from` must be added to get offsets in the whole format.
    for (size_t from = 0; regexec(&placeholderPattern(), format.c_str() + from, kGroupCount, groups, 0) == 0;
         from += groups[kWhole].rm_eo) {
        auto text = [&](Group group) {
            return format.substr(from + groups[group].rm_so, groups[group].rm_eo - groups[group].rm_so);
        };
        const int number = StringUtilities::stringToInt(text(kNumber));
        // A placeholder whose number reads as 0 is not recorded and stays in the text as written.
        if (number == 0) continue;
        placeholders.push_back({from + groups[kWhole].rm_so, from + groups[kWhole].rm_eo, text(kLayout),
                                text(kLengthModifier), text(kConversion).front(), number});
    }
    return placeholders;
}

template <typename Value>
std::string print(const std::string& specification, Value value) {
    // The first call only measures. A failure gives a negative length, which the clamp turns into
    // an empty text.
    const int length = std::clamp(std::snprintf(nullptr, 0, specification.c_str(), value), 0, kLongestValue);
    std::string text(length, '\0');
    // The terminator lands on the string's own, just past its length.
    std::snprintf(text.data(), length + 1, specification.c_str(), value);
    return text;
}

bool isOneOf(char conversion, std::string_view conversions) {
    return conversions.find(conversion) != std::string_view::npos;
}

/// Nothing when the value's type does not suit the conversion.
std::optional<std::string> printValue(const Placeholder& placeholder, const FormatValue& given) {
    const char conversion = placeholder.conversion;
    // The length modifier is left out because whole numbers are passed as int unless they are
    // wide: "%hd1" prints through "%d".
    const std::string specification = placeholder.layout + conversion;
    if (auto* text = std::get_if<std::string>(&given.value); text && conversion == 's') {
        return print(specification, text->c_str());
    }
    if (auto* whole = std::get_if<long long>(&given.value); whole && isOneOf(conversion, "cdiouxX")) {
        // Only "ll" keeps all the bits. Through "%d1" or "%ld1", 5000000000 is narrowed to int and
        // prints as 705032704.
        const bool wide = placeholder.lengthModifier == "ll" && conversion != 'c';
        return wide ? print(placeholder.layout + "ll" + conversion, *whole)
                    : print(specification, static_cast<int>(*whole));
    }
    if (auto* fraction = std::get_if<double>(&given.value); fraction && isOneOf(conversion, "eEfFgGaA")) {
        return print(specification, *fraction);
    }
    if (auto* pointer = std::get_if<const void*>(&given.value); pointer && conversion == 'p') {
        return print(specification, *pointer);
    }
    return std::nullopt;
}

/// The text for each placeholder number. The first placeholder with a number decides how its value is printed, and
/// numbers above the count of distinct ones take no value.
std::map<int, std::string> printValues(const std::vector<Placeholder>& placeholders,
                                       std::initializer_list<FormatValue> values) {
    std::map<int, const Placeholder*> firstByNumber;
    // emplace keeps an entry that is already there, so the first placeholder wins. The pointers
    // lead into `placeholders`, which must not change while they are used.
    for (const auto& placeholder : placeholders) firstByNumber.emplace(placeholder.number, &placeholder);

    std::map<int, std::string> printed;
    const FormatValue* next = values.begin();
    for (const auto& [number, placeholder] : firstByNumber) {
        // The map is sorted, so the numbers behind this one are too high as well. With numbers 1
        // and 3 the count is 2, and 3 stays unfilled even if a second value was given.
        if (number > std::ssize(firstByNumber) || next == values.end()) break;
        // Values are dealt in ascending order of the numbers, not of appearance: in "%s2 %d1" the
        // first value goes to %d1. A value that does not suit its conversion is used up all the
        // same.
        if (auto text = printValue(*placeholder, *next++)) printed[number] = *text;
    }
    return printed;
}

}  // namespace

std::string I18nUtils::fillPlaceholders(const std::string& format, std::initializer_list<FormatValue> values) {
    const auto placeholders = findPlaceholders(format);
    const auto printed = printValues(placeholders, values);
    std::string result;
    size_t copied = 0;
    for (const auto& placeholder : placeholders) {
        const auto text = printed.find(placeholder.number);
        // `copied` stays where it is, so the next append brings the unfilled placeholder along as
        // plain text.
        if (text == printed.end()) continue;
        result.append(format, copied, placeholder.begin - copied).append(text->second);
        copied = placeholder.end;
    }
    return result.append(format, copied);
}

}  // namespace I18N

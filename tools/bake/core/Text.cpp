#include "bake/core/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace bake {

std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::optional<double> parseNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end() || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::string formatNumber(double number) {
    constexpr int kDecimals = 4;
    char digits[32];
    auto [end, error] = std::to_chars(digits, std::end(digits), number, std::chars_format::fixed, kDecimals);
    if (error != std::errc() || !std::isfinite(number)) throw std::runtime_error("the number is not finite");
    while (end[-1] == '0') --end;
    if (end[-1] == '.') --end;
    const std::string text(digits, end);
    return text == "-0" ? "0" : text;
}

std::string zeroPadded(int number, int digits) {
    const std::string text = std::to_string(number);
    return std::string(std::max(0, digits - static_cast<int>(text.size())), '0') + text;
}

std::string escapeXml(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        switch (letter) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            default: escaped += letter;
        }
    }
    return escaped;
}

}  // namespace bake

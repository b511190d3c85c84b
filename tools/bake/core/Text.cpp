/*
 * Holds the small text tools of the bake: cutting text into pieces, lines and words, strict
 * reading of numbers, and writing numbers and XML text. Views returned by trimmed point into the
 * caller's text, whereas split and wordsOf return copies.
 */
#include "bake/core/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "bake/core/Error.h"

namespace bake {

std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t start = 0; start < text.size();) {
        // Without a further separator the piece runs to the end of the text. "a,,b," gives "a", an
        // empty piece and "b", and an empty text gives no pieces.
        const size_t end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::vector<std::string> wordsOf(std::string_view text) {
    std::vector<std::string> words;
    // Each round cuts off the word just stored and the white space after it.
    for (text = trimmed(text); !text.empty(); text = trimmed(text.substr(words.back().size()))) {
        words.emplace_back(text.substr(0, text.find_first_of(kWhiteSpace)));
    }
    return words;
}

std::string joined(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (size_t i = 0; i < pieces.size(); ++i) text.append(i > 0 ? separator : "").append(pieces[i]);
    return text;
}

void forEachLine(std::string_view text, const std::string& file, const std::function<void(std::string_view)>& read) {
    int number = 0;
    for (const std::string& line : split(text, '\n')) {
        // Blank lines are counted too, or the places in messages would drift from the file.
        ++number;
        if (!trimmed(line).empty()) blaming(placeOf(file, number), [&] { read(trimmed(line)); });
    }
}

int wholeNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The error covers numbers too large for an int, and the end catches leftovers as in "12px".
    // Leading spaces and a plus sign are refused as well.
    if (error != std::errc() || end != text.end()) {
        throw std::runtime_error("\"" + std::string(text) + "\" is not a whole number");
    }
    return number;
}

std::optional<double> parseNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // from_chars also accepts "inf" and "nan", which are not wanted here.
    if (error != std::errc() || end != text.end() || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::string formatNumber(double number) {
    constexpr int kDecimals = 4;
    char digits[32];
    // Fixed notation always writes the point, which stops the loop below from eating zeros of the
    // whole part: 100 becomes "100.0000", then "100." and then "100".
    auto [end, error] = std::to_chars(digits, std::end(digits), number, std::chars_format::fixed, kDecimals);
    if (error != std::errc() || !std::isfinite(number)) throw std::runtime_error("the number is not finite");
    while (end[-1] == '0') --end;
    if (end[-1] == '.') --end;
    const std::string text(digits, end);
    // A tiny negative number such as -0.00001 rounds to "-0.0000" and is cut to "-0".
    return text == "-0" ? "0" : text;
}

std::string zeroPadded(int number, int digits) {
    const std::string text = std::to_string(number);
    // A text already longer than asked would give a negative count, so the count stops at 0.
    return std::string(std::max(0, digits - static_cast<int>(text.size())), '0') + text;
}

std::string escapeXml(std::string_view text) {
    std::string escaped;
    // Quotation marks pass unchanged, so the result suits the text between tags.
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

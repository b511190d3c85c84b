#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

inline constexpr std::string_view kWhiteSpace = " \t\r\n";

std::string_view trimmed(std::string_view text);

/// The pieces between separators. A separator at the very end starts no further piece.
std::vector<std::string> split(std::string_view text, char separator);

/// The pieces between stretches of white space.
std::vector<std::string> wordsOf(std::string_view text);

std::string joined(const std::vector<std::string>& pieces, std::string_view separator);

/// Hands on each line that is not blank, trimmed, and names the file and the line in whatever `read` throws.
void forEachLine(std::string_view text, const std::string& file, const std::function<void(std::string_view)>& read);

/// Throws unless the whole text spells an integer.
int wholeNumber(std::string_view text);

/// The number that the whole text spells, if it spells one.
std::optional<double> parseNumber(std::string_view text);

/// A number with at most four decimals and no trailing zeros.
std::string formatNumber(double number);

std::string zeroPadded(int number, int digits);

std::string escapeXml(std::string_view text);

}  // namespace bake

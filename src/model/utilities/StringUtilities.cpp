// The operations on plain text. The baker compiles this file too, so those that need the engine are in
// StringUtilitiesEngine.cpp.

#include "model/utilities/StringUtilities.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <sstream>

#include "model/utilities/Calendar.h"

namespace {

constexpr auto kWhiteSpace = " \t\n\v\f\r";

// Two overloads let `joinMap` write maps of texts and maps of numbers with the same code; an int
// value widens to the long one.
const std::string& textOf(const std::string& text) {
    return text;
}

std::string textOf(long number) {
    return std::to_string(number);
}

// The separator goes before each element but the first, so an empty range gives an empty text and
// no separator trails.
template <typename Range, typename Writer>
std::string join(const Range& elements, const std::string& separator, Writer write) {
    std::string text;
    for (auto element = elements.begin(); element != elements.end(); ++element) {
        if (element != elements.begin()) text += separator;
        text += write(*element);
    }
    return text;
}

// Nothing is escaped, so a key or value that contains a separator will not split back into the
// same map.
template <typename Map>
std::string joinMap(const Map& map, const std::string& pairSeparator, const std::string& keyValueSeparator) {
    return join(map, pairSeparator,
                [&](const auto& entry) { return entry.first + keyValueSeparator + textOf(entry.second); });
}

// A piece that is no number still takes its place as 0, so positions hold: "3,,5" gives 3, 0 and
// 5.
template <typename Number>
std::vector<Number> splitToNumbers(const std::string& text, const std::string& delimiter,
                                   Number (*parse)(const std::string&)) {
    std::vector<Number> numbers;
    for (const auto& piece : StringUtilities::split(text, delimiter)) numbers.push_back(parse(piece));
    return numbers;
}

}  // namespace

// Adds to what `pieces` already holds. Empty text adds nothing, but empty pieces inside a text are
// kept: "a,,b," gives "a", "", "b" and "".
StringUtilities::Row& StringUtilities::split(const std::string& text, const std::string& delimiter, Row& pieces) {
    if (text.empty()) return pieces;
    size_t start = 0;
    // An empty delimiter would be found at `start` over and over without moving on, so the loop is
    // skipped and the text stays one piece.
    while (!delimiter.empty()) {
        const size_t end = text.find(delimiter, start);
        if (end == std::string::npos) break;
        pieces.emplace_back(text, start, end - start);
        start = end + delimiter.size();
    }
    pieces.emplace_back(text, start);
    return pieces;
}

StringUtilities::Row StringUtilities::split(const std::string& text, const std::string& delimiter) {
    Row pieces;
    split(text, delimiter, pieces);
    return pieces;
}

std::vector<int> StringUtilities::splitToInt(const std::string& text, const std::string& delimiter) {
    return splitToNumbers(text, delimiter, stringToInt);
}

std::vector<long> StringUtilities::splitToTime(const std::string& text, const std::string& delimiter) {
    return splitToNumbers(text, delimiter, stringToLongInt);
}

// Splits each piece at its first key-value separator, so with ":" the piece "a:b:c" maps "a" to
// "b:c". A piece without one maps to itself, and a repeated key keeps its last value.
std::map<std::string, std::string> StringUtilities::splitToMap(const std::string& text,
                                                               const std::string& pairSeparator,
                                                               const std::string& keyValueSeparator) {
    std::map<std::string, std::string> map;
    for (const auto& piece : split(text, pairSeparator)) {
        const size_t separator = piece.find(keyValueSeparator);
        map[piece.substr(0, separator)] = separator < piece.size() ? piece.substr(separator + 1) : piece;
    }
    return map;
}

std::string StringUtilities::serializeMap(const std::map<std::string, int>& map, const std::string& pairSeparator,
                                          const std::string& keyValueSeparator) {
    return joinMap(map, pairSeparator, keyValueSeparator);
}

std::string StringUtilities::serializeMap(const std::map<std::string, std::string>& map,
                                          const std::string& pairSeparator, const std::string& keyValueSeparator) {
    return joinMap(map, pairSeparator, keyValueSeparator);
}

std::string StringUtilities::serializeVector(const std::vector<int>& values, const std::string& separator) {
    return serializeVector(std::vector<long>(values.begin(), values.end()), separator);
}

std::string StringUtilities::serializeVector(const std::vector<long>& values, const std::string& separator) {
    return join(values, separator, [](long value) { return textOf(value); });
}

std::string& StringUtilities::ltrim(std::string& text) {
    // In a text of nothing but white space the search finds no position, and `erase` then clears
    // it all.
    return text.erase(0, text.find_first_not_of(kWhiteSpace));
}

std::string& StringUtilities::rtrim(std::string& text) {
    // When nothing but white space is found, `npos` plus 1 wraps round to 0 and the whole text is
    // erased.
    return text.erase(text.find_last_not_of(kWhiteSpace) + 1);
}

std::string& StringUtilities::trim(std::string& text) {
    return ltrim(rtrim(text));
}

std::string StringUtilities::trimmed(std::string text) {
    trim(text);
    return text;
}

// Only the letters A to Z change, whatever the locale, so the bytes of other UTF-8 characters stay
// whole.
std::string StringUtilities::toLower(std::string text) {
    for (char& character : text) {
        if (character >= 'A' && character <= 'Z') character += 'a' - 'A';
    }
    return text;
}

bool StringUtilities::isNumeric(char character) {
    return character >= '0' && character <= '9';
}

int StringUtilities::stringToInt(const std::string& text) {
    // Clamping keeps a number too large for an int at the nearest limit, where a bare cast would
    // give an unrelated one.
    return static_cast<int>(std::clamp<long>(stringToLongInt(text), INT_MIN, INT_MAX));
}

// Skips leading white space and stops at the first character that is no digit: "12abc" gives 12,
// and a text without a leading number gives 0.
long StringUtilities::stringToLongInt(const std::string& text) {
    return std::strtol(text.c_str(), nullptr, 10);
}

float StringUtilities::stringToFloat(const std::string& text) {
    // Not strtod: the Java side sets the process's locale, which may have a decimal comma.
    std::string number = trimmed(text);
    // `from_chars` accepts no leading plus sign, and no leading white space either, hence the
    // trimming above.
    if (number.starts_with('+')) number.erase(0, 1);
    // Cutting at the first character that cannot belong to a decimal number also keeps
    // `from_chars` from reading "inf" or "nan", which give 0 here.
    number = number.substr(0, number.find_first_not_of("+-.0123456789eE"));
    float value = 0;
    std::from_chars(number.data(), number.data() + number.size(), value);
    return value;
}

// Reads the digits right after the first `marker`: with 'b', "ab12x" gives 12. The marker '0'
// instead means that the number begins the text. Without a digit at that place the result is 0, so
// "b-3" gives 0 too.
int StringUtilities::getNumberFollowedByACharacter(const std::string& text, char marker) {
    size_t start = 0;
    if (marker != '0') {
        start = text.find(marker);
        // The comparison uses the position found; the increment then steps past the marker.
        if (start++ == std::string::npos) return 0;
    }
    return start < text.size() && isNumeric(text[start]) ? stringToInt(text.substr(start)) : 0;
}

// The width counts digits only and never shortens a number: -5 at width 2 gives "-05", and 123
// stays "123".
std::string StringUtilities::intToFixedLengthString(int number, int width) {
    std::string digits = std::to_string(std::labs(number));
    if (std::ssize(digits) < width) digits.insert(0, width - digits.size(), '0');
    return number < 0 ? "-" + digits : digits;
}

// Hours appear only when there are any: 65 gives "01:05" and 3725 gives "1:02:05".
std::string StringUtilities::timeStringForSeconds(int seconds) {
    const int hours = seconds / kSecondsPerHour;
    const int rest = seconds % kSecondsPerHour;
    return (hours > 0 ? std::to_string(hours) + ":" : "") + intToFixedLengthString(rest / kSecondsPerMinute, 2) + ":" +
           intToFixedLengthString(rest % kSecondsPerMinute, 2);
}

// Two items are joined by "and" alone; from three on, a comma also stands before it, as in "a, b,
// and c". Only the pair has its items trimmed.
std::string StringUtilities::buildCommaList(const std::vector<std::string>& items) {
    if (items.empty()) return "";
    if (items.size() == 1) return items.front();
    if (items.size() == 2) return trimmed(items.front()) + " and " + trimmed(items.back());
    std::string list;
    for (size_t i = 0; i + 1 < items.size(); ++i) list += items[i] + ", ";
    return list + "and " + items.back();
}

// Ends a line at "\n", "\r" or "\r\n", so files from any platform read alike. It takes characters
// straight from the buffer, which leaves the stream's state untouched, so the end has to be marked
// by hand.
std::istream& StringUtilities::safeGetline(std::istream& input, std::string& line) {
    line.clear();
    std::streambuf& buffer = *input.rdbuf();
    for (int character = buffer.sbumpc(); character != EOF; character = buffer.sbumpc()) {
        if (character == '\r' && buffer.sgetc() == '\n') buffer.sbumpc();
        if (character == '\r' || character == '\n') return input;
        line += static_cast<char>(character);
    }
    // The end is reported only when nothing was read. A last line without a line break is thus
    // still delivered, and the next call reports the end.
    if (line.empty()) input.setstate(std::ios::eofbit);
    return input;
}

// Each line becomes a row, and quotes have no special meaning. A blank line becomes a row without
// cells, so row numbers still follow the lines.
StringUtilities::Table StringUtilities::loadCSVFromString(const std::string& text, const std::string& separator,
                                                          bool skipHeader) {
    std::istringstream input(text);
    std::string line;
    if (skipHeader) safeGetline(input, line);
    Table table;
    while (!safeGetline(input, line).eof()) table.push_back(split(line, separator));
    return table;
}

// A missing cell gives a reference to one static empty string, which stays valid after the call.
// The row is checked before `table[row]` is used for the column, so short or empty rows need no
// check by the caller.
const std::string& StringUtilities::cell(const Table& table, int row, int column) {
    static const std::string missing;
    const bool exists = row >= 0 && row < std::ssize(table) && column >= 0 && column < std::ssize(table[row]);
    return exists ? table[row][column] : missing;
}

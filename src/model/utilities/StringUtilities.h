#pragma once

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace engine {
struct Color3;
}

/// Splitting, trimming and parsing of texts, the list and map forms of the saved state, and the loaders of data
/// files. Parsing never fails: an unreadable number is 0, a colour black, a file empty.
class StringUtilities {
public:
    using Row = std::vector<std::string>;
    using Table = std::vector<Row>;

    /// Appends the pieces, empty ones too; an empty text has none.
    static Row& split(const std::string& text, const std::string& delimiter, Row& pieces);
    static Row split(const std::string& text, const std::string& delimiter);
    static std::vector<int> splitToInt(const std::string& text, const std::string& delimiter);
    static std::vector<long> splitToTime(const std::string& text, const std::string& delimiter);
    static std::map<std::string, std::string> splitToMap(const std::string& text, const std::string& pairSeparator,
                                                         const std::string& keyValueSeparator);

    static std::string serializeMap(const std::map<std::string, int>& map, const std::string& pairSeparator,
                                    const std::string& keyValueSeparator);
    static std::string serializeMap(const std::map<std::string, std::string>& map, const std::string& pairSeparator,
                                    const std::string& keyValueSeparator);
    static std::string serializeVector(const std::vector<int>& values, const std::string& separator);
    static std::string serializeVector(const std::vector<long>& values, const std::string& separator);

    static std::string& ltrim(std::string& text);
    static std::string& rtrim(std::string& text);
    static std::string& trim(std::string& text);
    static std::string trimmed(std::string text);
    static std::string toLower(std::string text);
    static bool isNumeric(char character);

    static int stringToInt(const std::string& text);
    static long stringToLongInt(const std::string& text);
    static float stringToFloat(const std::string& text);
    /// The digits after the first `marker`; the marker '0' stands for the start of the text.
    static int getNumberFollowedByACharacter(const std::string& text, char marker);
    /// Three or six hexadecimal digits, with or without "#".
    static engine::Color3 stringHexCodeToColor3B(const std::string& text);
    /// Red, green and blue in decimal, separated by ";".
    static engine::Color3 stringToColor3B(const std::string& text);

    static std::string intToFixedLengthString(int number, int width);
    /// "mm:ss", or "h:mm:ss" from one hour on.
    static std::string timeStringForSeconds(int seconds);
    /// "a", "a and b", "a, b, and c".
    static std::string buildCommaList(const std::vector<std::string>& items);

    /// Reads one line, whichever of the three usual line breaks ends it.
    static std::istream& safeGetline(std::istream& input, std::string& line);
    static Table loadCSVFromString(const std::string& text, const std::string& separator, bool skipHeader);
    static Table loadCSVFile(const std::string& path, const std::string& separator, bool skipHeader, bool scrambled);
    /// The unscrambled text of a JSON file.
    static std::string loadJSONFile(const std::string& path);

    /// A table's cell, or an empty text where the table has none.
    static const std::string& cell(const Table& table, int row, int column);
};

// The operations of StringUtilities that need the engine: colours and files.

#include "engine/core/Color.h"
#include "engine/core/Services.h"
#include "engine/io/Files.h"
#include "model/storage/SimpleXOR.h"
#include "model/utilities/StringUtilities.h"

namespace {

// A file that cannot be read counts as an empty text, so neither loader below has a failure to
// handle.
std::string readText(const std::string& path, bool scrambled) {
    const std::string text = engine::files().read(path).value_or("");
    SimpleXOR::SimpleXORError error;
    return scrambled ? SimpleXOR::getInstance()->decodeString(text, error, false) : text;
}

}  // namespace

engine::Color3 StringUtilities::stringHexCodeToColor3B(const std::string& text) {
    std::string digits = text.starts_with('#') ? text.substr(1) : text;
    // Each digit of the short form is doubled: "#f80" becomes "ff8800".
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    // This has to come before std::stoi, which throws on a text without digits and stops quietly
    // at the first bad one, reading "12zz34" as 12.
    if (digits.size() != 6 || toLower(digits).find_first_not_of("0123456789abcdef") != std::string::npos) {
        return engine::kBlack;
    }
    return engine::Color3::hex(std::stoi(digits, nullptr, 16));
}

engine::Color3 StringUtilities::stringToColor3B(const std::string& text) {
    auto channels = splitToInt(text, ";");
    // Cuts or pads with zeros to exactly three, so that the indexes below stay in range: "255;10"
    // gives 255, 10 and 0.
    channels.resize(3);
    return {channels[0], channels[1], channels[2]};
}

StringUtilities::Table StringUtilities::loadCSVFile(const std::string& path, const std::string& separator,
                                                    bool skipHeader, bool scrambled) {
    return loadCSVFromString(readText(path, scrambled), separator, skipHeader);
}

std::string StringUtilities::loadJSONFile(const std::string& path) {
    return readText(path, true);
}

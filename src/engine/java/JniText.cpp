/*
 * Converts text between the JVM's UTF-16 and the engine's UTF-8, one code point at a time. Code
 * points from 0x10000 up take two UTF-16 units, a high surrogate and then a low one.
 */
#include "engine/java/JniText.h"

#include <vector>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr int kSurrogateBits = 10;
constexpr char32_t kSurrogateMask = (1 << kSurrogateBits) - 1;

// Clearing the low ten bits leaves the start of the range: 0xDE00 becomes 0xDC00, so it is a low
// surrogate.
bool isAmong(char32_t surrogates, char32_t unit) {
    return (unit & ~kSurrogateMask) == surrogates;
}

}  // namespace

std::string fromJava(JNIEnv* env, jstring text) {
    if (!text) return "";
    std::vector<jchar> units(env->GetStringLength(text));
    if (!units.empty()) env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());

    std::string result;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t character = units[i];
        if (isAmong(kHighSurrogates, character) && i + 1 < units.size() && isAmong(kLowSurrogates, units[i + 1])) {
            // 0xD83D 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The increment below
            // skips the second unit.
            character = kFirstSupplementary + ((character & kSurrogateMask) << kSurrogateBits);
            character += units[++i] & kSurrogateMask;
        } else if (isAmong(kHighSurrogates, character) || isAmong(kLowSurrogates, character)) {
            character = kReplacementCharacter;
        }
        appendUtf8(result, character);
    }
    return result;
}

jstring toJava(JNIEnv* env, const std::string& text) {
    std::vector<jchar> units;
    for (const char32_t character : decodeUtf8(text)) {
        if (character < kFirstSupplementary) {
            units.push_back(character);
        } else {
            units.push_back(kHighSurrogates + ((character - kFirstSupplementary) >> kSurrogateBits));
            // No subtraction is needed here, since the low ten bits of 0x10000 are zero: 0x1F600
            // gives 0xDE00.
            units.push_back(kLowSurrogates + (character & kSurrogateMask));
        }
    }
    return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

}  // namespace engine

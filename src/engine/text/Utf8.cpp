/*
 * Converts between UTF-8 bytes and code points.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace engine {
namespace {

// Indexed by byte count; a lower value is an overlong encoding.
constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

}  // namespace

std::u32string decodeUtf8(std::string_view bytes) {
    constexpr char32_t kLargest = 0x10ffff;
    std::u32string letters;
    for (std::size_t at = 0; at < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[at++]);
        // The leading ones give the length: none for ASCII, one for a stray continuation byte.
        const int length = std::countl_one(lead);
        if (length < 2 || length > 4) {
            letters += length == 0 ? lead : kReplacementCharacter;
            continue;
        }
        char32_t letter = lead & (0x7f >> length);
        int read = 1;
        // Stops at a byte that does not continue the sequence, which is then read as a lead. E2 82
        // AC gives 2, 0x82, 0x20AC.
        for (; read < length && at < bytes.size() && (bytes[at] & 0xc0) == 0x80; ++read) {
            letter = letter << 6 | (bytes[at++] & 0x3f);
        }
        const bool isSound = read == length && letter >= kSmallestOfLength[length] && letter <= kLargest;
        letters += isSound ? letter : kReplacementCharacter;
    }
    return letters;
}

void appendUtf8(std::string& bytes, char32_t letter) {
    constexpr unsigned char kLeadOfLength[] = {0, 0, 0xc0, 0xe0, 0xf0};
    // The 0 at index 1 ends the search, even for letter 0.
    int length = 4;
    while (letter < kSmallestOfLength[length]) --length;
    int shift = 6 * (length - 1);
    bytes += static_cast<char>(kLeadOfLength[length] | letter >> shift);
    while ((shift -= 6) >= 0) bytes += static_cast<char>(0x80 | (letter >> shift & 0x3f));
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The scrambled form of data files, stored names and stored values: the text and its MD5 digest, XOR-ed with the
/// key, in base64. Saves and cloud copies hold it, so it must not change by a byte.
namespace scrambling {

enum class Error { NoError, NoKey, TooShort, BadChecksum };

struct Unscrambled {
    std::string text;
    Error error = Error::NoError;
};

/// The plain form: one text always gives the same result. Without a key, either form gives an empty text.
std::string scramble(std::string_view text, std::string_view key);
/// The random form: the key is applied from `offset` on, and the offset travels with the result.
std::string scramble(std::string_view text, std::string_view key, std::uint32_t offset);

Unscrambled unscramble(std::string_view scrambled, std::string_view key, bool randomized);

}  // namespace scrambling

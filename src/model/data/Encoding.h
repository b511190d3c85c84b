#pragma once

#include <string>
#include <string_view>

/// The MD5 digest as 32 lower-case hexadecimal characters.
std::string md5(std::string_view text);

/// Base64 with the standard alphabet, padded, on one line.
std::string base64Encode(std::string_view bytes);
/// Ignores white space around the text. Text that is not base64 gives no bytes.
std::string base64Decode(std::string_view text);

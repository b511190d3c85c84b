#pragma once

#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = 0xfffd;

/// Each malformed sequence becomes one replacement character.
std::u32string decodeUtf8(std::string_view bytes);
void appendUtf8(std::string& bytes, char32_t letter);

}  // namespace engine

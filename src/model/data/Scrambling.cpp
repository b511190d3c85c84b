/*
 * Seals a text by appending its digest, XOR-ing both with a repeating key and encoding the result
 * as base64. Reading undoes the steps in reverse and accepts the text only if the digest matches.
 */
#include "model/data/Scrambling.h"

#include <charconv>

#include "model/data/Encoding.h"

namespace scrambling {
namespace {

// The digest is stored as hexadecimal text, not as 16 raw bytes.
constexpr size_t kDigestLength = 32;
// Enough for the largest 32-bit offset, 4294967295.
constexpr size_t kOffsetDigits = 10;

/// Its own inverse. The position wraps at 2^32 before it is reduced to the key's length.
std::string applyKey(std::string bytes, std::string_view key, std::uint32_t position) {
    // The key must not be empty, since its length is the divisor. Both public functions check that
    // first.
    for (char& byte : bytes) byte ^= key[position++ % key.size()];
    return bytes;
}

std::string sealed(std::string_view text, std::string_view key, std::uint32_t offset) {
    return applyKey(std::string(text) + md5(text), key, offset);
}

}  // namespace

std::string scramble(std::string_view text, std::string_view key) {
    return key.empty() ? "" : base64Encode(sealed(text, key, 0));
}

std::string scramble(std::string_view text, std::string_view key, std::uint32_t offset) {
    if (key.empty()) return "";
    const std::string digits = std::to_string(offset);
    // The offset 42 travels as "0000000042", outside the XOR, because the reader needs it before
    // it can apply the key.
    return base64Encode(sealed(text, key, offset) + std::string(kOffsetDigits - digits.size(), '0') + digits);
}

Unscrambled unscramble(std::string_view scrambled, std::string_view key, bool randomized) {
    if (key.empty()) return {"", Error::NoKey};
    std::string bytes = base64Decode(scrambled);
    const size_t trailer = randomized ? kOffsetDigits : 0;
    // Also keeps the size subtractions below from wrapping.
    if (bytes.size() < kDigestLength + trailer) return {"", Error::TooShort};

    const size_t sealedSize = bytes.size() - trailer;
    std::uint32_t offset = 0;
    // In the plain form the range is empty, so the offset stays 0.
    std::from_chars(bytes.data() + sealedSize, bytes.data() + bytes.size(), offset);
    bytes.resize(sealedSize);
    bytes = applyKey(std::move(bytes), key, offset);

    std::string text = bytes.substr(0, sealedSize - kDigestLength);
    // A wrong key or the wrong form normally shows up here.
    if (!bytes.ends_with(md5(text))) return {"", Error::BadChecksum};
    return {std::move(text), Error::NoError};
}

}  // namespace scrambling

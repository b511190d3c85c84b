/*
 * Wraps OpenSSL's digest and base64 block functions so that the callers deal only in strings. The
 * work here is mostly about sizes: OpenSSL writes into buffers that must be large enough
 * beforehand, and each result is then cut to its real length.
 */
#include "model/data/Encoding.h"

#include <openssl/evp.h>

namespace {

constexpr size_t kBytesPerGroup = 3;
constexpr size_t kCharactersPerGroup = 4;

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* writableBytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

}  // namespace

std::string md5(std::string_view text) {
    // Looked up once: every saved value that is read costs a digest, and the lookup costs more than the digest.
    static const EVP_MD* const algorithm = EVP_MD_fetch(nullptr, "MD5", nullptr);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    // Sets `size` to the 16 bytes that MD5 fills, fewer than the buffer holds. Each byte gives two
    // characters below.
    EVP_Digest(text.data(), text.size(), digest, &size, algorithm, nullptr);

    constexpr std::string_view kHexDigits = "0123456789abcdef";
    std::string hex;
    for (unsigned i = 0; i < size; ++i) {
        hex += kHexDigits[digest[i] / 16];
        hex += kHexDigits[digest[i] % 16];
    }
    return hex;
}

std::string base64Encode(std::string_view bytes) {
    const size_t groups = (bytes.size() + kBytesPerGroup - 1) / kBytesPerGroup;
    // Four bytes need (4 + 2) / 3 = 2 groups, so 8 characters. The extra one is for the NUL that
    // OpenSSL appends, which the resize drops again.
    std::string text(groups * kCharactersPerGroup + 1, '\0');
    text.resize(EVP_EncodeBlock(writableBytesOf(text), bytesOf(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string base64Decode(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return "";
    // The padding test below looks at the last character, so trailing space has to go first.
    text = text.substr(first, text.find_last_not_of(kSpace) + 1 - first);

    std::string bytes(text.size(), '\0');
    const int size = EVP_DecodeBlock(writableBytesOf(bytes), bytesOf(text), static_cast<int>(text.size()));
    // OpenSSL decodes the padding as zero bytes.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // A failed decode returns -1 and so gives no bytes. "TQ==" decodes to 3 bytes, less 2 for
    // padding, which leaves 1.
    bytes.resize(size > padding ? size - padding : 0);
    return bytes;
}

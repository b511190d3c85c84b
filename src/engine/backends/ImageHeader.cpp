/*
 * Finds the size of a PNG or JPEG from its header without decoding any pixels. The first bytes
 * select the format, and its reader moves to the size fields. Both readers end in one check that
 * turns a failed read or an unusable size into an empty result.
 */
#include "engine/backends/ImageHeader.h"

#include <fstream>

namespace engine {
namespace {

constexpr std::uint32_t kLongestSide = 8192;
constexpr std::uint32_t kPngSignature = 0x89504e47;
constexpr int kPngWidthOffset = 16;
constexpr std::uint32_t kJpegSignature = 0xffd8;

std::uint32_t readBigEndian(std::istream& file, int bytes) {
    // Past the end of the file `get` yields 0xff bytes and the stream fails, which `imageOfSize`
    // notices. A file that cannot be opened thus matches neither signature.
    std::uint32_t value = 0;
    while (bytes-- > 0) value = value << 8 | static_cast<std::uint8_t>(file.get());
    return value;
}

std::optional<Image> imageOfSize(const std::istream& file, std::uint32_t width, std::uint32_t height) {
    if (!file || width == 0 || height == 0 || width > kLongestSide || height > kLongestSide) return std::nullopt;
    return Image{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<Image> readPngSize(std::istream& file) {
    file.seekg(kPngWidthOffset);
    const auto width = readBigEndian(file, 4);
    const auto height = readBigEndian(file, 4);
    return imageOfSize(file, width, height);
}

/// Skips segments up to the one that starts a baseline, extended or progressive frame.
std::optional<Image> readJpegSize(std::istream& file) {
    while (file) {
        const auto marker = readBigEndian(file, 2);
        const auto length = readBigEndian(file, 2);
        if (marker >= 0xffc0 && marker <= 0xffc2) {
            // One byte of sample precision precedes the size, and JPEG stores the height before
            // the width.
            file.ignore(1);
            const auto height = readBigEndian(file, 2);
            const auto width = readBigEndian(file, 2);
            return imageOfSize(file, width, height);
        }
        if (marker < 0xff00 || length < 2) break;
        // The length includes its own two bytes, which have been read: a segment of length 16 has
        // 14 left to skip.
        file.ignore(length - 2);
    }
    return std::nullopt;
}

}  // namespace

std::optional<Image> readImageHeader(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (readBigEndian(file, 4) == kPngSignature) return readPngSize(file);
    // The PNG test has consumed four bytes, so the JPEG test has to begin again at the front.
    file.seekg(0);
    if (readBigEndian(file, 2) == kJpegSignature) return readJpegSize(file);
    return std::nullopt;
}

}  // namespace engine

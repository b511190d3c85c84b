/*
 * Uploads images as GL textures and recycles the storage of large ones. create() takes a spare of
 * the same width and height if there is one, and destroy() puts the storage among the spares or
 * deletes it. A texture handed out stays in inUse_ until it is destroyed, and spareBytes_ has to
 * change with each entry of spare_.
 */
#include "engine/backends/desktop/GlTextures.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t kMegabyte = std::size_t{1} << 20;
constexpr std::size_t kSmallestSpareBytes = kMegabyte;
constexpr std::size_t kMostSpareBytes = 44 * kMegabyte;

}  // namespace

TextureId GlTextures::create(const Image& image) {
    const void* pixels = image.pixels.data();
    TextureId texture = takeSpare(image);
    if (texture) {
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    } else {
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    }
    // The parameters are set again for a spare too: one that once had mipmaps still carries the
    // mipmap filter, and would be drawn from the small levels of its former image.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    inUse_[texture] = {texture, image.width, image.height, image.opaque};
    return texture;
}

TextureId GlTextures::takeSpare(const Image& image) {
    const auto found = std::ranges::find_if(
        spare_, [&image](const Storage& spare) { return spare.width == image.width && spare.height == image.height; });
    if (found == spare_.end()) return 0;
    const TextureId texture = found->id;
    spareBytes_ -= found->bytes();
    spare_.erase(found);
    return texture;
}

void GlTextures::generateMipmaps(TextureId texture) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
}

void GlTextures::destroy(TextureId texture) {
    const auto entry = inUse_.extract(texture);
    if (!entry) return;
    // 512 x 512 pixels take exactly 1 MiB and are kept; 512 x 511 are deleted at once.
    if (entry.mapped().bytes() < kSmallestSpareBytes) return glDeleteTextures(1, &texture);

    spareBytes_ += spare_.emplace_back(entry.mapped()).bytes();
    // A texture larger than the whole limit pushes out the other spares and then itself, which
    // ends the loop at zero bytes.
    while (spareBytes_ > kMostSpareBytes) {
        glDeleteTextures(1, &spare_.front().id);
        spareBytes_ -= spare_.front().bytes();
        spare_.pop_front();
    }
}

bool GlTextures::isOpaque(TextureId texture) const {
    const auto found = inUse_.find(texture);
    return found != inUse_.end() && found->second.opaque;
}

}  // namespace engine

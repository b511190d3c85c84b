#pragma once

#include <deque>
#include <unordered_map>

#include "engine/render/Renderer.h"

namespace engine {

/// The textures of a GL context. Screens drop and load large images of the same few sizes again and again, so the
/// storage of those that were destroyed last is kept for the next of their size. A software driver takes it from the
/// process's heap, which would otherwise grow ever more ragged.
class GlTextures {
public:
    TextureId create(const Image& image);
    void generateMipmaps(TextureId texture);
    void destroy(TextureId texture);
    /// Whether it can be drawn without blending.
    bool isOpaque(TextureId texture) const;

private:
    struct Storage {
        TextureId id;
        int width;
        int height;
        bool opaque;

        std::size_t bytes() const { return 4 * static_cast<std::size_t>(width) * height; }
    };

    /// 0 when there is none of the image's size.
    TextureId takeSpare(const Image& image);

    std::unordered_map<TextureId, Storage> inUse_;
    /// The oldest first.
    std::deque<Storage> spare_;
    std::size_t spareBytes_ = 0;
};

}  // namespace engine

/*
 * Hands images to the renderer as textures and caches them by file name. load decodes at once,
 * loadAsync leaves decoding to the renderer's asynchronous call, and both store a new texture
 * through adopt, which also reports failures.
 */
#include "engine/render/Texture.h"

#include <bit>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/io/Files.h"

namespace engine {

Texture::Texture(const Image& image) : id_(renderer().createTexture(image)), pixelSize_(image.width, image.height) {}

Texture::~Texture() {
    // A texture may outlive the renderer, which then can no longer be asked to destroy it.
    if (services().renderer) renderer().destroyTexture(id_);
}

Size Texture::size() const {
    return pixelSize_ / director().contentScaleFactor();
}

void Texture::generateMipmaps() {
    const auto isPowerOfTwo = [](float side) { return std::has_single_bit(static_cast<unsigned>(side)); };
    // 256 by 128 qualifies, 300 by 256 does not. A repeated call ends here too.
    if (hasMipmaps_ || !isPowerOfTwo(pixelSize_.width) || !isPowerOfTwo(pixelSize_.height)) return;
    renderer().generateMipmaps(id_);
    hasMipmaps_ = true;
}

Texture* TextureCache::load(const std::string& file) {
    if (Texture* loaded = find(file)) return loaded;
    const std::string path = files().fullPath(file);
    return adopt(file, path.empty() ? std::nullopt : renderer().decodeImage(path));
}

void TextureCache::loadAsync(const std::string& file, Completion completion) {
    const std::string path = files().fullPath(file);
    if (find(file) || path.empty()) {
        // Posted even when the answer is known, so that the completion does not run inside this
        // call. load looks again because the cache may change before then.
        director().post([this, file, completion = std::move(completion)] { completion(load(file)); });
        return;
    }
    renderer().decodeImageAsync(path,
                                [this, file, completion = std::move(completion)](const std::optional<Image>& image) {
                                    // The same file may have been loaded during decoding. Keeping
                                    // that texture lets all callers share one.
                                    Texture* loadedMeanwhile = find(file);
                                    completion(loadedMeanwhile ? loadedMeanwhile : adopt(file, image));
                                });
}

Texture* TextureCache::adopt(const std::string& file, const std::optional<Image>& image) {
    // Only successes are stored, so a file that failed is tried again at the next load.
    if (image) return textures_[file] = new Texture(*image);
    if (!file.empty() && !file.starts_with('/')) reportMissingAsset("file", file);
    return nullptr;
}

Texture* TextureCache::find(const std::string& file) const {
    const auto found = textures_.find(file);
    return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::remove(const std::string& file) {
    textures_.erase(file);
}

void TextureCache::remove(const Texture* texture) {
    std::erase_if(textures_, [texture](const auto& entry) { return entry.second == texture; });
}

void TextureCache::removeUnused() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

TextureCache& textureCache() {
    static auto* cache = new TextureCache;
    return *cache;
}

}  // namespace engine

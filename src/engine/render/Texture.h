#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace engine {

/// An image that the renderer holds for as long as this object lives.
class Texture : public Ref {
public:
    explicit Texture(const Image& image);
    ~Texture() override;

    TextureId id() const { return id_; }
    Size pixelSize() const { return pixelSize_; }
    /// In points.
    Size size() const;
    /// Does nothing unless both sides are powers of two.
    void generateMipmaps();
    bool hasMipmaps() const { return hasMipmaps_; }

private:
    TextureId id_;
    Size pixelSize_;
    bool hasMipmaps_ = false;
};

/// Loads each image file once. A texture that is removed lives on in the sprites that show it.
class TextureCache {
public:
    using Completion = std::function<void(Texture*)>;

    /// Null when the file is missing or damaged. That is reported as a missing asset for a relative name;
    /// an absolute path is a file from outside the game, such as a profile picture, and may well be absent.
    Texture* load(const std::string& file);
    /// The completion runs in a later frame, with null on failure.
    void loadAsync(const std::string& file, Completion completion);
    /// Null unless it is loaded.
    Texture* find(const std::string& file) const;

    void remove(const std::string& file);
    void remove(const Texture* texture);
    /// Drops every texture that only the cache holds.
    void removeUnused();
    std::size_t count() const { return textures_.size(); }

private:
    Texture* adopt(const std::string& file, const std::optional<Image>& image);

    std::map<std::string, RefPtr<Texture>> textures_;
};

TextureCache& textureCache();

}  // namespace engine

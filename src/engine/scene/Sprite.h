#pragma once

#include <string>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/ShadedNode.h"

namespace engine {

/// A node that shows one frame and takes its untrimmed size. Its anchor is the centre.
/// The factories never give null: a sprite whose picture is missing is empty.
class Sprite : public ShadedNode {
public:
    static Sprite* create() { return make<Sprite>(); }
    static Sprite* fromFrame(const std::string& name);
    static Sprite* fromFrame(SpriteFrame* frame);
    static Sprite* fromFile(const std::string& file);
    static Sprite* fromTexture(Texture* texture);
    Sprite() { setAnchor(kAnchorCenter); }

    /// Null for an empty sprite.
    SpriteFrame* frame() const { return frame_; }
    Texture* texture() const { return frame_ ? frame_->texture() : nullptr; }
    /// A missing frame or a null one changes nothing.
    void setFrame(const std::string& name);
    void setFrame(SpriteFrame* frame);
    void setTexture(Texture* texture);

    /// Mirrors the picture inside its untrimmed size, and leaves the children alone.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    RefPtr<SpriteFrame> frame_;
    bool flippedX_ = false;
};

}  // namespace engine

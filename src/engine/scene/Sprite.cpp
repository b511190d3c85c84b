/*
 * Shows a frame, or a whole texture wrapped as a frame, as a single quad. The factories and the
 * setters by name or texture lead to setFrame(SpriteFrame*), which keeps frame and node size in
 * step.
 */
#include "engine/scene/Sprite.h"

namespace engine {

Sprite* Sprite::fromFrame(const std::string& name) {
    return fromFrame(frameCache().get(name));
}

Sprite* Sprite::fromFrame(SpriteFrame* frame) {
    Sprite* sprite = create();
    sprite->setFrame(frame);
    return sprite;
}

Sprite* Sprite::fromFile(const std::string& file) {
    return fromTexture(textureCache().load(file));
}

Sprite* Sprite::fromTexture(Texture* texture) {
    Sprite* sprite = create();
    sprite->setTexture(texture);
    return sprite;
}

void Sprite::setFrame(const std::string& name) {
    setFrame(frameCache().get(name));
}

void Sprite::setFrame(SpriteFrame* frame) {
    // Setting the frame that is already shown stops here too, so the size is not set again.
    if (!frame || frame == frame_) return;
    frame_ = frame;
    setSize(frame->size());
}

void Sprite::setTexture(Texture* texture) {
    if (texture) setFrame(SpriteFrame::ofWholeTexture(texture));
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    if (!frame_) return;
    // A flipped picture is drawn from the far edge with a negative extent.
    const Rect& source = frame_->rect();
    // In a frame 100 wide whose trimmed part starts at 10 and is 30 wide, the flipped target
    // starts at 90 and runs by -30 to 60.
    const Rect target{flippedX_ ? frame_->size().width - source.minX() : source.minX(), source.minY(),
                      flippedX_ ? -source.size.width : source.size.width, source.size.height};
    const Quad quad = frame_->quad(source, target, state.toWorld, drawColor(state));
    renderer.drawQuads(material(frame_->texture()), {&quad, 1});
}

}  // namespace engine

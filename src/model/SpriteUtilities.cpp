/*
 * Builds a sprite that plays numbered frames, either forever or once, after which it removes
 * itself.
 */
#include "model/SpriteUtilities.h"

#include "engine/Engine.h"
#include "model/StringUtilities.h"

Sprite* SpriteUtilities::buildAnimateSprite(const std::string& prefix, int count, int digits, float delay, bool loop,
                                            int first) {
    const auto frameName = [&](int number) { return prefix + StringUtilities::intToFixedLengthString(number, digits); };
    FrameList frames;
    for (int number = first; number < first + count; ++number) {
        // A number without a frame is skipped, which shortens the animation by one `delay`.
        if (SpriteFrame* frame = spriteFrames().find(frameName(number))) frames.push_back(frame);
    }
    // The sprite is created from frame 1 even when `first` is another number.
    auto* sprite = Sprite::fromFrame(frameName(1));
    Action* animation = playFrames(std::move(frames), delay);
    sprite->run(loop ? forever(animation) : sequence(animation, removeSelf()));
    return sprite;
}

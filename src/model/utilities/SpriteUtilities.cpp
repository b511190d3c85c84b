/*
 * Builds a sprite from numbered frames and starts its animation before returning it.
 */
#include "model/utilities/SpriteUtilities.h"

#include "engine/Engine.h"

Sprite* SpriteUtilities::buildAnimateSprite(const std::string& prefix, int count, int digits, float delay, bool loop,
                                            int first) {
    auto* sprite = Sprite::fromFrame(numberedName(prefix, 1, digits));
    // The range includes both ends: from frame 3, a count of 4 plays frames 3 to 6.
    Action* animation = playFrames(numberedFrames(prefix, first, first + count - 1, digits), delay);
    sprite->run(loop ? forever(animation) : sequence(animation, removeSelf()));
    return sprite;
}

/*
 * Assembles the short animations shared by the board and its pieces; apart from recolor and
 * fitParticles, which act on what they are given, each returns a sprite or action for the caller
 * to add or run.
 */
#include "play/board/pieces/BoardEffects.h"

#include "model/utilities/SpriteUtilities.h"
#include "ui/GraphicsManager.h"

Sprite* playOnce(const std::string& prefix, int frames, float secondsEach) {
    return SpriteUtilities::buildAnimateSprite(prefix, frames, 2, secondsEach, false, 1);
}

void recolor(Sprite* sprite, Color3 color) {
    setShaderColor(sprite, GraphicsManager::kColorFromVertexShader, color);
}

Action* gulp(float scale, Callback onSwollen) {
    return sequence(scaleTo(1.0f / 12, 1.1f * scale), call(std::move(onSwollen)), scaleTo(1.0f / 6, 1.13f * scale),
                    scaleTo(1.0f / 12, 0.95f * scale), scaleTo(1.0f / 6, 1.02f * scale), scaleTo(1.0f / 12, scale));
}

Action* glimmer(float seconds) {
    return sequence(sineOut(fadeTo(seconds / 2, 211)), sineIn(fadeOut(seconds / 2)));
}

Action* shockwave(float flareScale, float endScale) {
    return sequence(together(fadeIn(1.0f / 6), scaleTo(1.0f / 6, flareScale)),
                    together(fadeOut(1.0f / 3), scaleTo(1.0f / 3, endScale)), removeSelf());
}

void fitParticles(ParticleSystem* particles, float extent, float length) {
    // With an extent of 40 and a length of 20 the scale is 0.5. An extent of zero cannot be
    // divided by, so the scale then stays as it was.
    if (extent > 0) particles->setScale(length / extent);
}

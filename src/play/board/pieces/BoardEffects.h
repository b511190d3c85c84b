#pragma once

#include <string>

#include "engine/Engine.h"

// Small pieces of animation that the board and its pieces share.

/// A sprite that shows the numbered frames once and removes itself.
Sprite* playOnce(const std::string& prefix, int frames, float secondsEach = 0.1f);

/// Paints a sprite's shape in one colour.
void recolor(Sprite* sprite, Color3 color);

/// The swell and wobble of something that swallows a piece, back to `scale`. `onSwollen` runs after the first step.
Action* gulp(float scale, Callback onSwollen = {});

/// Fades in to a soft glow and out again.
Action* glimmer(float seconds);

/// Flares up and dies down while growing to the first scale and then to the second, then removes its node.
Action* shockwave(float flareScale, float endScale);

/// Scales a particle system so that `extent`, one of its own lengths, comes to `length`.
void fitParticles(ParticleSystem* particles, float extent, float length);

#pragma once

#include <string>

#include "engine/Engine.h"
#include "play/board/pieces/BoardEffects.h"

// Small pieces that the level screen, its display and its results share.

/// The scale of the display's panels, which shrink only gently on a physically larger screen.
float hudScale();

/// White figures in the display's font.
Label* numberLabel(int number, float size);

/// Adds particles that remove themselves when they are done.
ParticleSystem* addBurst(Node* parent, const std::string& file, Vec2 position, int zOrder = 0);

/// A relative move and its reverse, softly and forever. Other actions have no reverse.
Action* thereAndBack(Action* step);

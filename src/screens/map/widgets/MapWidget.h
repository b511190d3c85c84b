#pragma once

#include "engine/Engine.h"

/// The picture of one of the map screen's buttons. It shows something of the player's state and takes no input;
/// the screen wraps it in a button and decides what a tap does.
class MapWidget : public Node {
protected:
    /// Adds the picture that gives the widget its size.
    Sprite* addBase(const std::string& frame);
    /// Adds a figure that stands on the bottom edge, at this fraction of the width.
    Sprite* addFigure(const std::string& frame, float x, int zOrder);
    /// Adds an exclamation mark that is unseen until it runs `raiseAlert`.
    Sprite* addAlert(Vec2 position);

    static void raiseAlert(Sprite* alert);
    /// For ever: swells once in each cycle, `offset` seconds after the cycle begins.
    static Action* pulse(float offset, float cycleSeconds);
};

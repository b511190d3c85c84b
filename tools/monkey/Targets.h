#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

/// Something on screen that looks as if it could be tapped.
struct Target {
    Vec2 world;
    std::string name;
    /// How much it draws the eye; a plain button has 1.
    float appeal = 1;
};

/// The buttons, level icons and cards of the popup or, without one, of the screen.
std::vector<Target> targets();
/// Every button in the scene, even those that a popup or a shroud should be keeping touches from.
std::vector<Target> allButtons();
/// The icons of the main map's levels that the player may play.
std::vector<Target> levelIcons();

#pragma once

#include "engine/Engine.h"

/// The side menu's game-services row, bright while the player is signed in and dimmed otherwise.
class SettingsMenuGameCenter : public Node {
public:
    void enableGameCenter();
    void disableGameCenter();
};

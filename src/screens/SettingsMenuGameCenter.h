#pragma once

#include "engine/Engine.h"

/// The side menu's game-services row, bright while the player is signed in and dimmed otherwise.
class SettingsMenuGameCenter : public Node {
public:
    struct Button {
        RefPtr<Sprite> picture;
        RefPtr<Sprite> icon;
        RefPtr<MenuItem> item;
    };

    static SettingsMenuGameCenter* create() { return make<SettingsMenuGameCenter>(); }

    void enableGameCenter();
    void disableGameCenter();

    /// The side menu builds these and enters them here.
    Button signIn;
    Button achievements;
    Button leaderboard;
};

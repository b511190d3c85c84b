#pragma once

#include <string>

#include "monkey/Dice.h"
#include "support/FakeJavaSide.h"

/// Everything round the game: the platform, its store, the servers and the player's friends. The dice settle what
/// they are like. Make it before the launch.
class World {
public:
    World(Harness& harness, Dice dice);

    // Each of these brings about a change, and says which.

    std::string changeNetwork();
    std::string changeStore();
    std::string deliverOldPurchase();
    std::string sendFriendRequest();
    std::string jumpClock();

    /// Answers that a slow network has kept back arrive at last.
    void catchUp();
    /// Forgets what the scripted services have recorded, which nobody reads here.
    void tidy();

private:
    void goOnline();
    void goOffline(int status);
    std::string eventSchedule() const;
    std::string unlimitedLivesSchedule() const;
    std::string cloudCopy() const;

    Harness& harness_;
    Dice dice_;
    FakeJavaSide java_;
    const bool hasSocialNetwork_ = dice_.chance(70);
    const bool holdsEvents_ = dice_.chance(65);
    const bool givesUnlimitedLives_ = dice_.chance(12);
    const bool hasNewerVersion_ = dice_.chance(15);
    /// How many levels another device has won and saved to the cloud.
    const int levelsInCloud_ = dice_.oneOf({0, 0, 3, 60, 390});
    int requestsSent_ = 0;
};

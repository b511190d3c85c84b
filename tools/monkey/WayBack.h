#pragma once

#include "monkey/Hand.h"
#include "support/bot/Bot.h"

/// A patient player who wants to get back to the map, and has nothing but a finger and the back key. On the way, a
/// board that is in play must take one more move. The map counts
/// as usable once it has scrolled, opened a popup and let the back key close that again.
class WayBack {
public:
    WayBack(Harness& harness, Hand& hand, Dice dice, Checks& checks)
        : hand_(hand), dice_(dice), checks_(checks), bot_(harness, Bot::Policy::Random, dice_.next()) {}

    /// Throws a Fault when there is none. It plays the game on, so it belongs in a copy of the process.
    void find();

private:
    void tryToLeave();
    void play(GameplayLayer& level);
    bool owesAMove(const GameplayLayer& level);
    bool tapWayOut();
    void tapAnything();
    bool mapWorks();
    bool mapScrolls();

    Hand& hand_;
    Dice dice_;
    Checks& checks_;
    Bot bot_;
    /// What the level had left when the search first saw it.
    std::optional<int> movesAtFirst_;
};

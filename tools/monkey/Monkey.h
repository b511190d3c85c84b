#pragma once

#include <map>
#include <optional>
#include <string>

#include "monkey/Hand.h"
#include "monkey/Targets.h"
#include "monkey/World.h"
#include "support/bot/Bot.h"

/// Plays one run of the game, a step at a time: one deed of the player's or of the world's, and the pause after it.
/// It is drawn to the buttons that it has tried least, and plays most levels to their end.
class Monkey {
public:
    /// The game must have been launched.
    Monkey(Harness& harness, World& world, Dice dice, Journal& journal);

    void step();
    /// Looks for the way back to the map in a copy of this process, and throws a Fault when there is none.
    void checkWayBack();

private:
    struct Deed {
        void (Monkey::*perform)();
        /// How often it is chosen among the others: away from the board, and on it.
        float weight;
        float weightOnBoard;
    };
    static const Deed kDeeds[];

    std::optional<Target> chooseTarget();
    void waitForCalm();

    void tapTarget();
    void tapTwice();
    void tapTwoTargets();
    void tapAnyButton();
    void tapBlindly();
    void holdTarget();
    void dragBlindly();
    void playMove();
    void pressBackKey();
    void idle();
    void followLink();
    void followLinkTo(const std::string& link);
    void leaveAndReturn();
    void disturbWorld();

    Harness& harness_;
    World& world_;
    Dice dice_;
    Journal& journal_;
    Checks checks_{journal_};
    Hand hand_{harness_, dice_.split(), journal_, checks_};
    Bot bot_{harness_, dice_.chance(80) ? Bot::Policy::Goals : Bot::Policy::Random, dice_.next()};
    /// The higher it is, the straighter the monkey makes for the next level.
    const float eagerness_ = dice_.oneOf({0.5f, 1.0f, 1.0f, 3.0f});
    /// By place and name.
    std::map<std::string, int> timesTapped_;
};

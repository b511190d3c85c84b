#pragma once

#include <cstdint>
#include <optional>

#include "engine/Engine.h"
#include "play/board/rules/AvailableMoves.h"

class GameplayLayer;
class Harness;

/// Plays the level screen that is showing, through real touches and seeing only what a player sees. Its own choices
/// never draw on the game's random source.
///
///     Bot bot(harness);
///     const Bot::Report report = bot.playLevel();
class Bot {
public:
    /// `Goals` prefers moves that serve the open goals and make specials; `Random` takes any move.
    enum class Policy { Goals, Random };
    enum class Outcome { Won, Lost, Stuck };
    /// How far `playLevel` goes. The decision is the moment the goals are met or the last move is played out.
    enum class Until { Decision, Results };

    struct Report {
        Outcome outcome = Outcome::Stuck;
        int score = 0;
        /// These two leave out the bonus phase.
        int scoreBeforeBonus = 0;
        int movesLeft = 0;
        /// The sum of the goal counters.
        int goalsLeft = 0;
    };

    /// Game time in which no move is spent before a level counts as stuck.
    static constexpr float kPatience = 120;

    explicit Bot(Harness& harness, Policy policy = Policy::Goals, std::uint64_t seed = 1);

    /// Plays from wherever the level stands, waiting for its screen if need be. It taps through dialogs, uses no
    /// booster unless a tutorial insists, declines extra moves and leaves the results popup on screen.
    Report playLevel(Until until = Until::Results);

    /// Waits for the board and plays one move up to the moment it is counted. False when that never came.
    bool playMove(GameplayLayer& screen);
    /// Nothing unless the board is still and would take a move now.
    std::optional<Move> chooseMove(GameplayLayer& screen);
    void swipe(GameplayLayer& screen, const Move& move);
    /// Taps the booster that is being taught, and next time the board. False when there is no such tutorial.
    bool followBoosterTutorial(GameplayLayer& screen);

private:
    void act(GameplayLayer& screen);

    Harness& harness;
    Policy policy;
    Random random;
};

#pragma once

#include <string>
#include <vector>

#include "model/GameManager.h"

/// What is fixed about one of the four timed events: its name, its stages and its prize. It also reads from the
/// event's scores how far the player has come.
class GameEvent {
public:
    /// Everywhere else an event goes by its number, which is one higher.
    enum class EventType { FloatingIslands, TrickOrTreatTrail, TurkeyTrail, PinePathway };
    /// In the order of an event's marker frames.
    enum class LevelState { Done, Playable, Locked };

    struct Progress {
        /// Level 1 first.
        std::vector<LevelState> levels;
        int currentStage = 1;
        bool won = false;
    };

    /// An unknown type has neither stages nor prizes.
    explicit GameEvent(EventType eventType);
    static EventType typeOf(int eventNumber) { return static_cast<EventType>(eventNumber - 1); }
    bool init() { return true; }

    /// Translated.
    std::string title() const;
    std::string statisticsCode() const;
    /// `scores` are the event's best scores, level 1 first.
    Progress progress(const std::vector<int>& scores) const;

    EventType type;
    /// Empty for the event whose prize is a character card.
    std::vector<GameManager::RewardContent> rewards;
    /// Level numbers. The levels of one stage are branches, of which the player takes one.
    std::vector<std::vector<int>> stages;
};

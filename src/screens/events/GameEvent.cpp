/*
 * Holds the fixed tables of the events and works out a player's progress from the list of scores
 * alone. definitionOf supplies the names, the stages and whether boosters are paid; progress walks
 * the stages in order, and a later stage opens once a level of the one before it has a score above
 * 0.
 */
#include "screens/events/GameEvent.h"

#include <algorithm>

#include "text/I18N.h"

namespace {

struct Definition {
    const char* title = "";
    const char* statisticsCode = "";
    std::vector<std::vector<int>> stages;
    bool paysBoosters = false;
};

Definition definitionOf(GameEvent::EventType type) {
    using enum GameEvent::EventType;
    switch (type) {
        case FloatingIslands: return {"The Floating Islands", "FI", {{1}, {2, 3}, {4}}, true};
        case TrickOrTreatTrail: return {"Trick or Treat Trail", "TT", {{1}, {2}, {3}, {4}, {5}}, false};
        case TurkeyTrail: return {"Turkey Trail", "TG", {{1}, {2, 3}, {4}}, true};
        case PinePathway: return {"Pine Pathway", "PP", {{1}, {2}, {3}, {4}, {5}}, true};
    }
    // Reached when a number outside the enum was cast to it. With no stages, progress then reports
    // no levels.
    return {};
}

}  // namespace

GameEvent::GameEvent(EventType eventType) : type(eventType), stages(definitionOf(type).stages) {
    if (!definitionOf(type).paysBoosters) return;
    rewards = {{2, "Stripe"}, {2, "Bomb"}, {1, "Shuffle"}, {1, "Hammer"}, {1, "Sword"}, {1, "Cat"}, {1, "Rainbow"}};
}

std::string GameEvent::title() const {
    return I18N::_x(definitionOf(type).title, "Event Title");
}

std::string GameEvent::statisticsCode() const {
    return definitionOf(type).statisticsCode;
}

GameEvent::Progress GameEvent::progress(const std::vector<int>& scores) const {
    const auto isDone = [&](int level) { return level <= std::ssize(scores) && scores[level - 1] > 0; };
    const auto isCleared = [&](int stage) { return std::ranges::any_of(stages[stage], isDone); };

    Progress result;
    for (int stage = 0; stage < std::ssize(stages); ++stage) {
        for (const int level : stages[stage]) {
            if (isDone(level)) {
                result.levels.push_back(LevelState::Done);
                continue;
            }
            // In the first stage the first level alone can be open. With the stages {1}, {2, 3},
            // {4} and the scores 50, 0, 70, level 2 is reached but Locked, since level 3 has
            // cleared its stage, and level 4 is Playable.
            const bool reached = stage == 0 ? result.levels.empty() : isCleared(stage - 1);
            if (reached) result.currentStage = stage + 1;
            result.levels.push_back(reached && !isCleared(stage) ? LevelState::Playable : LevelState::Locked);
        }
    }
    // A list with fewer scores than the event has levels is not a win.
    result.won = !scores.empty() && scores.size() == result.levels.size() && scores.back() > 0;
    return result;
}

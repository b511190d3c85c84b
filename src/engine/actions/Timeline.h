#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Callback.h"

namespace engine {

/// The actions, the per-frame update and the keyed schedules of one node. A timeline is on the frame's
/// rosters only while its node is in the scene and has such work, so an idle node costs nothing.
class Timeline {
public:
    /// Runs all actions, then all updates, then all schedules. What is started meanwhile waits a frame.
    static void advanceAll(float dt);

    explicit Timeline(Node& node) : node_(node) {}
    Timeline(const Timeline&) = delete;
    ~Timeline() { leaveRosters(); }

    void run(Action* action, int tag);
    void stopTagged(int tag);
    void stopAll();
    int actionCount() const;

    void schedule(const std::string& key, float interval, bool repeats, Callback callback);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void setUpdating(bool updating);
    /// Drops the actions and the keyed schedules.
    void clear();

    void joinRosters();
    void leaveRosters();

private:
    enum Phase { kActions, kUpdates, kSchedules, kPhaseCount };
    static constexpr int kOffRoster = -1;

    // An entry that has ended is emptied, and only erased between walks over its list.
    struct RunningAction {
        RefPtr<Action> action;
        int tag = 0;
        long addedInTick = 0;
        double elapsed = 0;
        bool started = false;
    };
    struct Schedule {
        std::shared_ptr<Callback> callback;
        std::string key;
        float interval = 0;
        bool repeats = false;
        long addedInTick = 0;
        double elapsed = 0;
    };

    static std::vector<Timeline*>& roster(Phase phase);
    static void runPhase(Phase phase, float dt);
    bool hasWork(Phase phase) const;
    bool isActive() const;
    void advanceActions(float dt);
    void advanceSchedules(float dt);
    template <class Predicate>
    void stopWhere(Predicate matches);
    void eraseEnded();

    Node& node_;
    std::vector<RunningAction> actions_;
    std::vector<Schedule> schedules_;
    std::array<int, kPhaseCount> rosterSlots_{kOffRoster, kOffRoster, kOffRoster};
    bool updating_ = false;
    bool walking_ = false;
};

}  // namespace engine

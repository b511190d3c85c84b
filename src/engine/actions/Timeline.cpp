/*
 * Drives the work of all nodes once a frame, phase by phase, through shared rosters of the
 * timelines that have something to do. Callbacks may start, stop or remove work at any moment, so
 * nothing is erased during a walk: entries and roster slots are emptied, and the lists are closed
 * up afterwards. New entries carry the current tick and are passed over until the next one.
 */
#include "engine/actions/Timeline.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {
namespace {

// Frame times summed in floating point may fall just short of a duration that they should meet.
constexpr double kTimeTolerance = 1e-5;

// Goes up once for each `advanceAll`; an entry with the same number was added since this tick
// began.
long currentTick = 0;

}  // namespace

std::vector<Timeline*>& Timeline::roster(Phase phase) {
    // Never freed, so a timeline that is destroyed while the program shuts down can still leave
    // its rosters.
    static auto* rosters = new std::array<std::vector<Timeline*>, kPhaseCount>;
    return (*rosters)[phase];
}

void Timeline::advanceAll(float dt) {
    ++currentTick;
    for (const Phase phase : {kActions, kUpdates, kSchedules}) runPhase(phase, dt);
}

void Timeline::runPhase(Phase phase, float dt) {
    std::vector<Timeline*>& members = roster(phase);
    // The count is taken beforehand, so timelines that join during the walk wait for the next
    // frame. Those that leave have only their slot set to null, which keeps the indices valid.
    for (std::size_t i = 0, count = members.size(); i < count; ++i) {
        Timeline* timeline = members[i];
        if (!timeline || !timeline->isActive()) continue;
        if (phase == kActions) timeline->advanceActions(dt);
        if (phase == kUpdates && timeline->updating_) timeline->node_.update(dt);
        if (phase == kSchedules) timeline->advanceSchedules(dt);
    }

    // Closes the gaps and tells each timeline its new slot: of A, null, C the last moves from slot
    // 2 to slot 1. Timelines without work drop out here, while paused ones that have work stay.
    int kept = 0;
    for (Timeline* timeline : members) {
        if (!timeline) continue;
        const bool stays = timeline->hasWork(phase);
        timeline->rosterSlots_[phase] = stays ? kept : kOffRoster;
        if (stays) members[kept++] = timeline;
    }
    members.resize(kept);
}

bool Timeline::hasWork(Phase phase) const {
    if (phase == kActions) return !actions_.empty();
    return phase == kUpdates ? updating_ : !schedules_.empty();
}

bool Timeline::isActive() const {
    return node_.isRunning() && !node_.isPaused();
}

void Timeline::joinRosters() {
    if (!node_.isRunning()) return;
    for (const Phase phase : {kActions, kUpdates, kSchedules}) {
        // The slot check keeps a timeline from being listed twice, which would advance it twice a
        // frame.
        if (rosterSlots_[phase] != kOffRoster || !hasWork(phase)) continue;
        rosterSlots_[phase] = static_cast<int>(roster(phase).size());
        roster(phase).push_back(this);
    }
}

void Timeline::leaveRosters() {
    for (const Phase phase : {kActions, kUpdates, kSchedules}) {
        // Erasing would shift the others away from the slots they remember, and disturb a walk
        // under way.
        if (rosterSlots_[phase] != kOffRoster) roster(phase)[rosterSlots_[phase]] = nullptr;
        rosterSlots_[phase] = kOffRoster;
    }
}

void Timeline::advanceActions(float dt) {
    walking_ = true;
    // The size and the node's state are looked at again each time, since a callback may add
    // entries, pause the node or take it out of the scene.
    for (std::size_t i = 0; i < actions_.size() && isActive(); ++i) {
        // A callback may add to the list, so the entry is not touched once the action has been called.
        RunningAction& entry = actions_[i];
        if (!entry.action || entry.addedInTick == currentTick) continue;
        const double elapsed = entry.elapsed += dt;
        const bool starts = !std::exchange(entry.started, true);
        const bool ends = elapsed + kTimeTolerance >= entry.action->duration();
        // An action that ends leaves the list before its last callbacks run, so they can no longer
        // find or stop it. In either case this reference keeps it alive through the calls below.
        const RefPtr<Action> action = ends ? std::move(entry.action) : entry.action;

        // An action that is over within its first frame is started and finished without a seek
        // between.
        if (starts) action->start(&node_);
        if (ends) {
            action->finish();
        } else {
            action->seek(elapsed);
        }
    }
    walking_ = false;
    eraseEnded();
}

void Timeline::advanceSchedules(float dt) {
    walking_ = true;
    for (std::size_t i = 0; i < schedules_.size() && isActive(); ++i) {
        Schedule& entry = schedules_[i];
        if (!entry.callback || entry.addedInTick == currentTick) continue;
        entry.elapsed += dt;
        if (entry.elapsed + kTimeTolerance < entry.interval) continue;
        // The surplus counts towards the next call, but one interval at most. With an interval of
        // 0.5 and 1.7 elapsed, 1.2 would be left and 0.5 is kept, so a long frame brings one extra
        // call in the next frame and not a burst.
        entry.elapsed = std::min(entry.elapsed - entry.interval, static_cast<double>(entry.interval));
        // A closure that runs once is taken out first, so it may schedule its own key again. A
        // repeating one is shared, so it survives unscheduling itself.
        const std::shared_ptr<Callback> callback = entry.repeats ? entry.callback : std::move(entry.callback);
        runIfSet(*callback);
    }
    walking_ = false;
    eraseEnded();
}

void Timeline::eraseEnded() {
    // During a walk, erasing would move entries under the loop's index; the walk calls this again
    // when it is done.
    if (walking_) return;
    std::erase_if(actions_, [](const RunningAction& entry) { return !entry.action; });
    std::erase_if(schedules_, [](const Schedule& entry) { return !entry.callback; });
}

void Timeline::run(Action* action, int tag) {
    actions_.push_back({.action = action, .tag = tag, .addedInTick = currentTick});
    joinRosters();
}

template <class Predicate>
void Timeline::stopWhere(Predicate matches) {
    for (RunningAction& entry : actions_) {
        if (!entry.action || !matches(entry)) continue;
        entry.action->keepUntilFrameEnds();
        // The emptied entry stays in its place until `eraseEnded` may remove it.
        entry.action.reset();
    }
    eraseEnded();
}

void Timeline::stopTagged(int tag) {
    stopWhere([tag](const RunningAction& entry) { return entry.tag == tag; });
}

void Timeline::stopAll() {
    stopWhere([](const RunningAction&) { return true; });
}

int Timeline::actionCount() const {
    return static_cast<int>(std::ranges::count_if(actions_, [](const auto& entry) { return entry.action.get(); }));
}

void Timeline::schedule(const std::string& key, float interval, bool repeats, Callback callback) {
    // A key has one schedule at a time; the new one counts from zero.
    unschedule(key);
    schedules_.push_back({std::make_shared<Callback>(std::move(callback)), key, interval, repeats, currentTick});
    joinRosters();
}

void Timeline::unschedule(const std::string& key) {
    // The closure dies after the list is in order again, since what it holds may come back here.
    std::shared_ptr<Callback> dropped;
    for (Schedule& entry : schedules_) {
        if (entry.callback && entry.key == key) dropped = std::move(entry.callback);
    }
    eraseEnded();
}

bool Timeline::isScheduled(const std::string& key) const {
    return std::ranges::any_of(schedules_, [&key](const auto& entry) { return entry.callback && entry.key == key; });
}

void Timeline::setUpdating(bool updating) {
    updating_ = updating;
    // Turning updates off leaves the slot for the next `runPhase` to clear.
    joinRosters();
}

void Timeline::clear() {
    std::vector<std::shared_ptr<Callback>> dropped;
    // The closures live until this function returns, after `stopAll` has erased the emptied
    // entries of both lists.
    for (Schedule& entry : schedules_) dropped.push_back(std::move(entry.callback));
    stopAll();
}

}  // namespace engine

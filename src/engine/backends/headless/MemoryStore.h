#pragma once

#include <functional>

#include "engine/io/Store.h"

namespace engine {

/// A store whose disk is a map, so that a test can see what would survive the death of the process.
class MemoryStore : public Store {
public:
    explicit MemoryStore(const Entries& entries = {}) : Store(entries), committed_(entries) {}

    const Entries& committed() const { return committed_; }
    int commitCount() const { return commitCount_; }

    /// Called after each commit with what it changed, while the copy in memory is what the disk holds: what a kill
    /// would leave.
    std::function<void(const Changes&)> afterCommit;

protected:
    bool commit(const Changes& changes) override {
        for (const auto& [key, value] : changes) {
            if (value) {
                committed_[key] = *value;
            } else {
                committed_.erase(key);
            }
        }
        ++commitCount_;
        if (afterCommit) afterCommit(changes);
        return true;
    }

private:
    Entries committed_;
    int commitCount_ = 0;
};

}  // namespace engine

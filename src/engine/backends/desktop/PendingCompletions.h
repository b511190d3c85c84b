#pragma once

#include <functional>
#include <map>
#include <memory>

#include "engine/core/Director.h"

namespace engine {

/// Keeps completions on the engine's thread while their work is done on another, because they hold references
/// that only that thread may count. The worker knows them by number.
template <class Result>
class PendingCompletions {
public:
    using Completion = std::function<void(Result)>;

    int add(Completion completion) {
        (*waiting_)[++lastNumber_] = std::move(completion);
        return lastNumber_;
    }

    /// Runs a completion in the next frame, unless this object is gone by then. Any thread may call this.
    void finish(int number, Result result) const {
        director().post([weak = std::weak_ptr(waiting_), number, result = std::move(result)]() mutable {
            const auto waiting = weak.lock();
            if (!waiting) return;
            const auto entry = waiting->extract(number);
            if (entry && entry.mapped()) entry.mapped()(std::move(result));
        });
    }

private:
    const std::shared_ptr<std::map<int, Completion>> waiting_ = std::make_shared<std::map<int, Completion>>();
    int lastNumber_ = 0;
};

}  // namespace engine

/*
 * Records each call, then looks up a handler by the method's name alone, so overloads share one.
 * Queued replies wait until `runReplies` is called.
 */
#include "engine/backends/headless/ScriptedJava.h"

#include <utility>

namespace engine {

void ScriptedJava::answer(const std::string& method, std::optional<JavaValue> result) {
    on(method, [result = std::move(result)](const JavaCall&) { return result; });
}

void ScriptedJava::replyTo(const std::string& method, std::function<void(const JavaCall&)> reply) {
    on(method, [this, reply = std::move(reply)](const JavaCall& call) {
        // The call is captured by value, because the caller's object may be gone when the reply
        // runs.
        later([reply, call] { reply(call); });
        // An optional that holds a default value means the method was found; an empty one would
        // mean missing.
        return std::optional<JavaValue>(std::in_place);
    });
}

void ScriptedJava::runReplies() {
    // Replies queued during this loop wait for the next run.
    for (const Callback& reply : std::exchange(replies_, {})) reply();
}

std::vector<JavaCall> ScriptedJava::callsTo(const std::string& method) const {
    std::vector<JavaCall> matching;
    for (const JavaCall& call : calls_) {
        if (call.method == method) matching.push_back(call);
    }
    return matching;
}

std::optional<JavaValue> ScriptedJava::callStatic(const JavaCall& call) {
    calls_.push_back(call);
    if (const auto found = handlers_.find(call.method); found != handlers_.end()) return found->second(call);
    if (call.signature.ends_with(")V")) return std::optional<JavaValue>(std::in_place);
    return std::nullopt;
}

}  // namespace engine

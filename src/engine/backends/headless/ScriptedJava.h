#pragma once

#include <functional>

#include "engine/core/Callback.h"
#include "engine/java/JavaBridge.h"

namespace engine {

/// A Java side that records every call and answers from handlers, by method name. A method without a handler
/// does nothing, and counts as missing unless it is void.
class ScriptedJava : public JavaBridge {
public:
    using Handler = std::function<std::optional<JavaValue>(const JavaCall&)>;

    void on(const std::string& method, Handler handler) { handlers_[method] = std::move(handler); }
    /// Makes a method give this result from now on, or count as missing when given nothing.
    void answer(const std::string& method, std::optional<JavaValue> result);
    /// Makes a void method reply between frames, as the real host does through the natives.
    void replyTo(const std::string& method, std::function<void(const JavaCall&)> reply);

    /// Queues work for the gap before the next frame.
    void later(Callback reply) { replies_.push_back(std::move(reply)); }
    void runReplies();

    const std::vector<JavaCall>& calls() const { return calls_; }
    std::vector<JavaCall> callsTo(const std::string& method) const;
    void forgetCalls() { calls_.clear(); }

    std::optional<JavaValue> callStatic(const JavaCall& call) override;

private:
    std::map<std::string, Handler> handlers_;
    std::vector<JavaCall> calls_;
    std::vector<Callback> replies_;
};

}  // namespace engine

#pragma once

#include "engine/java/JavaBridge.h"

namespace engine {

/// A Java class whose static methods are called like C++ functions. The signature follows from the types of the
/// arguments and of the result, so the two cannot disagree.
class JavaClass {
public:
    constexpr explicit JavaClass(const char* path) : path_(path) {}

    template <class... Arguments>
    void call(const char* method, const Arguments&... arguments) const {
        invoke(method, {JavaValue(arguments)...}, std::monostate());
    }

    /// Gives `neutral` when the method is missing or throws.
    template <class Result, class... Arguments>
    Result ask(const char* method, Result neutral, const Arguments&... arguments) const {
        const std::optional<JavaValue> answer = invoke(method, {JavaValue(arguments)...}, neutral);
        return answer && std::holds_alternative<Result>(*answer) ? std::get<Result>(*answer) : neutral;
    }

private:
    /// Only the type of `result` counts.
    std::optional<JavaValue> invoke(const char* method, std::vector<JavaValue> arguments,
                                    const JavaValue& result) const;

    const char* path_;
};

}  // namespace engine

#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// An argument or result of a Java method: void, boolean, int, double, String, String[] or HashMap.
using JavaValue = std::variant<std::monostate, bool, int, double, std::string, std::vector<std::string>,
                               std::map<std::string, std::string>>;

struct JavaCall {
    std::string classPath;
    std::string method;
    std::string signature;
    std::vector<JavaValue> arguments;
};

/// Calls static methods of the Java application that loaded the library.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;
    /// The result, or nothing when the method is missing or threw.
    virtual std::optional<JavaValue> callStatic(const JavaCall& call) = 0;
};

}  // namespace engine

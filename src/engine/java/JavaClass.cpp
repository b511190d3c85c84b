/*
 * Builds the JNI signature of a static Java call from the types of its C++ arguments and result,
 * then hands the call to the bridge.
 */
#include "engine/java/JavaClass.h"

#include "engine/core/Services.h"

namespace engine {
namespace {

/// In the order of JavaValue's alternatives.
constexpr const char* kTypeCodes[] = {
    "V", "Z", "I", "D", "Ljava/lang/String;", "[Ljava/lang/String;", "Ljava/util/HashMap;",
};
static_assert(std::size(kTypeCodes) == std::variant_size_v<JavaValue>);

}  // namespace

std::optional<JavaValue> JavaClass::invoke(const char* method, std::vector<JavaValue> arguments,
                                           const JavaValue& result) const {
    std::string signature = "(";
    // An int and a std::string with a bool result give "(ILjava/lang/String;)Z".
    for (const JavaValue& argument : arguments) signature += kTypeCodes[argument.index()];
    signature += ")";
    signature += kTypeCodes[result.index()];
    return java().callStatic({path_, method, std::move(signature), std::move(arguments)});
}

}  // namespace engine

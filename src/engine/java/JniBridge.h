#pragma once

#include <jni.h>

#include "engine/java/JavaBridge.h"

namespace engine {

/// The bridge to a real JVM, for use on the one thread whose environment it was given. A call leaves behind neither
/// a local reference nor a pending exception, since it may be one of thousands made inside a single native method.
class JniBridge final : public JavaBridge {
public:
    explicit JniBridge(JNIEnv* env) : env_(env) {}

    std::optional<JavaValue> callStatic(const JavaCall& call) override;

private:
    std::optional<JavaValue> findAndCall(const JavaCall& call);

    JNIEnv* env_;
};

}  // namespace engine

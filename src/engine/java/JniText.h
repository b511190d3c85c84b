#pragma once

#include <jni.h>

#include <string>

namespace engine {

// Texts cross the border as UTF-16, because the JVM's own "modified" UTF-8 differs from the real one outside the basic
// plane. Whatever is not valid in its encoding becomes the replacement character.

/// A null string is an empty text.
std::string fromJava(JNIEnv* env, jstring text);
/// A new local reference; null, with an exception pending, when the JVM is out of memory.
jstring toJava(JNIEnv* env, const std::string& text);

}  // namespace engine

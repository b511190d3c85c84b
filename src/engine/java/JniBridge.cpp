/*
 * Carries out a static Java call through JNI: finds the class and method, converts the arguments,
 * makes the call and converts the result back. callStatic wraps this in a local reference frame,
 * so findAndCall can return at any failure without releasing what it made. Failures travel as the
 * JVM's pending exception, which findAndCall checks between steps and callStatic clears at the
 * end.
 */
#include "engine/java/JniBridge.h"

#include "engine/core/Log.h"
#include "engine/java/JniText.h"

namespace engine {
namespace {

/// The references that a call needs besides one for each argument.
constexpr int kSpareLocalReferences = 8;

/// Turns an argument into its JNI form. A step that fails leaves its exception pending and ends the conversion.
struct ArgumentConverter {
    JNIEnv* env;

    jvalue operator()(std::monostate) const { return {.l = nullptr}; }
    jvalue operator()(bool value) const { return {.z = value}; }
    jvalue operator()(int value) const { return {.i = value}; }
    jvalue operator()(double value) const { return {.d = value}; }
    jvalue operator()(const std::string& text) const { return {.l = toJava(env, text)}; }

    jvalue operator()(const std::vector<std::string>& texts) const {
        const jclass type = env->FindClass("java/lang/String");
        const jobjectArray array =
            type ? env->NewObjectArray(static_cast<jsize>(texts.size()), type, nullptr) : nullptr;
        // When the class or the array could not be had, an exception is pending and the loop ends
        // before it touches the null array.
        for (std::size_t i = 0; i < texts.size() && !env->ExceptionCheck(); ++i) {
            const jstring text = toJava(env, texts[i]);
            if (text) env->SetObjectArrayElement(array, static_cast<jsize>(i), text);
            // The frame counts on one reference for each argument, while a list may hold thousands
            // of texts, so each is released at once.
            env->DeleteLocalRef(text);
        }
        return {.l = array};
    }

    jvalue operator()(const std::map<std::string, std::string>& entries) const {
        const jclass type = env->FindClass("java/util/HashMap");
        if (!type) return {};
        const jmethodID put = env->GetMethodID(type, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
        const jobject map = env->NewObject(type, env->GetMethodID(type, "<init>", "(I)V"), 0);
        for (const auto& [key, value] : entries) {
            if (env->ExceptionCheck()) break;
            const jstring javaKey = toJava(env, key);
            const jstring javaValue = javaKey ? toJava(env, value) : nullptr;
            // HashMap.put returns the key's former value as a local reference, null for a new key,
            // which has to be released as well.
            if (javaValue) env->DeleteLocalRef(env->CallObjectMethod(map, put, javaKey, javaValue));
            // DeleteLocalRef is one of the few JNI calls allowed while an exception is pending, so
            // this also runs after a failed step.
            env->DeleteLocalRef(javaKey);
            env->DeleteLocalRef(javaValue);
        }
        return {.l = map};
    }
};

/// The result means nothing when the method threw.
JavaValue invoke(JNIEnv* env, jclass type, jmethodID method, char resultCode, const jvalue* arguments) {
    switch (resultCode) {
        case 'V': env->CallStaticVoidMethodA(type, method, arguments); return {};
        case 'Z': return env->CallStaticBooleanMethodA(type, method, arguments) != JNI_FALSE;
        case 'I': return env->CallStaticIntMethodA(type, method, arguments);
        case 'D': return env->CallStaticDoubleMethodA(type, method, arguments);
        default: {
            const jobject text = env->CallStaticObjectMethodA(type, method, arguments);
            // fromJava makes JNI calls that are not allowed with an exception pending, so a
            // throwing method gives a placeholder that findAndCall discards.
            return env->ExceptionCheck() ? "" : fromJava(env, static_cast<jstring>(text));
        }
    }
}

}  // namespace

std::optional<JavaValue> JniBridge::callStatic(const JavaCall& call) {
    const bool framed =
        env_->PushLocalFrame(static_cast<jint>(call.arguments.size()) + kSpareLocalReferences) == JNI_OK;
    std::optional<JavaValue> result = framed ? findAndCall(call) : std::nullopt;
    // A failed PushLocalFrame leaves an OutOfMemoryError pending too, so this runs whether or not
    // the call was made.
    env_->ExceptionClear();
    // The result holds C++ values by now and survives the release of the references. Without a
    // frame of its own, the call must not pop its caller's.
    if (framed) env_->PopLocalFrame(nullptr);
    return result;
}

std::optional<JavaValue> JniBridge::findAndCall(const JavaCall& call) {
    const jclass type = env_->FindClass(call.classPath.c_str());
    const jmethodID method =
        type ? env_->GetStaticMethodID(type, call.method.c_str(), call.signature.c_str()) : nullptr;
    if (!method) return std::nullopt;

    std::vector<jvalue> arguments;
    for (const JavaValue& argument : call.arguments) {
        arguments.push_back(std::visit(ArgumentConverter{env_}, argument));
        if (env_->ExceptionCheck()) return std::nullopt;
    }

    // The character after the parenthesis chooses the call: 'I' for "(Z)I", 'L' for
    // "(Z)Ljava/lang/String;", which takes the default branch.
    const char resultCode = call.signature[call.signature.find(')') + 1];
    JavaValue result = invoke(env_, type, method, resultCode, arguments.data());
    if (!env_->ExceptionCheck()) return result;
    logLine("The Java method %s threw an exception", call.method.c_str());
    return std::nullopt;
}

}  // namespace engine

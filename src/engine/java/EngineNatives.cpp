// The natives by which the Java host opens the desktop runtime and lends it its main thread, one frame at a time.

#include <utility>

#include "engine/backends/desktop/DesktopRuntime.h"
#include "engine/core/Application.h"
#include "engine/java/JniBridge.h"
#include "engine/java/JniText.h"

namespace {

/// What exists between `open` and `close`. Members go in reverse order, so the runtime saves while the bridge lives.
struct Hosted {
    engine::JniBridge bridge;
    std::unique_ptr<engine::DesktopRuntime> runtime;
};

Hosted* hosted = nullptr;

}  // namespace

extern "C" {

JNIEXPORT jstring JNICALL Java_com_quillfen_zazirivur_Engine_open(JNIEnv* env, jclass, jstring assetFolder,
                                                                  jstring dataFolder, jint width, jint height) {
    const engine::DesktopOptions options{engine::fromJava(env, assetFolder), engine::fromJava(env, dataFolder), width,
                                         height};
    hosted = new Hosted{engine::JniBridge(env)};
    std::string error;
    hosted->runtime = engine::DesktopRuntime::open(options, engine::createApplication(), hosted->bridge, error);
    return hosted->runtime ? nullptr : engine::toJava(env, error);
}

JNIEXPORT jboolean JNICALL Java_com_quillfen_zazirivur_Engine_launch(JNIEnv*, jclass) {
    return hosted->runtime->launch();
}

JNIEXPORT jboolean JNICALL Java_com_quillfen_zazirivur_Engine_runFrame(JNIEnv*, jclass) {
    return hosted->runtime->runFrame();
}

JNIEXPORT void JNICALL Java_com_quillfen_zazirivur_Engine_close(JNIEnv*, jclass) {
    delete std::exchange(hosted, nullptr);
}

}  // extern "C"

#pragma once

namespace engine {

class Audio;
class Clock;
class Device;
class Files;
class HttpClient;
class JavaBridge;
class Random;
class Renderer;
class Store;

/// Everything outside the process, as the backend in use supplies it. The backend owns the objects and
/// installs them before any other part of the engine is used.
struct Services {
    Audio* audio = nullptr;
    Clock* clock = nullptr;
    Device* device = nullptr;
    Files* files = nullptr;
    HttpClient* http = nullptr;
    JavaBridge* java = nullptr;
    Random* random = nullptr;
    Renderer* renderer = nullptr;
    Store* store = nullptr;
};

Services& services();

inline Audio& audio() {
    return *services().audio;
}
inline Clock& wallClock() {
    return *services().clock;
}
inline Device& device() {
    return *services().device;
}
inline Files& files() {
    return *services().files;
}
inline HttpClient& http() {
    return *services().http;
}
inline JavaBridge& java() {
    return *services().java;
}
inline Random& rng() {
    return *services().random;
}
inline Renderer& renderer() {
    return *services().renderer;
}
inline Store& store() {
    return *services().store;
}

}  // namespace engine

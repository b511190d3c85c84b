#include "engine/core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <set>

#include "engine/core/LogMuting.h"

namespace engine {
namespace {

bool muted = false;

std::set<std::string>& misses() {
    static auto* names = new std::set<std::string>;
    return *names;
}

}  // namespace

void logLine(const char* format, ...) {
    if (muted) return;
    char line[1024];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    std::fprintf(stderr, "%s\n", line);
}

void muteLog() {
    muted = true;
}

void reportMissingAsset(const char* kind, const std::string& name) {
    const auto [entry, isNew] = misses().insert(std::string(kind) + " " + name);
    if (isNew) logLine("Missing or damaged: %s", entry->c_str());
}

std::vector<std::string> missingAssets() {
    return {misses().begin(), misses().end()};
}

void forgetMissingAssets() {
    misses().clear();
}

}  // namespace engine

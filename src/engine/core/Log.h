#pragma once

#include <string>
#include <vector>

namespace engine {

/// Writes one line to the engine's log, which is stderr.
void logLine(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// Counts an asset that is absent or damaged, and logs it the first time. `kind` is "frame", "file" and so on.
void reportMissingAsset(const char* kind, const std::string& name);
/// Each asset reported so far, as "kind name", in alphabetical order.
std::vector<std::string> missingAssets();
void forgetMissingAssets();

}  // namespace engine

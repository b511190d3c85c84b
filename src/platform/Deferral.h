#pragma once

#include <string>

#include "engine/core/Callback.h"

// The store and the advertising service report while their own screen is still closing, so the game acts a second
// later. The work waits on the running scene, and is dropped when there is none.

/// Work that still waits under the same key is replaced.
void deferLatest(const std::string& key, engine::Callback work);
/// Work that still waits under the same key is done as well.
void deferEach(std::string key, engine::Callback work);

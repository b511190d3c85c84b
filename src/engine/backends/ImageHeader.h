#pragma once

#include <optional>
#include <string>

#include "engine/render/Image.h"

namespace engine {

/// The size of a PNG or JPEG file, without its pixels. Nothing for any other file, or for a picture so large
/// that decoding it could only do harm.
std::optional<Image> readImageHeader(const std::string& path);

}  // namespace engine

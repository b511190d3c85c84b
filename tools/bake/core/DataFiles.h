#pragma once

#include <string>

namespace bake {

/// A text in the form in which the game reads it from this path: scrambled under "EncryptedData/", else unchanged.
std::string packagedText(const std::string& path, const std::string& text);

/// What that form depends on besides the text, for the recipe of a job.
std::string packagingRecipe();

}  // namespace bake

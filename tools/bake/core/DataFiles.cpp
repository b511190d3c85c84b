/*
 * Scrambles texts by their path, and puts the same key into recipes so that a new key changes
 * them.
 */
#include "bake/core/DataFiles.h"

#include "model/Settings.h"
#include "model/data/Scrambling.h"

namespace bake {

std::string packagedText(const std::string& path, const std::string& text) {
    return path.starts_with("EncryptedData/") ? scrambling::scramble(text, Settings().scramblerKey) : text;
}

std::string packagingRecipe() {
    return "key " + Settings().scramblerKey;
}

}  // namespace bake

/*
 * Looks up glyphs and kerning, letting prepare add an unknown letter first.
 */
#include "engine/text/Font.h"

#include "engine/core/Log.h"

namespace engine {

const Glyph* Font::glyph(char32_t letter) {
    if (!glyphs_.contains(letter)) prepare(letter);
    const auto found = glyphs_.find(letter);
    // This address outlives later insertions, since an unordered_map does not move its elements.
    if (found != glyphs_.end()) return &found->second;
    reportMissingAsset("glyph", std::to_string(letter) + " of " + file_);
    return nullptr;
}

float Font::kerning(char32_t left, char32_t right) const {
    const auto found = kernings_.find({left, right});
    return found == kernings_.end() ? 0 : found->second;
}

}  // namespace engine

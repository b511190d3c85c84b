/*
 * Turns the flat list of script cells into steps and builds the portrait for a speaker. Parsing
 * does not reject incomplete input but falls back to empty texts, black and the side Above. The
 * lower-case name and expression it yields are what `makeCharacterSprite` joins into a file name,
 * and the name alone decides whether the portrait can be tinted.
 */
#include "popups/dialog/DialogStep.h"

#include <map>

#include "model/utilities/StringUtilities.h"
#include "ui/GraphicsManager.h"

namespace {

constexpr std::size_t kCellsPerStep = 4;

struct Tinting {
    const char* shader;
    bool hasBack = false;
};

const std::map<std::string, Tinting> kTintedSpeakers = {
    {"bear", {GraphicsManager::kColorFromVertexShader}},    {"worm", {GraphicsManager::kColorFromVertexShader, true}},
    {"ghost", {GraphicsManager::kColorFromVertexShader}},   {"cloud", {GraphicsManager::kHueFromVertexShader}},
    {"fish", {GraphicsManager::kHueFromVertexShader}},      {"ring", {GraphicsManager::kHueFromVertexShader, true}},
    {"cow", {GraphicsManager::kHueFromVertexShader, true}},
};

// Returns a reference, so the list must outlive the result; the static string does so for an index
// past the end.
const std::string& itemOrEmpty(const std::vector<std::string>& items, std::size_t index) {
    static const std::string kEmpty;
    return index < items.size() ? items[index] : kEmpty;
}

PortraitTints parseTints(const std::string& cell) {
    // Six numbers make two colours: "255;0;0;0;0;255" gives a red front and a blue back. With five
    // numbers the front stays red and the back turns black, which means untinted.
    const std::vector<int> channels = StringUtilities::splitToInt(StringUtilities::trimmed(cell), ";");
    const auto colorAt = [&](std::size_t first) {
        return channels.size() >= first + 3 ? Color3{channels[first], channels[first + 1], channels[first + 2]}
                                            : kBlack;
    };
    return {colorAt(0), colorAt(3)};
}

DialogStep::Side parseSide(const std::string& cell) {
    const std::string side = StringUtilities::toLower(StringUtilities::trimmed(cell));
    if (side.starts_with('l')) return DialogStep::Side::Left;
    return side.starts_with('r') ? DialogStep::Side::Right : DialogStep::Side::Above;
}

std::string withLineBreaks(std::string text) {
    // The script writes a line break as a backslash and an n. The search goes on from the break
    // just inserted, which cannot match again.
    for (std::size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;) text.replace(at, 2, "\n");
    return text;
}

}  // namespace

std::vector<DialogStep> parseDialogSteps(const std::vector<std::string>& cells) {
    std::vector<DialogStep> steps;
    // Six cells make two steps, the second with a speaker and colours but no side or text.
    for (std::size_t first = 0; first < cells.size(); first += kCellsPerStep) {
        // Further parts are dropped: "Bear_Very_Happy" becomes speaker "bear" with expression
        // "very".
        const auto speaker = StringUtilities::split(StringUtilities::toLower(cells[first]), "_");
        steps.push_back({.speaker = itemOrEmpty(speaker, 0),
                         .expression = itemOrEmpty(speaker, 1),
                         .tints = parseTints(itemOrEmpty(cells, first + 1)),
                         .side = parseSide(itemOrEmpty(cells, first + 2)),
                         .text = withLineBreaks(itemOrEmpty(cells, first + 3))});
    }
    return steps;
}

Sprite* makeCharacterSprite(const std::string& name, const std::string& expression, PortraitTints tints) {
    const std::string baseName = "profile_" + name + (expression.empty() ? "" : "_" + expression);
    auto* portrait = Sprite::fromFile(baseName + ".png");
    // Lets a fade of the portrait reach the back picture, which is its child and also moves and
    // mirrors with it.
    portrait->setCascadeOpacity(true);
    if (!kTintedSpeakers.contains(name)) return portrait;

    const Tinting& tinting = kTintedSpeakers.at(name);
    const auto paint = [&](Sprite* part, Color3 tint) {
        if (tint != kBlack) setShaderColor(part, tinting.shader, tint);
    };
    paint(portrait, tints.front);
    if (tinting.hasBack) {
        paint(portrait->add(Sprite::fromFile(baseName + "_back.png"), {}, kAnchorBottomLeft, -1), tints.back);
    }
    return portrait;
}

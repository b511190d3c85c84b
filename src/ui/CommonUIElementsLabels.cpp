/*
 * Creates bitmap font labels and fits them into a given space. A style picks a row of the font
 * table, the wanted line height sets the scale and the kerning, and the label is then shrunk in
 * small steps until it is within its limits. The steps start from the scale that the line height
 * gave, so that order matters. The same table tells which font textures are loaded ahead of use.
 */
#include "ui/CommonUIElements.h"
#include "ui/GraphicsManager.h"

namespace {

struct FontStyle {
    const char* font;
    /// Anchored a little above the middle of the line, which centres its capitals.
    bool centered = false;
    // Whether preloadBMFontTextures loads the texture.
    bool preloaded = false;
};

/// In the order of LabelStyle.
constexpr FontStyle kFontStyles[] = {
    {.font = "solid_text", .centered = true, .preloaded = true},
    {.font = "title_text", .centered = true, .preloaded = true},
    {.font = "lives_numbers", .preloaded = true},
    {.font = "gems_numbers", .preloaded = true},
    {.font = "timer_numbers"},
    {.font = "VIPred_numbers"},
    {.font = "HUD_numbers", .preloaded = true},
    {.font = "button_text", .centered = true, .preloaded = true},
    {.font = "button_text_outline", .centered = true, .preloaded = true},
    {.font = "match_score_01", .preloaded = true},
    {.font = "match_score_02", .preloaded = true},
    {.font = "match_score_03", .preloaded = true},
    {.font = "match_score_04", .preloaded = true},
    {.font = "match_score_05", .preloaded = true},
    {.font = "match_score_06", .preloaded = true},
    {.font = "map_titles"},
    {.font = "berry_jar_label"},
};

constexpr Vec2 kCenteredAnchor{0.5f, 0.55f};
constexpr float kKerning = 3;
constexpr float kSolidKerning = -2;
constexpr int kShrinkSteps = 100;

void setLineHeight(Label* label, LabelStyle style, float size) {
    // Without a wanted size, or with a font that has no line height, the label keeps its own
    // scale.
    if (size == 0 || label->lineHeight() <= 0) return label->setAdditionalKerning(kKerning);
    const float scale = size / label->lineHeight();
    const float textHeight = std::max(label->height(), label->lineHeight());
    // A line height of 40 and a size of 60 give scale 1.5 and a kerning of 4.5. Solid text gets -3
    // on one line, but -1.5 when its label is 80 high.
    label->setAdditionalKerning(style == LabelStyle::Solid ? kSolidKerning * size / textHeight : kKerning * scale);
    label->setScale(scale);
}

bool fits(Size size, Size limit) {
    return (limit.width == 0 || size.width <= limit.width) && (limit.height == 0 || size.height <= limit.height);
}

/// A text that cannot fit at all ends at the smallest step.
void shrinkToFit(Label* label, Size limit, bool wrap) {
    // At most 99 steps are taken, so a start at 1.5 ends no lower than 0.015. The scale never
    // reaches 0, by which the line width below could not be divided.
    const float step = label->scale() / kShrinkSteps;
    for (int taken = 0; taken < kShrinkSteps; ++taken) {
        if (taken > 0) label->setScale(label->scale() - step);
        // The line width is in unscaled units and must be set again after each step: a limit of
        // 300 is 200 at scale 1.5 and 400 at 0.75, so smaller text breaks into fewer lines.
        if (wrap && limit.width > 0) label->setMaxLineWidth(limit.width / label->scale());
        if (fits(label->boundingBox().size, limit)) return;
    }
}

}  // namespace

Label* CommonUIElements::ruderLabel(LabelStyle style, const std::string& text, float size,
                                    const LabelOptions& options) {
    const auto index = static_cast<std::size_t>(style);
    // A negative style becomes a huge index in the cast and is caught here too.
    if (index >= std::size(kFontStyles)) return nullptr;

    const FontStyle& font = kFontStyles[index];
    auto* label = Label::withBitmapFont(std::string(font.font) + ".fnt", text);
    if (font.centered) label->setAnchor(kCenteredAnchor);
    setLineHeight(label, style, size);
    label->setAlignment(options.align);
    label->setColor(options.color);
    shrinkToFit(label, options.maxSize, options.wrap);
    return label;
}

Label* CommonUIElements::bodyLabel(const std::string& text, float size, Size maxSize) {
    return ruderLabel(LabelStyle::Solid, text, size,
                      {.color = kColorBrown, .maxSize = maxSize, .align = TextAlign::Center});
}

void CommonUIElements::preloadBMFontTextures() {
    for (const FontStyle& style : kFontStyles) {
        // The texture is expected under the same base name as the .fnt file that ruderLabel opens.
        if (style.preloaded) GraphicsManager::getInstance()->preloadTexture(std::string(style.font) + ".png", true);
    }
}

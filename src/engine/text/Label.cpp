/*
 * Turns UTF-8 text into placed glyphs and draws them. The setters end in layOut, which decodes the
 * text, lets a Typesetter break and measure the lines, sizes the node and refills letters_; draw
 * only walks that list. The glyph pointers in it belong to font_, so a new font needs a new layout
 * before the next draw.
 */
#include "engine/text/Label.h"

#include <string_view>

#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

using Text = std::u32string_view;

/// Measures and breaks text in one font.
struct Typesetter {
    Font& font;
    float extraSpacing;

    /// Calls `place` with each glyph and its pen position, and gives the width of the line.
    template <class Place>
    float walk(Text line, Place place) const {
        float pen = 0;
        char32_t previous = 0;
        for (const char32_t letter : line) {
            const Glyph* glyph = font.glyph(letter);
            // A letter without a glyph takes no room, and its neighbours are kerned as if they
            // stood side by side.
            if (!glyph) continue;
            // Spacing goes only between letters: without kerning, two advances of 10 with 2 extra
            // give 22, not 24.
            if (previous) pen += font.kerning(previous, letter) + extraSpacing;
            place(glyph, pen);
            pen += glyph->advance;
            previous = letter;
        }
        return pen;
    }

    float widthOf(Text line) const {
        return walk(line, [](const Glyph*, float) {});
    }

    /// How much of a paragraph goes on its first line: as many words as fit, and at least one.
    std::size_t firstLineLength(Text paragraph, float maxWidth) const {
        if (maxWidth <= 0) return paragraph.size();
        // Skips spaces, then runs to the next one: in "ab cd" this gives 2 from 0 and 5 from 2.
        // Where only spaces are left it gives the paragraph's end.
        const auto endOfWordAfter = [paragraph](std::size_t from) {
            return std::min(paragraph.find(U' ', paragraph.find_first_not_of(U' ', from)), paragraph.size());
        };
        std::size_t length = endOfWordAfter(0);
        // With 10 points per character, spaces included, "aa bb cc" measures 50 after two words
        // and 80 after three, so a limit of 60 ends the line at 5.
        while (length < paragraph.size() && widthOf(paragraph.substr(0, endOfWordAfter(length))) <= maxWidth) {
            length = endOfWordAfter(length);
        }
        return length;
    }

    std::vector<Text> breakLines(Text text, float maxWidth) const {
        std::vector<Text> lines;
        // Equality is let in so that empty text, or the end after a final newline, still makes a
        // line.
        for (std::size_t start = 0; start <= text.size();) {
            Text paragraph = text.substr(start, text.find(U'\n', start) - start);
            start += paragraph.size() + 1;
            do {
                lines.push_back(paragraph.substr(0, firstLineLength(paragraph, maxWidth)));
                // The spaces at a break are dropped, so that the next line starts with a word.
                paragraph.remove_prefix(
                    std::min(paragraph.find_first_not_of(U' ', lines.back().size()), paragraph.size()));
            } while (!paragraph.empty());
        }
        return lines;
    }
};

// A line of 60 under one of 100 has 40 to spare: centred it is indented by 20, right-aligned by
// 40.
float shareOfSlack(TextAlign alignment) {
    if (alignment == TextAlign::Left) return 0;
    return alignment == TextAlign::Center ? 0.5f : 1;
}

}  // namespace

Label::Label() {
    setAnchor(kAnchorCenter);
    setCascadeOpacity(true);
}

Label* Label::withBitmapFont(const std::string& fontFile, const std::string& text) {
    return withFont(Font::bitmap(fontFile), text);
}

Label* Label::withTrueType(const std::string& fontFile, float fontSize, const std::string& text) {
    return withFont(Font::trueType(fontFile, fontSize), text);
}

Label* Label::withFont(Font* font, const std::string& text) {
    auto* label = make<Label>();
    label->font_ = font;
    label->text_ = text;
    label->layOut();
    return label;
}

float Label::lineHeight() const {
    return font_ ? font_->lineHeight() : 0;
}

void Label::setText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    layOut();
}

void Label::setAlignment(TextAlign alignment) {
    if (std::exchange(alignment_, alignment) != alignment) layOut();
}

void Label::setMaxLineWidth(float width) {
    if (std::exchange(maxLineWidth_, width) != width) layOut();
}

void Label::setAdditionalKerning(float points) {
    if (std::exchange(additionalKerning_, points) != points) layOut();
}

void Label::setOutline(Color4 color, float width) {
    outlineColor_ = color;
    if (font_) font_ = font_->withOutline(width);
    layOut();
}

void Label::layOut() {
    letters_.clear();
    if (!font_) return;
    const Typesetter setter{*font_, additionalKerning_};
    const std::u32string decoded = decodeUtf8(text_);
    // The lines are views into decoded, which must outlive them.
    const std::vector<Text> lines = setter.breakLines(decoded, maxLineWidth_);

    float widest = 0;
    for (const Text line : lines) widest = std::max(widest, setter.widthOf(line));
    lineCount_ = static_cast<int>(lines.size());
    setSize({widest, lineCount_ * lineHeight()});

    // Y grows upwards: three lines of 20 have their tops at 60, 40 and 20.
    float top = height();
    for (const Text line : lines) {
        const float indent = (widest - setter.widthOf(line)) * shareOfSlack(alignment_);
        setter.walk(line, [&](const Glyph* glyph, float pen) { letters_.push_back({glyph, {indent + pen, top}}); });
        top -= lineHeight();
    }
}

void Label::draw(Renderer& renderer, const DrawState& state) {
    const auto drawLayer = [&](Glyph::Picture Glyph::*layer, Color4 color) {
        for (const Letter& letter : letters_) {
            const auto& [frame, offset] = letter.glyph->*layer;
            if (!frame) continue;
            const Quad quad = frame->quad(frame->rect(), {letter.pen + offset, frame->size()}, state.toWorld, color);
            renderer.drawQuads(material(frame->texture()), {&quad, 1});
        }
    };
    // All outlines come before the first face, or a letter's outline could cover the face of its
    // neighbour.
    drawLayer(&Glyph::outline, {outlineColor_.rgb(), static_cast<int>(outlineColor_.a * state.opacity)});
    drawLayer(&Glyph::face, drawColor(state));
}

}  // namespace engine

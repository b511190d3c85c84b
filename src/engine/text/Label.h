#pragma once

#include <string>
#include <vector>

#include "engine/scene/ShadedNode.h"

namespace engine {

class Font;
struct Glyph;

enum class TextAlign { Left, Center, Right };

/// UTF-8 text in a bitmap or TrueType font. Its size always fits the text: the widest line by the number
/// of lines. It is anchored at its centre, and the node's colour tints the letters.
class Label : public ShadedNode {
public:
    /// Never null: with a missing font the label is empty.
    static Label* withBitmapFont(const std::string& fontFile, const std::string& text);
    static Label* withTrueType(const std::string& fontFile, float fontSize, const std::string& text);
    Label();

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    int lineCount() const { return lineCount_; }
    float lineHeight() const;

    /// How shorter lines sit under the widest.
    void setAlignment(TextAlign alignment);
    /// Lines are broken between words to stay within this width, before scaling; 0 for no limit.
    /// A word that is wider than that is left whole.
    void setMaxLineWidth(float width);
    /// Points added between letters, before scaling.
    void setAdditionalKerning(float points);
    /// For TrueType labels only.
    void setOutline(Color4 color, float width);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Letter {
        const Glyph* glyph;
        /// The pen at the top of the letter's line.
        Vec2 pen;
    };

    static Label* withFont(Font* font, const std::string& text);
    void layOut();

    RefPtr<Font> font_;
    std::string text_;
    std::vector<Letter> letters_;
    TextAlign alignment_ = TextAlign::Left;
    float maxLineWidth_ = 0;
    float additionalKerning_ = 0;
    Color4 outlineColor_;
    int lineCount_ = 1;
};

}  // namespace engine

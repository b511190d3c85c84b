#pragma once

#include <string>
#include <string_view>

#include "bake/template/Syntax.h"

namespace bake {

/// Reads a template from left to right: the literal text between tags, and the words and signs inside them.
/// Inside a tag every method first passes over white space.
class Scanner {
public:
    Scanner(std::string_view source, std::string file) : source_(source), file_(std::move(file)) {}

    enum class Tag { None, Comment, Write, Statement };

    /// Reads the text up to the next tag and steps into that tag, or over it if it is a comment.
    Tag readText(std::string& text);
    /// Steps out of the tag. A statement that stands alone on its line takes the line with it.
    void closeTag(Tag tag);

    /// Takes a sign or a whole word if it comes next.
    bool accept(std::string_view token);
    void expect(std::string_view token);
    char peek();
    bool atName();
    /// Whether a name comes next, and then a single "=".
    bool atKeyword();

    Symbol readName();
    double readNumber();
    std::string readQuoted();

    int line();
    [[noreturn]] void fail(const std::string& reason);

private:
    [[noreturn]] void failExpecting(const std::string& what);
    void skipSpace();
    std::string_view rest() const { return source_.substr(position_); }
    size_t nameLength() const;
    size_t findTag() const;
    bool atTagEnd() const;
    void skipComment();
    void skipBlankRestOfLine();

    std::string_view source_;
    std::string file_;
    size_t position_ = 0;
    bool tagOpensLine_ = false;
    size_t countedTo_ = 0;
    int line_ = 1;
};

}  // namespace bake

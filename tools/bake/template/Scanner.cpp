/*
 * Splits a template into literal text and the tokens inside tags, moving one position forward
 * through a view of the source. The parser calls readText to reach a tag, then accept, expect and
 * the read methods inside it, then closeTag to leave. readText notes in tagOpensLine_ whether the
 * tag stands first on its line, which later decides whether the line break goes with it. The view
 * owns nothing, so the source text must outlive the scanner.
 */
#include "bake/template/Scanner.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <mutex>
#include <unordered_set>

#include "bake/core/Error.h"
#include "bake/core/Text.h"

namespace bake {
namespace {

constexpr size_t kNowhere = std::string_view::npos;
constexpr size_t kTagMarkLength = 2;

bool isNameLetter(char letter) {
    return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_';
}

void dropTrailing(std::string& text, std::string_view letters) {
    // If nothing else is in the text, find_last_not_of gives npos, and adding one wraps round to
    // zero, which erases it all.
    text.erase(text.find_last_not_of(letters) + 1);
}

}  // namespace

Symbol intern(std::string_view name) {
    static std::mutex mutex;
    static std::unordered_set<std::string> names;
    const std::lock_guard lock(mutex);
    // Elements keep their address as the set grows, so a Symbol stays valid after later names are
    // added.
    return &*names.emplace(name).first;
}

Scanner::Tag Scanner::readText(std::string& text) {
    const size_t start = findTag();
    text += source_.substr(position_, start - position_);
    position_ = start;
    if (rest().empty()) return Tag::None;

    const char mark = source_[start + 1];
    const size_t before = source_.substr(0, start).find_last_not_of(" \t");
    // Indentation goes along with a statement or a comment: "a\n  {% if x %}\nb" yields "a\n" and
    // then "b". A value tag is left out, since its output belongs to the line.
    tagOpensLine_ = mark != '{' && (before == kNowhere || source_[before] == '\n');
    if (tagOpensLine_) dropTrailing(text, " \t");
    position_ += kTagMarkLength;
    if (mark == '#') {
        skipComment();
        return Tag::Comment;
    }
    // The space is required, so that the minus in `{{-1}}` is left for the expression.
    if (rest().starts_with("- ")) {
        dropTrailing(text, kWhiteSpace);
        ++position_;
    }
    return mark == '{' ? Tag::Write : Tag::Statement;
}

size_t Scanner::findTag() const {
    // A brace at the very end has no letter after it and counts as text. A failed find gives npos,
    // which ends the loop as well.
    for (size_t at = source_.find('{', position_); at < source_.size() - 1; at = source_.find('{', at + 1)) {
        if (std::string_view("{%#").find(source_[at + 1]) != kNowhere) return at;
    }
    return source_.size();
}

void Scanner::skipComment() {
    const size_t end = source_.find("#}", position_);
    if (end == kNowhere) fail("the comment is never closed");
    position_ = end + kTagMarkLength;
    skipBlankRestOfLine();
}

void Scanner::closeTag(Tag tag) {
    const std::string mark = tag == Tag::Write ? "}}" : "%}";
    skipSpace();
    const bool eatsSpace = rest().starts_with("-" + mark);
    position_ += eatsSpace;
    // Tested directly, because accept takes nothing in front of "%}". expect is reached when the
    // mark is missing, and then it throws.
    if (!rest().starts_with(mark)) expect(mark);
    position_ += kTagMarkLength;
    eatsSpace ? skipSpace() : skipBlankRestOfLine();
}

void Scanner::skipBlankRestOfLine() {
    const size_t next = source_.find_first_not_of(" \t\r", position_);
    if (tagOpensLine_ && next != kNowhere && source_[next] == '\n') position_ = next + 1;
}

bool Scanner::atTagEnd() const {
    return rest().starts_with("%}") || rest().starts_with("-%}") || rest().starts_with("-}}");
}

bool Scanner::accept(std::string_view token) {
    skipSpace();
    if (!rest().starts_with(token) || atTagEnd()) return false;
    // Keeps "in" from matching the start of "index", whose length is 5 and not 2. Signs have no
    // such check: "<" also matches the start of "<=", so the longer sign must be tried first.
    if (isNameLetter(token.front()) && nameLength() != token.size()) return false;
    position_ += token.size();
    return true;
}

void Scanner::expect(std::string_view token) {
    if (!accept(token)) failExpecting("\"" + std::string(token) + "\"");
}

char Scanner::peek() {
    skipSpace();
    return rest().empty() ? '\0' : rest().front();
}

bool Scanner::atName() {
    const char first = peek();
    return isNameLetter(first) && !std::isdigit(first);
}

bool Scanner::atKeyword() {
    if (!atName()) return false;
    const std::string_view after = trimmed(rest().substr(nameLength()));
    return after.starts_with('=') && !after.starts_with("==");
}

size_t Scanner::nameLength() const {
    const std::string_view text = rest();
    return std::ranges::find_if_not(text, isNameLetter) - text.begin();
}

Symbol Scanner::readName() {
    if (!atName()) failExpecting("a name");
    const Symbol name = intern(rest().substr(0, nameLength()));
    position_ += name->size();
    return name;
}

double Scanner::readNumber() {
    double number = 0;
    const auto [end, error] = std::from_chars(rest().begin(), rest().end(), number);
    if (error != std::errc()) failExpecting("a value");
    position_ = end - source_.begin();
    return number;
}

std::string Scanner::readQuoted() {
    const char quote = peek();
    if (quote != '"' && quote != '\'') failExpecting("a quoted text");
    std::string text;
    // A backslash makes the next letter literal, except that n gives a line break. position_ moves
    // at the closing quote, so an unclosed text is reported on the line where it starts.
    for (size_t at = position_ + 1; at < source_.size(); ++at) {
        if (source_[at] == quote) {
            position_ = at + 1;
            return text;
        }
        const bool escaped = source_[at] == '\\' && at + 1 < source_.size();
        at += escaped;
        text += escaped && source_[at] == 'n' ? '\n' : source_[at];
    }
    fail("the text is never closed");
}

void Scanner::skipSpace() {
    position_ = std::min(source_.find_first_not_of(kWhiteSpace, position_), source_.size());
}

int Scanner::line() {
    // Counts on from where the last call stopped, which relies on position_ moving only forward.
    line_ += static_cast<int>(std::count(source_.begin() + countedTo_, source_.begin() + position_, '\n'));
    countedTo_ = position_;
    return line_;
}

void Scanner::fail(const std::string& reason) {
    throw SourceError(placeOf(file_, line()), reason);
}

void Scanner::failExpecting(const std::string& what) {
    constexpr size_t kLongestQuote = 24;
    fail("expected " + what + " at \"" + std::string(rest().substr(0, std::min(rest().find('\n'), kLongestQuote))) +
         "\"");
}

}  // namespace bake

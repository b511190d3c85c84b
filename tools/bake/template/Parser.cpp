/*
 * Turns the source of a template into nested blocks of statements by recursive descent over one
 * Scanner. parseUntilClosingWord alternates between literal text and tags and hands the first word
 * of a statement tag to parseStatement, whose methods call back into it for their bodies. A word
 * that starts no statement ends the block and goes up to the caller, which checks it. The
 * scanner's position is shared by all of them, so the order of calls is the order of the grammar.
 */
#include <algorithm>

#include "bake/template/ExpressionParser.h"

namespace bake {
namespace {

using Kind = Statement::Kind;
using Tag = Scanner::Tag;

bool readsLoop(const Expression& expression) {
    return (expression.name && *expression.name == "loop") ||
           std::ranges::any_of(expression.operands, [](const Expression& operand) { return readsLoop(operand); });
}

// Looks into nested loops too, so a `loop` read in an inner body also marks the loops around it.
bool readsLoop(const Block& block) {
    return std::ranges::any_of(block, [](const Statement& statement) {
        return readsLoop(statement.value) || readsLoop(statement.body) || readsLoop(statement.otherwise);
    });
}

/// Builds the statements of one template. Each method for a statement starts after its first word and ends outside
/// its last tag.
class Parser {
public:
    Parser(std::string_view source, const std::string& file) : scanner_(source, file) {}

    Block parseFile() {
        Block block;
        const std::string stop = parseUntilClosingWord(block);
        // A closing word gets this far when no statement is open for it, such as a stray "endif".
        if (!stop.empty()) scanner_.fail("unexpected \"" + stop + "\"");
        return block;
    }

private:
    /// Stops after a word that starts no statement, and returns it; returns nothing at the end of the file.
    std::string parseUntilClosingWord(Block& block) {
        while (true) {
            Statement text{.kind = Kind::Text, .line = scanner_.line()};
            const Tag tag = scanner_.readText(text.text);
            if (!text.text.empty()) block.push_back(std::move(text));
            if (tag == Tag::None) return "";
            if (tag == Tag::Comment) continue;

            Statement statement{.line = scanner_.line()};
            if (tag == Tag::Write) {
                parseValueTag(statement, Kind::Write, tag);
            } else if (const std::string& word = *scanner_.readName(); !parseStatement(word, statement)) {
                return word;
            }
            block.push_back(std::move(statement));
        }
    }

    bool parseStatement(const std::string& word, Statement& statement) {
        static constexpr std::pair<std::string_view, void (Parser::*)(Statement&)> kStatements[] = {
            {"if", &Parser::parseIf},         {"for", &Parser::parseFor},   {"set", &Parser::parseSet},
            {"macro", &Parser::parseMacro},   {"call", &Parser::parseCall}, {"return", &Parser::parseReturn},
            {"import", &Parser::parseImport},
        };
        for (const auto& [name, parse] : kStatements) {
            if (name != word) continue;
            (this->*parse)(statement);
            return true;
        }
        return false;
    }

    void parseValueTag(Statement& statement, Kind kind, Tag tag = Tag::Statement) {
        statement.kind = kind;
        statement.value = parseExpression(scanner_);
        scanner_.closeTag(tag);
    }

    void parseBody(Block& body, const std::string& closer, int openedOn) {
        close(parseUntilClosingWord(body), closer, openedOn);
    }

    // An empty `found` means the end of the file. The tag is closed last, once its word is known
    // to be right.
    void close(const std::string& found, const std::string& closer, int openedOn) {
        if (found != closer) {
            scanner_.fail("expected \"" + closer + "\" for line " + std::to_string(openedOn) + ", not " +
                          (found.empty() ? "the end of the file" : "\"" + found + "\""));
        }
        scanner_.closeTag(Tag::Statement);
    }

    void parseIf(Statement& statement) {
        parseValueTag(statement, Kind::If);
        const std::string stop = parseUntilClosingWord(statement.body);
        if (stop == "elif") {
            // An "elif" becomes an If alone in the `otherwise` of the one before: if a, elif b,
            // else gives If a, whose `otherwise` holds If b, whose `otherwise` holds the last
            // block. The innermost call takes the single "endif" for the whole chain.
            parseIf(statement.otherwise.emplace_back(Statement{.line = scanner_.line()}));
        } else if (stop == "else") {
            scanner_.closeTag(Tag::Statement);
            parseBody(statement.otherwise, "endif", statement.line);
        } else {
            close(stop, "endif", statement.line);
        }
    }

    void parseNames(Statement& statement) {
        const bool bracketed = scanner_.accept("(");
        do statement.names.push_back(scanner_.readName());
        while (scanner_.accept(","));
        if (bracketed) scanner_.expect(")");
    }

    void parseFor(Statement& statement) {
        parseNames(statement);
        scanner_.expect("in");
        parseValueTag(statement, Kind::For);
        parseBody(statement.body, "endfor", statement.line);
        statement.readsLoop = readsLoop(statement.body);
    }

    void parseSet(Statement& statement) {
        parseNames(statement);
        // Without a "=" the value comes from the body up to "endset".
        if (scanner_.accept("=")) return parseValueTag(statement, Kind::Set);
        statement.kind = Kind::Capture;
        scanner_.closeTag(Tag::Statement);
        parseBody(statement.body, "endset", statement.line);
    }

    void parseMacro(Statement& statement) {
        if (insideMacro_) scanner_.fail("a macro cannot be defined inside another");
        statement.kind = Kind::Define;
        statement.names = {scanner_.readName()};
        scanner_.expect("(");
        while (scanner_.atName()) {
            const Symbol name = scanner_.readName();
            const bool optional = scanner_.accept("=");
            // `size` is required and gets an empty fallback; `size=2` is optional and falls back
            // to 2. A comma may stand before the closing bracket, as the loop then finds no
            // further name.
            statement.parameters.push_back({name, !optional, optional ? parseExpression(scanner_) : Expression()});
            if (!scanner_.accept(",")) break;
        }
        scanner_.expect(")");
        scanner_.closeTag(Tag::Statement);
        // A plain flag is enough because macros do not nest. A failure throws and discards the
        // parser, so the flag needs no reset then.
        insideMacro_ = true;
        parseBody(statement.body, "endmacro", statement.line);
        insideMacro_ = false;
    }

    void parseCall(Statement& statement) {
        parseValueTag(statement, Kind::CallWithBody);
        if (statement.value.kind != Expression::Kind::Call) scanner_.fail("\"call\" needs a call of a macro");
        parseBody(statement.body, "endcall", statement.line);
    }

    void parseReturn(Statement& statement) {
        // A return in an if or a loop within the macro passes as well, since the flag holds for
        // the whole body.
        if (!insideMacro_) scanner_.fail("\"return\" stands outside a macro");
        parseValueTag(statement, Kind::Return);
    }

    void parseImport(Statement& statement) {
        statement.kind = Kind::Import;
        // Just the path is kept here; Templates::loadImports finds it in the finished block and
        // loads the file.
        statement.text = scanner_.readQuoted();
        scanner_.closeTag(Tag::Statement);
    }

    Scanner scanner_;
    bool insideMacro_ = false;
};

}  // namespace

Block parseTemplate(std::string_view source, const std::string& file) {
    return Parser(source, file).parseFile();
}

}  // namespace bake

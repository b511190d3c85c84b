#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/template/Scope.h"

namespace bake {

/// Runs the statements of one expansion. A failure is thrown as a SourceError that names the statement and the
/// calls that led to it.
class Interpreter {
public:
    explicit Interpreter(std::string idPrefix = "id") : idPrefix_(std::move(idPrefix)) {}

    /// Runs the scope's file. `sourceLines` gets, for each line of the result, the line that began it.
    std::string runFile(Scope& scope, std::vector<int>* sourceLines = nullptr);

    /// Runs a macro whose arguments stand in `scope`. Gives what it returns, or else its text, trimmed.
    Value runMacro(const Macro& macro, Scope& scope);

private:
    /// Where statements write, and what `return` leaves behind.
    struct Output {
        std::string text;
        std::optional<Value> returned;
        std::vector<int>* sourceLines = nullptr;
    };

    // Statements
    void run(const Block& block, Scope& scope, Output& output);
    void execute(const Statement& statement, Scope& scope, Output& output);
    void runLoop(const Statement& loop, Scope& scope, Output& output);
    Value capture(const Block& block, Scope& scope);

    // Expressions
    Value evaluate(const Expression& expression, Scope& scope);
    List evaluateAll(const std::vector<Expression>& expressions, Scope& scope);
    Value makeRecord(const Expression& expression, Scope& scope);
    std::optional<Value> lookUp(const Expression& expression, Scope& scope);

    // Calls
    Value call(const Expression& call, Scope& scope, const CallBody* body = nullptr);
    Value callMacro(Macro macro, const Expression& call, size_t firstArgument, Scope& scope, const CallBody* body);
    Value callDefault(const Expression& call, Scope& scope);
    Value callInvoke(const Expression& call, Scope& scope, const CallBody* body);

    std::string idPrefix_;
    int idCount_ = 0;
    int depth_ = 0;
};

}  // namespace bake

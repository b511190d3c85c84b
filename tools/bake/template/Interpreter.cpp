/*
 * Walks the statements of a parsed template, appending text to an Output and evaluating
 * expressions against a chain of scopes. `run` takes a block statement by statement and gives
 * failures their place, `execute` carries out one statement and `evaluate` works out one
 * expression. A macro call leads from there through `callMacro`, `runMacro` and `capture` back to
 * `run`, with a new scope and a new Output. A `return` fills in the Output's `returned`, which
 * ends the blocks and loops that share this Output. The id counter and the call depth belong to
 * the interpreter and carry on across the calls made on it.
 */
#include "bake/template/Interpreter.h"

#include <algorithm>

#include "bake/core/Error.h"
#include "bake/core/Text.h"
#include "bake/template/Operators.h"
#include "bake/template/Templates.h"

namespace bake {
namespace {

// Counts macros that are running inside one another. Endless recursion thus ends as an ordinary
// template error instead of exhausting the native stack.
constexpr int kDeepestCall = 100;

/// A failure on its way out of a macro, where the calling statement adds its place.
struct MacroError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A single name takes the value whole, even if it is a list; several names take a list apart. The
// length is compared before the first name is set, so a mismatch assigns nothing.
void assign(const std::vector<Symbol>& names, const Value& value, Scope& scope) {
    if (names.size() == 1) return scope.set(names.front(), value);
    if (value.list().size() != names.size()) {
        throw std::runtime_error("expected a list of " + std::to_string(names.size()) + " values, not of " +
                                 std::to_string(value.list().size()));
    }
    for (size_t index = 0; index < names.size(); ++index) scope.set(names[index], value.list()[index]);
}

// For the second of three items `index0` is 1, `index` is 2, and `first` and `last` are both
// false.
Record loopState(int index, int count) {
    return {{"index0", index},
            {"index", index + 1},
            {"first", index == 0},
            {"last", index + 1 == count},
            {"length", count}};
}

/// Notes the source of each line that the statement began, having written the text from `start` on.
void noteSourceLines(const Statement& statement, const std::string& text, size_t start, std::vector<int>& lines) {
    int line = statement.line;
    for (size_t at = start; at < text.size(); ++at) {
        // A line counts as begun once it has a character, so a newline at the very end of the text
        // begins nothing until a later statement writes more.
        if (at == 0 || text[at - 1] == '\n') lines.push_back(line);
        line += statement.kind == Statement::Kind::Text && text[at] == '\n';
    }
}

Symbol parameterFor(const Expression& argument, size_t place, const Statement& definition) {
    const auto& parameters = definition.parameters;
    const std::string& macroName = *definition.names.front();
    if (!argument.keyword) {
        // The place counts keyword arguments as well: in `m(x=1, 2)` the 2 goes to the second
        // parameter.
        if (place >= parameters.size()) throw std::runtime_error("too many arguments for \"" + macroName + "\"");
        return parameters[place].name;
    }
    if (std::ranges::find(parameters, argument.keyword, &Parameter::name) == parameters.end()) {
        throw std::runtime_error("\"" + macroName + "\" has no parameter \"" + *argument.keyword + "\"");
    }
    return argument.keyword;
}

/// A variable may share its name with a macro of the file without hiding it from calls.
const Macro* findMacro(Symbol name, const Scope& innermost) {
    for (const Scope* scope = &innermost; scope; scope = scope->parent) {
        const Value* value = scope->findOwn(name);
        // The result points into the scope that holds the variable, so it is good only as long as
        // that variable stays.
        if (value && value->isMacro()) return &value->macro();
    }
    return nullptr;
}

}  // namespace

std::string Interpreter::runFile(Scope& scope, std::vector<int>* sourceLines) {
    Output output{.sourceLines = sourceLines};
    // A `return` at the top level ends the file early; its value is dropped and the text written
    // so far is kept.
    run(scope.source->statements, scope, output);
    return std::move(output.text);
}

Value Interpreter::runMacro(const Macro& macro, Scope& scope) {
    if (depth_ == kDeepestCall) throw std::runtime_error("macros call each other without end");
    // The body runs as part of the file that defines it: its failures name that file, and names it
    // does not set itself are looked up where the macro was defined, not where it is called.
    scope.source = macro.home->source;
    scope.parent = macro.home;
    for (const Parameter& parameter : macro.definition->parameters) {
        if (scope.findOwn(parameter.name)) continue;
        if (parameter.required) {
            throw std::runtime_error("\"" + *macro.definition->names.front() + "\" needs \"" + *parameter.name + "\"");
        }
        // Defaults are evaluated in order within the macro's own scope, so one may use an earlier
        // parameter: with `b=a * 2` and a = 3, b is 6.
        scope.set(parameter.name, evaluate(parameter.fallback, scope));
    }
    ++depth_;
    Value result = capture(macro.definition->body, scope);
    --depth_;
    return result;
}

Value Interpreter::capture(const Block& block, Scope& scope) {
    // Has no `sourceLines`, because this text is not yet part of the file's result. The top-level
    // statement that writes it notes the lines.
    Output output;
    run(block, scope, output);
    // A returned value wins over text, so whatever was written before the `return` is lost.
    return output.returned ? std::move(*output.returned) : std::string(trimmed(output.text));
}

void Interpreter::run(const Block& block, Scope& scope, Output& output) {
    for (const Statement& statement : block) {
        // A lambda, so that the place is put into words only when something fails.
        const auto place = [&] { return placeOf(scope.source->path, statement.line); };
        try {
            execute(statement, scope, output);
        } catch (const SourceError&) {
            // A nested statement, say in the body of an `if`, has already given the place.
            throw;
        } catch (const MacroError& error) {
            // MacroError is a runtime_error, so this handler has to come before the general one.
            // Each macro call on the way out adds one such "called from".
            throw SourceError(error, "called from " + place());
        } catch (const std::runtime_error& error) {
            throw SourceError(place(), error.what());
        }
        // Leaves the rest of the block; the enclosing `run` sees the same Output and stops as
        // well.
        if (output.returned) return;
    }
}

void Interpreter::execute(const Statement& statement, Scope& scope, Output& output) {
    using Kind = Statement::Kind;
    const size_t start = output.text.size();
    switch (statement.kind) {
        case Kind::Text: output.text += statement.text; break;
        case Kind::Write: evaluate(statement.value, scope).writeTo(output.text); break;
        case Kind::CallWithBody: {
            // The body keeps the scope it was written in, so it sees the variables of the calling
            // place and not those of the macro.
            const CallBody body{&statement.body, &scope};
            call(statement.value, scope, &body).writeTo(output.text);
            break;
        }
        case Kind::If:
            // Returns at once, since the statements inside have noted their lines in the same
            // Output; going on to the end would note them twice.
            return run(evaluate(statement.value, scope).isTrue() ? statement.body : statement.otherwise, scope, output);
        case Kind::For: return runLoop(statement, scope, output);
        case Kind::Set: return assign(statement.names, evaluate(statement.value, scope), scope);
        case Kind::Capture: return assign(statement.names, capture(statement.body, scope), scope);
        // The macro holds pointers to its statement and its scope, and both must outlive every
        // call of it.
        case Kind::Define: return scope.set(statement.names.front(), Macro{&statement, &scope});
        case Kind::Return: output.returned = evaluate(statement.value, scope); return;
        case Kind::Import:
            // The names are set in this scope, but an imported macro keeps its home and so still
            // sees the variables of its own file.
            for (const auto& [name, value] : scope.source->imports.at(statement.text)->exports().variables) {
                scope.set(name, value);
            }
            return;
    }
    if (output.sourceLines) noteSourceLines(statement, output.text, start, *output.sourceLines);
}

// The loop's own variables end with it; whatever its body sets lives on.
void Interpreter::runLoop(const Statement& loop, Scope& scope, Output& output) {
    static const Symbol kLoop = intern("loop");
    // Held for the whole loop: a body that reassigns the variable it loops over changes neither
    // the count nor the items.
    const Value sequence = asSequence(evaluate(loop.value, scope));
    std::vector<Symbol> names = loop.names;
    if (loop.readsLoop) names.push_back(kLoop);
    // The loop runs in the surrounding scope, so earlier values of its names are put aside. If x
    // is 5 before `for x in [1, 2]`, it is 5 again afterwards; if it was not set, it is unset
    // again.
    Scope hidden;
    for (const Symbol name : names) {
        if (const Value* value = scope.findOwn(name)) hidden.set(name, *value);
    }

    const int count = static_cast<int>(sequence.list().size());
    for (int index = 0; index < count && !output.returned; ++index) {
        assign(loop.names, sequence.list()[index], scope);
        // Set anew on each pass. An inner loop that uses the same name puts this value back when
        // it ends.
        if (loop.readsLoop) scope.set(kLoop, loopState(index, count));
        run(loop.body, scope, output);
    }

    for (const Symbol name : names) scope.unset(name);
    for (auto& [name, value] : hidden.variables) scope.set(name, std::move(value));
}

Value Interpreter::evaluate(const Expression& expression, Scope& scope) {
    using Kind = Expression::Kind;
    // Evaluates an operand only when asked, which lets `and`, `or` and a choice skip the ones they
    // don't need.
    const auto operand = [&](size_t place) { return evaluate(expression.operands[place], scope); };
    switch (expression.kind) {
        case Kind::Constant: return expression.constant;
        case Kind::Variable:
            if (const Value* value = scope.find(expression.name)) return *value;
            throw std::runtime_error("\"" + *expression.name + "\" is not set");
        case Kind::Index:
            if (auto item = itemOf(operand(0), operand(1))) return std::move(*item);
            throw std::runtime_error("there is no item \"" + operand(1).toString() + "\"");
        case Kind::MakeList: return evaluateAll(expression.operands, scope);
        case Kind::MakeRecord: return makeRecord(expression, scope);
        case Kind::Binary: {
            // The left side is evaluated in a statement of its own because C++ leaves the order of
            // function arguments open; `uid() ~ uid()` thus counts from left to right.
            const Value left = operand(0);
            return expression.apply(left, operand(1));
        }
        case Kind::Not: return !operand(0).isTrue();
        case Kind::And:
        case Kind::Or: {
            Value left = operand(0);
            // Gives one of the operands, not a truth value: `a or b` is `a` itself when that is
            // true, and otherwise `b`. `and` does the reverse.
            return left.isTrue() == (expression.kind == Kind::Or) ? std::move(left) : operand(1);
        }
        case Kind::Choice: return operand(operand(0).isTrue() ? 1 : 2);
        case Kind::Call: return call(expression, scope);
    }
    return {};
}

List Interpreter::evaluateAll(const std::vector<Expression>& expressions, Scope& scope) {
    List values;
    values.reserve(expressions.size());
    for (const Expression& expression : expressions) values.push_back(evaluate(expression, scope));
    return values;
}

Value Interpreter::makeRecord(const Expression& expression, Scope& scope) {
    List parts = evaluateAll(expression.operands, scope);
    Record record;
    // The operands alternate between key and value, hence the step of two. Keys are turned into
    // text, so `{1: "x"}` has the key "1".
    for (size_t at = 0; at < parts.size(); at += 2) record.emplace_back(parts[at].toString(), std::move(parts[at + 1]));
    return record;
}

/// A variable, given bare or as a text, or an item; nothing when it is absent.
std::optional<Value> Interpreter::lookUp(const Expression& expression, Scope& scope) {
    if (expression.kind == Expression::Kind::Index) {
        // Only the last step may be absent: `default(a.b.c, 0)` gives 0 when `c` is missing but
        // still fails when `b` is.
        return itemOf(evaluate(expression.operands[0], scope), evaluate(expression.operands[1], scope));
    }
    const bool bare = expression.kind == Expression::Kind::Variable;
    // A bare variable must not be evaluated here, as that would throw if it is not set. Any other
    // expression has to give the name as a text.
    const Value* value = scope.find(bare ? expression.name : intern(evaluate(expression, scope).text()));
    return value ? std::optional(*value) : std::nullopt;
}

Value Interpreter::call(const Expression& call, Scope& scope, const CallBody* body) {
    // Macros come first, so a template can define one that replaces a builtin function of the same
    // name.
    if (const Macro* macro = findMacro(call.name, scope)) return callMacro(*macro, call, 0, scope, body);
    if (call.builtin) return call.builtin(evaluateAll(call.operands, scope));
    const std::string& name = *call.name;
    if (name == "uid") return idPrefix_ + std::to_string(++idCount_);
    // Each use runs the body again, in the scope it came from. A call without a body is no error.
    if (name == "caller") return scope.body ? capture(*scope.body->block, *scope.body->scope) : "";
    if (name == "default") return callDefault(call, scope);
    if (name == "invoke") return callInvoke(call, scope, body);
    throw std::runtime_error("there is no macro or function \"" + name + "\"");
}

// The macro is taken by value because evaluating the arguments may run code that replaces the
// variable it was found in.
Value Interpreter::callMacro(Macro macro, const Expression& call, size_t firstArgument, Scope& scope,
                             const CallBody* body) {
    Scope inner{.calledFrom = &scope, .body = body};
    inner.variables.reserve(macro.definition->parameters.size());
    for (size_t place = firstArgument; place < call.operands.size(); ++place) {
        const Expression& argument = call.operands[place];
        // Arguments are evaluated in the caller's scope, so `m(x=x)` passes the caller's `x`. For
        // `invoke("m", 7)` the first argument is 1, which puts the 7 at place 0.
        inner.set(parameterFor(argument, place - firstArgument, *macro.definition), evaluate(argument, scope));
    }
    try {
        return runMacro(macro, inner);
    } catch (const SourceError& error) {
        // Marks the failure as coming from inside the macro. A missing argument or too deep a call
        // stays a plain runtime_error and is reported at the calling statement itself.
        throw MacroError(error.what());
    }
}

Value Interpreter::callDefault(const Expression& call, Scope& scope) {
    if (call.operands.size() != 2) throw std::runtime_error("\"default\" takes a name and a value");
    auto value = lookUp(call.operands[0], scope);
    // The second operand is evaluated only when the first is absent.
    return value ? std::move(*value) : evaluate(call.operands[1], scope);
}

// The name is also looked for among the callers, so that a library can invoke a macro of the file that uses it.
Value Interpreter::callInvoke(const Expression& call, Scope& scope, const CallBody* body) {
    if (call.operands.empty()) throw std::runtime_error("\"invoke\" needs the name of a macro");
    const Value target = evaluate(call.operands.front(), scope);
    if (target.isMacro()) return callMacro(target.macro(), call, 1, scope, body);
    const Symbol name = intern(target.text());
    for (const Scope* caller = &scope; caller; caller = caller->calledFrom) {
        // Each caller is searched together with its enclosing scopes, the nearest caller first.
        if (const Macro* macro = findMacro(name, *caller)) return callMacro(*macro, call, 1, scope, body);
    }
    throw std::runtime_error("there is no macro \"" + *name + "\"");
}

}  // namespace bake

/*
 * Defines what the template operators do with values, together with the rules for taking items out
 * of a value and for looping over it. The parser goes through the table for signs and precedence
 * and stores the function it finds in the expression, which the interpreter later calls without
 * knowing the operator. Mostly the type of one operand picks the meaning, and the other is then
 * read as the same type. Operands are never changed; results are new values.
 */
#include "bake/template/Operators.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bake {
namespace {

using Operand = const Value&;

List joined(List first, const List& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Record merged(Record fields, const Record& overrides) {
    // Overridden fields are taken out and the new ones put at the end, so {a: 1, b: 2} + {a: 3}
    // gives {b: 2, a: 3}.
    std::erase_if(fields, [&](const auto& field) { return findField(overrides, field.first); });
    fields.insert(fields.end(), overrides.begin(), overrides.end());
    return fields;
}

// The left operand decides. Unlike `~`, this does not turn the operands into text first.
Value add(Operand left, Operand right) {
    if (left.isText()) return left.text() + right.text();
    if (left.isList()) return joined(left.list(), right.list());
    if (left.isRecord()) return merged(left.record(), right.record());
    return left.number() + right.number();
}

double quotient(Operand left, Operand right) {
    // `/`, `//` and `%` all come through here, so this one check covers the three.
    if (right.number() == 0) throw std::runtime_error("division by zero");
    return left.number() / right.number();
}

/// Takes the sign of the divisor, so that an index wraps around in both directions.
Value modulo(Operand left, Operand right) {
    // For -1 % 3 the quotient is rounded down to -1, and -1 + 3 gives 2.
    return left.number() - std::floor(quotient(left, right)) * right.number();
}

bool less(Operand left, Operand right) {
    // Texts compare byte by byte, so "10" comes before "9".
    return left.isText() ? left.text() < right.text() : left.number() < right.number();
}

// The order matters within a level, as the parser takes the first sign that fits: `<=` must stay
// ahead of `<`, and `//` ahead of `/`. The ordering comparisons are all built from `less`, with
// operands swapped or the result negated.
constexpr Operator kOperators[] = {
    {"==", Precedence::Comparison, [](Operand a, Operand b) -> Value { return a == b; }},
    {"!=", Precedence::Comparison, [](Operand a, Operand b) -> Value { return a != b; }},
    {"<=", Precedence::Comparison, [](Operand a, Operand b) -> Value { return !less(b, a); }},
    {">=", Precedence::Comparison, [](Operand a, Operand b) -> Value { return !less(a, b); }},
    {"<", Precedence::Comparison, [](Operand a, Operand b) -> Value { return less(a, b); }},
    {">", Precedence::Comparison, [](Operand a, Operand b) -> Value { return less(b, a); }},
    {"in", Precedence::Comparison, isIn},
    {"~", Precedence::Join, [](Operand a, Operand b) -> Value { return a.toString() + b.toString(); }},
    {"+", Precedence::Sum, add},
    {"-", Precedence::Sum, subtract},
    {"*", Precedence::Product, [](Operand a, Operand b) -> Value { return a.number() * b.number(); }},
    {"//", Precedence::Product, [](Operand a, Operand b) -> Value { return std::floor(quotient(a, b)); }},
    {"/", Precedence::Product, [](Operand a, Operand b) -> Value { return quotient(a, b); }},
    {"%", Precedence::Product, modulo},
    {"**", Precedence::Power, [](Operand a, Operand b) -> Value { return std::pow(a.number(), b.number()); }},
};

}  // namespace

std::span<const Operator> binaryOperators() {
    return kOperators;
}

Value subtract(Operand left, Operand right) {
    return left.number() - right.number();
}

// Looks for a part of a text, a key of a record or an equal item of a list. A key is compared as
// text, so `1 in {"1": 0}` holds.
Value isIn(Operand item, Operand container) {
    if (container.isText()) return container.text().find(item.text()) != std::string::npos;
    if (container.isRecord()) return findField(container.record(), item.toString()) != nullptr;
    return std::ranges::find(container.list(), item) != container.list().end();
}

// An absent item gives nothing instead of an error, which lets `default` fall back while plain
// indexing throws.
std::optional<Value> itemOf(Operand container, Operand key) {
    if (container.isRecord()) {
        const Value* field = findField(container.record(), key.toString());
        return field ? std::optional(*field) : std::nullopt;
    }
    const Value sequence = asSequence(container);
    const auto size = std::ssize(sequence.list());
    // A negative key counts from the end: with three items, -1 becomes 2, while -4 becomes -1 and
    // finds nothing.
    const auto place = key.integer() + (key.integer() < 0 ? size : 0);
    return place >= 0 && place < size ? std::optional(sequence.list()[place]) : std::nullopt;
}

Value asSequence(Operand container) {
    List items;
    if (container.isText()) {
        // Gives one item for each byte, so a letter that takes several bytes in UTF-8 becomes
        // several items.
        for (const char letter : container.text()) items.emplace_back(std::string(1, letter));
    } else if (container.isRecord()) {
        // Each field becomes a list of two, which a loop with two names takes apart into key and
        // value.
        for (const auto& [key, value] : container.record()) items.emplace_back(List{key, value});
    } else {
        return container;
    }
    return items;
}

}  // namespace bake

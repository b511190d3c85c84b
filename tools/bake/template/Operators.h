#pragma once

#include <optional>
#include <span>

#include "bake/template/Syntax.h"

namespace bake {

/// Loosest first.
enum class Precedence { Comparison, Join, Sum, Product, Power };

struct Operator {
    std::string_view sign;
    Precedence precedence;
    BinaryOperator apply;
};

/// Within one precedence, a sign comes before any shorter sign that it begins with.
std::span<const Operator> binaryOperators();

Value subtract(const Value& left, const Value& right);
Value isIn(const Value& item, const Value& container);

/// A field of a record, or an item of a list or a letter of a text, where negative places count from the end.
std::optional<Value> itemOf(const Value& container, const Value& key);

/// What a loop runs over: the items of a list, the letters of a text, or the key and value pairs of a record.
Value asSequence(const Value& container);

}  // namespace bake

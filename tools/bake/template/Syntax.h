#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/template/Value.h"

namespace bake {

/// A name, stored once, so that names compare as pointers.
using Symbol = const std::string*;

Symbol intern(std::string_view name);

using BinaryOperator = Value (*)(const Value&, const Value&);
using Builtin = Value (*)(const List&);

struct Expression {
    enum class Kind {
        Constant,
        Variable,
        MakeList,
        MakeRecord,  ///< operands: keys and values in turn
        Index,       ///< operands: container, key
        Binary,
        Not,
        And,
        Or,
        Choice,  ///< operands: test, value when true, value when false
        Call,    ///< operands: the arguments
    };

    Kind kind = Kind::Constant;
    std::vector<Expression> operands;
    Value constant;
    /// The variable, or what is called.
    Symbol name = nullptr;
    /// For an argument passed by name.
    Symbol keyword = nullptr;
    BinaryOperator apply = nullptr;
    /// What a call means when no macro has its name.
    Builtin builtin = nullptr;
};

struct Statement;
using Block = std::vector<Statement>;

struct Parameter {
    Symbol name;
    bool required;
    Expression fallback;
};

struct Statement {
    enum class Kind { Text, Write, If, For, Set, Capture, Define, CallWithBody, Return, Import };

    Kind kind = Kind::Text;
    int line = 0;
    /// The literal text, or the path to import.
    std::string text;
    Expression value;
    /// The variables that are set, or the macro that is defined.
    std::vector<Symbol> names;
    std::vector<Parameter> parameters;
    Block body;
    Block otherwise;
    /// Whether the body of a loop reads `loop`, which is costly to keep up.
    bool readsLoop = false;
};

/// Parses a template. Throws a SourceError that names `file`.
Block parseTemplate(std::string_view source, const std::string& file);

}  // namespace bake

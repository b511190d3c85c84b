#pragma once

#include <vector>

#include "bake/template/Syntax.h"

namespace bake {

struct Template;

/// The body of a `call` statement, with the variables that it sees.
struct CallBody {
    const Block* block;
    Scope* scope;
};

/// The variables of one file or of one call of a macro.
struct Scope {
    /// The file whose statements run in this scope.
    const Template* source = nullptr;
    /// For a macro, the scope of its file.
    const Scope* parent = nullptr;
    /// For a macro, the scope that called it.
    const Scope* calledFrom = nullptr;
    const CallBody* body = nullptr;
    std::vector<std::pair<Symbol, Value>> variables;

    const Value* findOwn(Symbol name) const {
        for (const auto& [known, value] : variables) {
            if (known == name) return &value;
        }
        return nullptr;
    }

    const Value* find(Symbol name) const {
        const Value* own = findOwn(name);
        return own || !parent ? own : parent->find(name);
    }

    void set(Symbol name, Value value) {
        for (auto& [known, held] : variables) {
            if (known != name) continue;
            held = std::move(value);
            return;
        }
        variables.emplace_back(name, std::move(value));
    }

    void unset(Symbol name) {
        std::erase_if(variables, [name](const auto& variable) { return variable.first == name; });
    }
};

}  // namespace bake

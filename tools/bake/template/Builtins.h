#pragma once

#include "bake/template/Syntax.h"

namespace bake {

/// The function of this name whose result depends on its arguments alone, or null.
Builtin findBuiltin(std::string_view name);

}  // namespace bake

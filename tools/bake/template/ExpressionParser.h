#pragma once

#include "bake/template/Scanner.h"

namespace bake {

/// Parses one expression inside a tag, as far as it reaches.
Expression parseExpression(Scanner& scanner);

}  // namespace bake

#pragma once

#include "tools/pack/expression.h"

namespace vq::pack {

/// Carries out `let`, `for`, `if` and `else` and replaces every `$`. What is under a key `templates` is left as
/// written. A faulty entry is reported and left out.
Yaml expand(const Yaml& source, const Variables& variables, Problems& problems);

/// Defines the entries of a map in turn, so that each may use those before it.
void define(const Yaml& definitions, Variables& variables, Problems& problems);

}  // namespace vq::pack

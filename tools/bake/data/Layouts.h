#pragma once

#include "script/Scope.h"

namespace vork::bake {

/// Turns a layout's source, with its components, repeats and expressions, into the plain widget tree that the
/// engine reads.
Value expandLayout(const Value& source, const Table& sharedComponents, const Scope& globals);

} // namespace vork::bake

#pragma once

#include "script/Scope.h"

namespace vork::bake {

/// The scope that every source starts from: the built-in functions and the colours of the palette.
/// A palette entry may be computed from those before it.
Scope makeGlobalScope(const Table& palette = {});

} // namespace vork::bake

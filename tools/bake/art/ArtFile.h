#pragma once

#include "art/Drawing.h"
#include "base/Sources.h"
#include "script/Scope.h"

namespace vork::bake {

struct Art {
    std::vector<Picture> pictures;
    std::vector<Rig> rigs;
};

/// Runs an SVG template and returns what its `picture` and `rig` blocks declare.
Art readArtFile(const std::string& file, const Sources& sources, const Scope& globals);

} // namespace vork::bake

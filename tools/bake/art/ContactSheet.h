#pragma once

#include "art/ArtFile.h"

namespace vork::bake {

struct SheetOptions {
    std::vector<std::string> patterns; ///< wildcards for names and source paths; none means everything
    double zoom = 1;                   ///< pixels to a design unit
    bool grey = false;
    std::string backdrop = "#56657a";
};

/// A PNG of the matching pictures and assembled rigs, each over its name.
std::string drawContactSheet(const Art& art, const SheetOptions& options);

} // namespace vork::bake

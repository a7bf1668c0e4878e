#pragma once

#include "base/Files.h"

#include <map>

namespace vork::bake {

/// The text of every source, by its path from the root of the source tree.
using Sources = std::map<std::string, std::string>;

inline Sources readSources(const fs::path& folder) {
    Sources sources;
    for (const std::string& path : listFiles(folder))
        sources[path] = readFile(folder / path);
    return sources;
}

} // namespace vork::bake

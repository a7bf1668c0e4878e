#pragma once

#include "base/Sources.h"

namespace vork::bake {

struct BakeOptions {
    fs::path output;
    fs::path cache;      ///< shares slow results between output folders; may be empty
    std::string version; ///< stands for the baker itself: results of another version are not reused
};

struct BakeReport {
    int made = 0;    ///< jobs that were run
    int fetched = 0; ///< jobs whose results came from the cache
    int removed = 0; ///< files that no source asks for any more
    std::vector<std::string> errors;
};

/// Brings the output folder up to date with the sources, doing only the jobs whose recipes have changed.
BakeReport bake(const Sources& sources, const BakeOptions& options);

} // namespace vork::bake

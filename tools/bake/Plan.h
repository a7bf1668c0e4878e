#pragma once

#include "art/ArtFile.h"
#include "base/Job.h"

namespace vork::bake {

/// Everything that a source tree asks for. Planning reads and expands the sources; the slow work is left to the jobs.
struct Plan {
    std::vector<Job> jobs;
    Art art;
    std::vector<std::string> errors; ///< each begins with its file; the other sources are still planned
};

Plan makePlan(const Sources& sources);

} // namespace vork::bake

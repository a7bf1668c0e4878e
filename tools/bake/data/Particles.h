#pragma once

#include "base/Job.h"
#include "script/Scope.h"

namespace vork::bake {

/// One job for each entry of a particle file.
std::vector<Job> particleJobs(const std::string& source, const Table& entries, const Scope& globals);

} // namespace vork::bake

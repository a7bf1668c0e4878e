#pragma once

#include "base/Job.h"
#include "base/Sources.h"
#include "script/Scope.h"

namespace vork::bake {

/// One job for each sound of the score.
std::vector<Job> soundJobs(const std::string& file, const Sources& sources, const Scope& globals,
                           const std::string& soundFont);

} // namespace vork::bake

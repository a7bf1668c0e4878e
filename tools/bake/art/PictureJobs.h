#pragma once

#include "art/Drawing.h"
#include "base/Job.h"

namespace vork::bake {

/// The jobs for picture files, for the frame lists at `listPaths` (also the empty ones) and for their pages.
/// A page holds frames of one source only, since those tend to be drawn together.
std::vector<Job> pictureJobs(const std::vector<Picture>& pictures, const std::vector<std::string>& listPaths);

} // namespace vork::bake

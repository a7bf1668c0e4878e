#pragma once

#include "art/Drawing.h"
#include "base/Job.h"

namespace vork::bake {

/// The job for an armature's three files: the rig, the frame list of its trimmed parts, and that list's one page.
Job rigJob(const Rig& rig);

} // namespace vork::bake

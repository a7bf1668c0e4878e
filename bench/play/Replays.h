#pragma once

#include "drive/Harness.h"

namespace vork::bench {

/// Plays one level to its end again and again, drawing its first and last frames, and reports whether nodes or
/// memory are left behind.
void measureReplays(drive::Harness& game, int level, int plays);

} // namespace vork::bench

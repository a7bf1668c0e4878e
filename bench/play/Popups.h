#pragma once

#include "drive/Harness.h"

namespace vork::bench {

/// Opens every popup that the router knows, first on the hall and then on a running level, and reports how long each
/// took to its first drawn frame. The game is left on the hall.
void measurePopups(drive::Harness& game, int level);

/// Reports how long the skill dialog's start button takes to the level's first drawn frame.
void measureLevelStart(drive::Harness& game, int level);

} // namespace vork::bench

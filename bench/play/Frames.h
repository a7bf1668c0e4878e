#pragma once

#include "drive/Harness.h"

#include <vector>

namespace vork::bench {

/// Plays each level to its end by touches, once drawing every frame at 480 x 800 in SDL's software renderer and once
/// without drawing, and reports the frame times and the memory held while a level runs.
void measureFrames(drive::Harness& game, const std::vector<int>& levels);

} // namespace vork::bench

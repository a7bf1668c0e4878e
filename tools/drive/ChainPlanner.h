#pragma once

#include "drive/Position.h"

namespace vork::drive {

/// The chain that does most for the level's goals, counting the best one that it leaves for the next move. It knows
/// nothing of the refill to come. Empty when there is no chain.
Cells planChain(const Position& position);

} // namespace vork::drive

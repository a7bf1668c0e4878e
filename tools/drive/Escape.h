#pragma once

#include "drive/Harness.h"

namespace vork::drive {

/// Shows that the player is not trapped: from wherever the game is, it finds its way by touches to the bare hall, and
/// from there into a level whose board takes touches. Throws, saying what is on the screen, when it cannot.
void escape(Harness& game);

} // namespace vork::drive

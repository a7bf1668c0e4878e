#pragma once

#include "drive/Harness.h"

/// Getting into a level without the hall, and playing it.
namespace vork::drive {

/// Marks every board tutorial and prop tip as seen, for the levels that are started from now on.
void skipTutorials(Harness& game);

/// Starts a level straight away, from wherever the game is, with the skills last chosen. It costs no energy and
/// needs no progress, but the props of earlier levels are unlocked, as they would be. The goal banner or the tutorial
/// is then just opening.
void startLevel(Harness& game, int level);

/// Steps until the board takes touches, and taps the goal banner away. Throws when that moment does not come.
void waitForTurn(Harness& game);

enum class LevelOutcome { Won, OutOfSteps, NoChains, Stuck };

/// Plays the running level by touches until its outcome shows. It follows tutorials and uses no props but theirs.
LevelOutcome autoplay(Harness& game);
/// One move of that: a chain, or one step of a tutorial. False when the level gave it nothing to do.
bool playMove(Harness& game);

} // namespace vork::drive

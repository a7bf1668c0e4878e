#pragma once

#include "lottery/LotteryAward.h"

namespace vork {

/// Whether the end of that level pays out diamonds, energy or a kind of rose. What is picked up earlier is not kept.
bool isPaidOut(LotteryAwardType kind, int level);

/// How much of it the level just played has brought: what was picked up, or a winner's one point of energy.
int spoilsOf(LotteryAwardType kind);

/// Adds it to the player's balance, without saving.
void credit(LotteryAwardType kind, int amount);

} // namespace vork

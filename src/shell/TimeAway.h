#pragma once

#include <optional>

namespace vork {

/// Stores the moment of leaving and the energy countdown in the player's values, and saves them.
void saveOnLeaving();
/// Stores the moment of returning, and has the next tick catch the countdowns up.
void noteReturn();

/// Since the stored moment of leaving. Nothing when either time is unknown or the clock has been set back.
std::optional<int> secondsAway();

} // namespace vork

#pragma once

#include "base/Sources.h"

#include <string>
#include <vector>

namespace vork::bake {

/// Holds the boards of an asset tree against the game's level table and against each other: the refill must reach
/// every playing cell, the board must be able to supply its level's goals, its title must be the level's name, and
/// no two may be alike. Answers one message for each board that fails, beginning with its file.
std::vector<std::string> checkBoards(const Sources& sources);

} // namespace vork::bake

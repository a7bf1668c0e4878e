#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace vork {

class TileMap;

// The look of the board in the land that a level lies in. Levels beyond the last land borrow the forest's.

std::string getGrassByPass(int level);
/// Takes the place of the map's layer "bg", and goes on for one row above the top.
Ref<Node> makeChequer(TileMap& map, int level);
Ref<Node> makeDecoration(int level);

} // namespace vork

#pragma once

#include "art/Drawing.h"
#include "data/Board.h"

namespace vork::bake {

constexpr char kMapFolder[] = "image/map/";

/// The board as TMX.
std::string writeTileMap(const Board& board);

/// The tile set that the maps refer to. Only a map editor shows it: each tile bears its symbol.
Picture tileSetPicture();

} // namespace vork::bake

#pragma once

#include "board/Piece.h"
#include "board/Standing.h"

namespace vork {

AttackLevel attackLevelOf(int chainLength);
float multiplierOf(AttackLevel level);
/// The power of one piece: that of the hero of its colour, or the default where there is none.
float dealPower(SpriteType type, const std::vector<HeroStanding>& heroes);
/// The pieces by colour.
std::vector<ColorHits> hitsOf(const std::vector<Piece>& pieces);

} // namespace vork

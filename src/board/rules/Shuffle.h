#pragma once

#include "board/Piece.h"
#include "board/Walls.h"

#include <optional>

namespace vork {

/// A new order for the pieces in `movable` that holds a chain: the piece from the i-th cell of the answer goes to the
/// i-th cell of `movable`. Nothing when no such order turns up. `inRuns` keeps each colour mostly together.
std::optional<Cells> shuffleUntilChain(const PieceGrid& grid, const Walls& walls, const Cells& movable, bool inRuns);

} // namespace vork

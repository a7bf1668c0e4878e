#pragma once

#include "board/Piece.h"
#include "board/Walls.h"

#include <optional>

namespace vork {

/// Where the piece in `from` goes next: straight down, or else down to the left, or else down to the right. Nothing
/// when it has to stay. `reserved` holds the cells that other pieces are already heading for.
std::optional<Cell> nextFall(const PieceGrid& grid, const Walls& walls, const CellMap<bool>& reserved, Cell from);

/// Whether a drop cell is ready for a new piece.
inline bool takesDrop(const PieceGrid& grid, const Walls& walls, Cell dropCell) {
    return !grid.pieceAt(dropCell) && !walls.top(dropCell);
}

} // namespace vork

#pragma once

#include "board/Piece.h"
#include "board/Walls.h"

#include <optional>

namespace vork {

inline constexpr int kShortestChain = 3;

/// The colours in the order in which they are searched, and in which they strike.
inline constexpr std::array kSearchOrder{SpriteType::Red, SpriteType::Green, SpriteType::Pink, SpriteType::Blue,
                                         SpriteType::Yellow};

/// The cells, in walking order, whose pieces pass the test.
template <class Test>
Cells cellsWhere(const PieceGrid& grid, Test test) {
    Cells cells;
    for (const Cell cell : kAllCells)
        if (const Piece* piece = grid.pieceAt(cell); piece && test(*piece))
            cells.push_back(cell);
    return cells;
}

struct FoundChain {
    /// The piece that the chain was found from.
    Cell pivot;
    /// In drawing order: three pieces, or two of which the second is an area piece that converts a third.
    Cells cells;
};

/// The first chain that a player could really draw among these pieces of one colour.
std::optional<FoundChain> findChainAmong(const PieceGrid& grid, const Walls& walls, const Cells& candidates);
/// The first chain on the board, as a hint; empty when there is none.
Cells findChain(const PieceGrid& grid, const Walls& walls);
/// Whether the piece may follow the cell `last` in a chain of that type: it joins chains, has the chain's colour and
/// stands a step away that no wall closes. Whether it is in the chain already is for the drawing to say.
bool joinsChain(const Walls& walls, Cell last, SpriteType type, const Piece& piece);
/// Whether the pieces in these cells are too few of each colour to make a chain, however they are arranged.
bool isAlertNotMatch(const PieceGrid& grid, const Cells& cells);

} // namespace vork

#pragma once

#include "board/Piece.h"
#include "board/Walls.h"

#include <optional>

namespace vork {

/// A copy of a board that can be rearranged without anything being shown.
class ShadowBoard : public PieceGrid {
public:
    ShadowBoard() = default;
    explicit ShadowBoard(const PieceGrid& board);
    /// The refill planner's copy of a board. A colourless bullet becomes what a new piece of the type that it holds
    /// would be: a piece of the colour that it has borrowed from the last chain, or a block while it holds none.
    static ShadowBoard copyArr(const PieceGrid& board);

    const Piece* pieceAt(Cell cell) const override;
    void put(Cell cell, Piece piece);
    /// A cell off the board is ignored.
    void setSPNull(Cell cell);

    /// Runs gravity to its end, feeding in pieces that have no type yet. Gives the cell in which each of those comes
    /// to rest, in the order of their dropping.
    Cells fallToRest(const Walls& walls, const Cells& dropCells);
    /// Gives one of those pieces its type.
    void decide(Cell cell, SpriteType type) { pieces[cell]->type = type; }

private:
    CellMap<std::optional<Piece>> pieces;
};

} // namespace vork

#pragma once

#include "board/pieces/GBaseSprite.h"

namespace vork {

/// The pieces of the live board by cell, the layer that shows them, and where each cell lies on it.
class BoardGrid : public PieceGrid {
public:
    Node& layer() const { return *pieceLayer; }

    void setCellSize(Size size) { cellSize = size; }
    /// The regular grid goes on beyond the board.
    Vec2 centreOf(Cell cell) const;
    Cell cellAt(Vec2 point) const;

    /// Null for an empty cell and for one off the board.
    GBaseSprite* at(Cell cell) const { return cell.isOnBoard() ? cells[cell].get() : nullptr; }
    const Piece* pieceAt(Cell cell) const override { return at(cell); }
    bool holds(const GBaseSprite& piece) const { return at(piece.cell) == &piece; }
    /// In walking order.
    PieceList pieces() const;

    GBaseSprite* getContainSprite(Vec2 point) const { return at(cellAt(point)); }
    bool contain(Vec2 point) const { return getContainSprite(point) != nullptr; }
    /// Whether the point is over a piece that is not a block.
    bool containBase(Vec2 point) const { return contain(point) && !getContainSprite(point)->isBlock(); }
    /// Whether the point is over anything that the layer shows.
    bool contain1(Vec2 point) const;
    /// The piece that a finger on the point touches, or null.
    GBaseSprite* getTouchSprite(Vec2 point) const;

    /// Shows the piece in the middle of the cell. Whatever was there goes without a trace.
    void place(GBaseSprite& piece, Cell cell);
    /// Enters the piece in the cell and takes it out of its old one; moving its picture is left to the caller.
    void setSPByIndex(Cell cell, GBaseSprite& piece);
    /// Empties the cell and leaves the piece that was there as it is. A cell off the board is ignored.
    void setSPNull(Cell cell);
    void removeNode(GBaseSprite& piece);

private:
    Ref<Node> pieceLayer = make<Node>();
    CellMap<Ref<GBaseSprite>> cells;
    Size cellSize{1, 1};
};

} // namespace vork

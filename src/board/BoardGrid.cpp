/*
 * Converts between cells and points and keeps the cell map in step with the layer that shows the
 * pieces. Rows count down from the top while y grows upwards, so both conversions flip the row. A
 * piece also remembers its cell, and the two records are compared before a cell is emptied.
 */
#include "board/BoardGrid.h"

#include <algorithm>

namespace vork {

// With cells of 10 by 10, cell (2,1) has its centre at (25,65), and `cellAt` leads from there back
// to (2,1).
Vec2 BoardGrid::centreOf(Cell cell) const {
    return cellSize.at({static_cast<float>(cell.x) + 0.5f, static_cast<float>(kBoardRows - cell.y) - 0.5f});
}

Cell BoardGrid::cellAt(Vec2 point) const {
    // Rounding down, not towards zero, puts a point just left of the board in column -1 instead of
    // column 0.
    return {static_cast<int>(std::floor(point.x / cellSize.width)),
            static_cast<int>(std::floor(kBoardRows - point.y / cellSize.height))};
}

PieceList BoardGrid::pieces() const {
    PieceList list;
    for (const Cell cell : kAllCells)
        if (cells[cell])
            list.push_back(cells[cell]);
    return list;
}

// Goes by the picture boxes and not by cells, so it also finds pieces in mid-move.
bool BoardGrid::contain1(Vec2 point) const {
    return std::ranges::any_of(pieceLayer->children(),
                               [point](Node* node) { return node->boundingBox().contains(point); });
}

GBaseSprite* BoardGrid::getTouchSprite(Vec2 point) const {
    GBaseSprite* piece = getContainSprite(point);
    return piece && !piece->isGrass() && piece->containsSelfPoint(point) ? piece : nullptr;
}

void BoardGrid::place(GBaseSprite& piece, Cell cell) {
    if (GBaseSprite* old = at(cell))
        removeNode(*old);
    if (!piece.parent())
        pieceLayer->addChild(&piece);
    piece.setPosition(centreOf(cell));
    setSPByIndex(cell, piece);
}

// The cell must be on the board. The old cell is emptied only if it still holds this piece: if
// another was entered there meanwhile, that one stays. The piece needs an owner besides the grid,
// which lets go of it for a moment.
void BoardGrid::setSPByIndex(Cell cell, GBaseSprite& piece) {
    if (holds(piece))
        setSPNull(piece.cell);
    piece.cell = cell;
    cells[cell] = &piece;
}

void BoardGrid::setSPNull(Cell cell) {
    if (cell.isOnBoard())
        cells[cell] = nullptr;
}

void BoardGrid::removeNode(GBaseSprite& piece) {
    piece.removeFromParent();
    if (holds(piece))
        setSPNull(piece.cell);
}

} // namespace vork

#include "board/rules/Gravity.h"

namespace vork {
namespace {

/// Whether a piece higher up in the cell's own column will fall into it.
bool isFed(const PieceGrid& grid, const Walls& walls, Cell cell) {
    for (; cell.y > 0 && !walls.top(cell); --cell.y)
        if (const Piece* above = grid.pieceAt(cell.moved(0, -1)))
            return above->canFall();
    return false;
}

/// Whether the piece on top of `from` is about to slide into the empty cell on that side.
bool aboveSlides(const PieceGrid& grid, const Walls& walls, Cell from, int side) {
    const Piece* above = grid.pieceAt(from.moved(0, -1));
    const Cell beside = from.moved(side, 0);
    return above && above->canFall() && walls.allowsStep(from.moved(0, -1), beside) && !grid.pieceAt(beside);
}

} // namespace

std::optional<Cell> nextFall(const PieceGrid& grid, const Walls& walls, const CellMap<bool>& reserved, Cell from) {
    const auto isOpen = [&](Cell target) {
        const Piece* occupant = grid.pieceAt(target);
        return walls.allowsStep(from, target) && !reserved[target] && (!occupant || occupant->moving);
    };
    if (isOpen(from.moved(0, 1)))
        return from.moved(0, 1);
    for (const int side : {-1, 1}) {
        if (aboveSlides(grid, walls, from, side))
            return std::nullopt;
        if (const Cell target = from.moved(side, 1); isOpen(target) && !isFed(grid, walls, target))
            return target;
    }
    return std::nullopt;
}

} // namespace vork

/*
 * Plays gravity out in one call on pieces held by value, so a planner can see where they end up. A
 * board is copied in, fallToRest moves the pieces and lists the cells of the new ones, and the
 * caller then gives those their types through decide.
 */
#include "board/rules/ShadowBoard.h"

#include "board/rules/Gravity.h"

#include <algorithm>
#include <utility>

namespace vork {

ShadowBoard::ShadowBoard(const PieceGrid& board) {
    for (const Cell cell : kAllCells)
        if (const Piece* piece = board.pieceAt(cell))
            put(cell, *piece);
}

ShadowBoard ShadowBoard::copyArr(const PieceGrid& board) {
    ShadowBoard shadow(board);
    for (const Cell cell : kAllCells)
        if (auto& piece = shadow.pieces[cell]; piece && piece->isCommanBullet())
            piece->pieceClass = isColored(piece->type) ? PieceClass::Bullet : PieceClass::Block;
    return shadow;
}

void ShadowBoard::setSPNull(Cell cell) {
    if (cell.isOnBoard())
        pieces[cell].reset();
}

const Piece* ShadowBoard::pieceAt(Cell cell) const {
    return cell.isOnBoard() && pieces[cell] ? &*pieces[cell] : nullptr;
}

// A piece copied in the middle of a fall counts as lying still in its cell.
void ShadowBoard::put(Cell cell, Piece piece) {
    piece.cell = cell;
    piece.moving = false;
    pieces[cell] = piece;
}

Cells ShadowBoard::fallToRest(const Walls& walls, const Cells& dropCells) {
    Cells newcomers;
    const auto drop = [&] {
        for (const Cell cell : dropCells)
            if (takesDrop(*this, walls, cell)) {
                put(cell, {});
                newcomers.push_back(cell);
            }
    };
    // Every move ends at once, so no cell is ever reserved.
    const CellMap<bool> reserved;

    drop();
    // The loop ends after a whole pass without a move.
    for (bool moved = true; std::exchange(moved, false);)
        for (const Cell from : kInnerCells) {
            const auto to =
                pieces[from] && pieces[from]->canFall() ? nextFall(*this, walls, reserved, from) : std::nullopt;
            if (!to)
                continue;
            // Copied first, because setSPNull destroys the original.
            const Piece falling = *pieces[from];
            setSPNull(from);
            put(*to, falling);
            // The newcomer keeps its index while its cell changes, which preserves the order of
            // dropping.
            std::ranges::replace(newcomers, from, *to);
            // The move may have emptied a drop cell.
            drop();
            moved = true;
        }
    return newcomers;
}

} // namespace vork

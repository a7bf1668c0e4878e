/*
 * Runs a refill from its plan to the moment when the board lies still. startMove plans the new
 * pieces and fills the drop cells; update then moves the falling pieces frame by frame, and a
 * landing lets the drop cells fill again. A piece stays in its old grid cell until it lands, so
 * `reserved` is what shows that its goal is taken.
 */
#include "board/turn/Motion.h"

#include "board/Board.h"
#include "board/DropOutMananger.h"
#include "board/pieces/PieceKinds.h"
#include "board/rules/Gravity.h"

#include <algorithm>

namespace vork {

void Motion::startMove() {
    const LevelStanding standing = board.run.standing();
    // Must come before the planning, whose callback asks this same refill for a diamond.
    board.refill.checkProp(board.grid, standing.goals);
    wakeEarthBlocks();
    DropOutMananger::getInstance().dealDropSp(board.grid, board.walls(), dropCells, standing,
                                              [this] { return board.refill.spriteAddZuanOrKey(); });
    moving = true;
    stillFrames = 0;
    layoutSprite();
}

/// One that was knocked out sits out this refill's turn, still showing that it was hit, and is back for the next.
void Motion::wakeEarthBlocks() {
    // Marks a piece that has already sat out one refill. A life of 0 becomes -10 now and 1 at the
    // next refill.
    constexpr int kRested = -10;
    for (GBaseSprite* piece : board.grid.pieces()) {
        if (piece->life > 0 || kindOf(piece->type)->fate != Fate::Rests)
            continue;
        if (piece->life > kRested) {
            piece->life = kRested;
        } else {
            piece->life = 1;
            piece->exeAction();
        }
    }
}

void Motion::layoutSprite() {
    for (const Cell cell : dropCells) {
        if (!takesDrop(board.grid, board.walls(), cell))
            continue;
        // Planned pieces go first; once the plan gives none, the refill draws one.
        const auto planned = DropOutMananger::getInstance().getPreCreateSP();
        board.grid.place(*createSP(planned ? *planned : board.refill.spriteAdd()), cell);
    }
}

void Motion::update() {
    if (!moving)
        return;
    // A piece that arrives in a cell still to be visited sets off again within the frame, so long falls are smooth.
    for (const Cell cell : kInnerCells)
        if (GBaseSprite* piece = board.grid.at(cell); piece && piece->canFall() && isCanMove(*piece))
            upPostion(*piece);
    dealMoveEnd();
}

bool Motion::isCanMove(GBaseSprite& piece) {
    if (piece.moving)
        return true;
    const auto to = nextFall(board.grid, board.walls(), reserved, piece.cell);
    if (!to)
        return false;
    // Filed under the cell being left, which stays the piece's cell until it lands.
    falls[piece.cell] = {*to, kStepsPerCell};
    reserved[*to] = true;
    piece.moving = true;
    piece.onStartCell = false;
    return true;
}

void Motion::upPostion(GBaseSprite& piece) {
    Fall& fall = falls[piece.cell];
    const Vec2 target = board.grid.centreOf(fall.to);
    // Six calls move the piece a sixth of the way each, and the seventh sets it exactly on the
    // centre and lands it.
    if (fall.stepsLeft-- > 0) {
        piece.setPosition(piece.position() + (target - board.grid.centreOf(piece.cell)) / kStepsPerCell);
        return;
    }
    piece.setPosition(target);
    piece.moving = false;
    piece.wobble();
    reserved[fall.to] = false;
    board.grid.setSPByIndex(fall.to, piece);
    // The piece may have just left a drop cell.
    layoutSprite();
}

void Motion::dealMoveEnd() {
    const bool still = std::ranges::none_of(kAllCells, [this](Cell cell) {
        const Piece* piece = board.grid.at(cell);
        return piece && piece->moving;
    });
    // One still frame proves little: a piece that landed in a cell already visited can set off
    // again in the next frame.
    stillFrames = still ? stillFrames + 1 : 0;
    if (stillFrames < 2)
        return;

    moving = false;
    reserved = {};
    // After a refill caused by eggs, heroes and enemies do not throw; the board is just searched
    // for a chain.
    if (board.resolutions.haveEggsMoved()) {
        board.hints.checkChains();
    } else {
        board.run.sendEnemySkill();
        board.run.sendSkill();
    }
}

} // namespace vork

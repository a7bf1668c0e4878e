/*
 * Copies the running level out of its managers into a Position that can be altered without
 * touching the game. readPosition takes the piece of each inner cell, has readEdges record the
 * links to its neighbours, then adds what depends on colour. settle moves pieces within that copy,
 * using the sides read earlier.
 */
#include "drive/Position.h"

#include "board/BlockManager.h"
#include "board/SpriteManager.h"
#include "board/rules/Sweeps.h"
#include "level/PassManager.h"
#include "shell/CustomsManager.h"

namespace vork::drive {
namespace {

/// Up to this degree, and on the level that teaches them, area pieces convert only their neighbours.
constexpr int kLastWeakAreaDegree = 4;
constexpr int kAreaLessonLevel = 6;

void readEdges(Position& position, Cell cell) {
    const auto& board = SpriteManager::getInstance();
    const int index = indexOf(cell);
    for (const Cell next : squareAround(cell))
        if (next != cell && indexOf(next) >= 0 && board.isCanSelect(cell, next))
            position.steps[index] |= bit(indexOf(next));
    for (const Cell side : sidesOf(cell)) {
        if (indexOf(side) < 0)
            continue;
        // A bar is looked up at the midpoint between two cells. Any bar closes the side, but only
        // one with life left counts as weak.
        const Vec2 edge = (board.getPointByIndex(cell) + board.getPointByIndex(side)) / 2;
        if (const GBaseSprite* bar = BlockManager::getInstance().getContainSprite(edge))
            position.weakBars[index] += bar->life > 0;
        else
            position.sides[index] |= bit(indexOf(side));
    }
}

} // namespace

// Cells outside the field are skipped, since their index of -1 cannot be shifted into a bit.
CellSet setOf(const Cells& cells) {
    CellSet set = 0;
    for (const Cell cell : cells)
        if (indexOf(cell) >= 0)
            set |= bit(indexOf(cell));
    return set;
}

const Piece* Position::pieceAt(Cell cell) const {
    const int index = indexOf(cell);
    return index >= 0 && pieces[index] ? &*pieces[index] : nullptr;
}

void Position::settle() {
    // Goes from the highest index down, so that the pieces below in a column have landed first.
    for (int from = kFieldCells - 1; from >= 0; --from) {
        if (!pieces[from] || !pieces[from]->canFall())
            continue;
        int to = from;
        // A multiple of kRealRows is the top of the next column, so the fall ends before it.
        while ((to + 1) % kRealRows != 0 && !pieces[to + 1] && (sides[to] & bit(to + 1)))
            ++to;
        std::swap(pieces[from], pieces[to]);
        // The swap moves the piece but leaves its own cell outdated.
        pieces[to]->cell = kInnerCells[to];
    }
}

Position readPosition() {
    const auto& level = PassManager::getInstance();
    Position position;
    position.level = level.standing();
    for (const Cell cell : kInnerCells) {
        if (const Piece* piece = SpriteManager::getInstance().getSPByIndex(cell))
            position.pieces[indexOf(cell)] = *piece;
        readEdges(position, cell);
    }
    for (const SpriteType color : kColors) {
        // Degree 4 still gives radius 1, while degree 5 takes it from the attack distance, except
        // on level 6.
        const bool weak = level.getAttackLevel(color) <= kLastWeakAreaDegree ||
                          CustomsManager::getInstance().currentLevel() == kAreaLessonLevel;
        position.reach[colorIndex(color)] = level.getAttackDistance(color);
        position.areaRadius[colorIndex(color)] = weak ? 1 : radiusOf(level.getAttackDistance(color));
        if (level.isMianyi(color))
            position.immuneColor = color;
    }
    return position;
}

} // namespace vork::drive

/*
 * Picks the cells at which heroes, enemies and eggs may aim, reading the grid and changing
 * nothing. The choices share a few tests on a piece, and rowByRow brings cells into order from the
 * top where the order matters. Setting `targeted` on a chosen piece is left to the caller; until
 * that is done, a second call can give the same cell again.
 */
#include "board/rules/Targets.h"

#include "board/rules/ChainSearch.h"

#include <algorithm>

namespace vork {
namespace {

// Compared as a whole, so a cell is spared on its own level alone. A level may have several
// entries, as 32 does.
struct SparedCell {
    int level;
    Cell cell;

    bool operator==(const SparedCell&) const = default;
};

constexpr SparedCell kSparedByHeroes[] = {{9, {2, 0}},  {20, {5, 0}}, {30, {5, 0}}, {32, {2, 0}},
                                          {32, {8, 0}}, {33, {5, 0}}, {34, {7, 0}}, {37, {5, 0}}};

Cells rowByRow(Cells cells) {
    // The stable sort keeps the order that the cells had within a row.
    std::ranges::stable_sort(cells, {}, &Cell::y);
    return cells;
}

bool isSpecial(const Piece& piece) {
    return isSkill(piece.type) || isAround(piece.type);
}

bool takesThrow(const Piece& piece, SpriteType thrown) {
    return piece.isFreeBullet() && !piece.targeted && !(thrown == SpriteType::Teeth && isSpecial(piece));
}

// Counts the squares around the piece that match it and can be stepped to from it. They need not
// be joined to one another, since a chain can pass through the middle.
bool isMiddleOfChain(const PieceGrid& grid, const Walls& walls, const Piece& middle) {
    return kShortestChain <= std::ranges::count_if(squareAround(middle.cell), [&](Cell cell) {
               const Piece* piece = grid.pieceAt(cell);
               return piece && piece->isChainable() && piece->isSameType(middle.type) &&
                      walls.allowsStep(middle.cell, cell);
           });
}

} // namespace

Cells heroSkillTargets(const PieceGrid& grid, int level) {
    Cells cells = rowByRow(cellsWhere(grid, [level](const Piece& piece) {
        return piece.isFreeBullet() && !piece.targeted && !isSpecial(piece) &&
               std::ranges::count(kSparedByHeroes, SparedCell{level, piece.cell}) == 0;
    }));
    // Spared cells are gone by now, so they do not hold the row. On level 20, if (5, 0) is the one
    // plain piece in row 0, the answer comes from the next row that has any.
    if (!cells.empty())
        std::erase_if(cells, [top = cells.front().y](Cell cell) { return cell.y != top; });
    return cells;
}

Cells dealBestPos(const PieceGrid& grid, const Walls& walls, const std::vector<LevelGoal>& goals) {
    Cells best;
    for (const SpriteType color : kSearchOrder) {
        if (!isGoalExist(goals, color))
            continue;
        const Cells ofColor = cellsWhere(grid, [color](const Piece& piece) {
            return piece.isClick() && piece.isFreeBullet() && piece.isSameType(color);
        });
        // If the pivot is already targeted, the colour gives nothing; no other piece of it is
        // tried.
        if (const auto found = findChainAmong(grid, walls, ofColor); found && !grid.pieceAt(found->pivot)->targeted)
            best.push_back(found->pivot);
    }
    return best;
}

std::optional<Cell> fenceTarget(const PieceGrid& grid, const Walls& walls, SpriteType thrown) {
    const auto isFence = [](const Piece& piece) { return piece.type == SpriteType::Fence; };
    // The highest fence with a fitting neighbour wins, and its sides are tried in the order of
    // sidesOf.
    for (const Cell fence : rowByRow(cellsWhere(grid, isFence)))
        for (const Cell side : sidesOf(fence))
            if (const Piece* piece = grid.pieceAt(side);
                piece && takesThrow(*piece, thrown) && isMiddleOfChain(grid, walls, *piece))
                return side;
    return std::nullopt;
}

Cells enemyTargets(const PieceGrid& grid, SpriteType thrown) {
    return rowByRow(cellsWhere(grid, [thrown](const Piece& piece) { return takesThrow(piece, thrown); }));
}

bool isGoalExist(const std::vector<LevelGoal>& goals, SpriteType type) {
    // A goal whose count is down to 0 no longer asks for its type.
    return std::ranges::any_of(
        goals, [type](const LevelGoal& goal) { return static_cast<SpriteType>(goal.type) == type && goal.num > 0; });
}

} // namespace vork

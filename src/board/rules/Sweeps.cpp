/*
 * Works out which cells the skills of a chain will clear, without changing the grid. Marker sweeps
 * from the holders in turn, and a skill piece that is hit sweeps as well, which may hit further
 * ones. The marks and the list of marked cells are shared by all the sweeps, and a cell is marked
 * once, which is what brings the recursion to an end.
 */
#include "board/rules/Sweeps.h"

#include <algorithm>
#include <cstdlib>

namespace vork {
namespace {

/// Rows of a shape by their half widths, from the middle outwards: first those above it, then those below.
Cells rowsAround(Cell centre, const std::vector<int>& halfWidths) {
    Cells cells;
    // The middle row belongs to the upward pass, so the downward one starts at distance 1. Half
    // widths {2, 1, 0} give rows of 5, 3 and 1 cells going up, then 3 and 1 below.
    for (const int down : {-1, 1})
        for (int distance = down < 0 ? 0 : 1; distance < std::ssize(halfWidths); ++distance)
            for (int right = -halfWidths[distance]; right <= halfWidths[distance]; ++right)
                if (const Cell cell = centre.moved(right, down * distance); cell.isOnBoard())
                    cells.push_back(cell);
    return cells;
}

/// The square of five by five less its corners, and perhaps less the middles of its sides too.
Cells trimmedSquare(Cell centre, bool keepsMiddles) {
    Cells cells = squareAround(centre, 2);
    std::erase_if(cells, [&](Cell cell) {
        // An offset of (2, -2) gives near 2 and far 2, a corner; (0, 2) gives near 0, the middle
        // of a side; (1, 2) stays in both shapes.
        const auto [near, far] = std::minmax({std::abs(cell.x - centre.x), std::abs(cell.y - centre.y)});
        return far == 2 && (near == 2 || (near == 0 && !keepsMiddles));
    });
    return cells;
}

Cells sweptCells(Cell centre, Sweep sweep, int radius) {
    if (sweep == Sweep::Fan)
        return shapeAround(centre, radius);
    Cells cells;
    // Unlike the shapes, a line is not cut at the edge of the board.
    for (int i = -radius; i <= radius; ++i)
        cells.push_back(sweep == Sweep::Row ? centre.moved(i, 0) : centre.moved(0, i));
    return cells;
}

// A fan has no direction of its own and turns into a row.
Sweep across(Sweep sweep) {
    return sweep == Sweep::Row ? Sweep::Column : Sweep::Row;
}

class Marker {
public:
    Marker(const PieceGrid& grid, const ChainSkills& skills, const std::function<int(SpriteType)>& reachOf)
        : grid(grid), skills(skills), reachOf(reachOf) {}

    SkillMarks run() {
        for (const Cell holder : skills.holders) {
            dealAddSPOK(holder);
            // Iterates over a copy, since dealAddSP appends to the list. The list also still holds
            // what earlier holders reached.
            for (const Cell cell : Cells(order))
                if (!isInChain(cell) && !grid.pieceAt(cell)->isCover())
                    dealAddSP(cell, sweepOf(skills.latest));
        }
        return marks;
    }

private:
    bool isInChain(Cell cell) const { return std::ranges::count(skills.chain, cell) > 0; }

    bool isUnmarked(Cell cell) const {
        const Piece* piece = grid.pieceAt(cell);
        return piece && !piece->isGrass() && !marks.at[cell].reached && !marks.at[cell].bombed;
    }

    void dealAddSPOK(Cell holder) {
        Sweep sweep = sweepOf(skills.latest);
        // A second holder in a line already swept would add little, so it sweeps the other way.
        // With holders at (2, 4) and (6, 4), a row and a reach of 9, the first covers x up to 6
        // and marks the second, which then sweeps column 6.
        if (sweep != Sweep::Fan && marks.at[holder].reached) {
            marks.at[holder].turned = true;
            sweep = across(sweep);
        }
        for (const Cell cell : sweptCells(holder, sweep, radiusOf(reachOf(skills.latest))))
            mark(cell);
    }

    /// Fires the skill piece in the cell, which a sweep in the direction `incoming` has reached.
    void dealAddSP(Cell source, Sweep incoming) {
        const SpriteType type = grid.pieceAt(source)->type;
        if (!isSkill(type) || (isShan(type) && isInChain(source)))
            return;
        const Sweep sweep = isShan(type) ? Sweep::Fan : across(incoming);
        // A row piece hit by a row sweep fires down its column and counts as turned; hit by a
        // column sweep it keeps its own direction.
        marks.at[source].turned |= sweep != sweepOf(type);
        for (const Cell cell : sweptCells(source, sweep, radiusOf(reachOf(type))))
            if (mark(cell))
                dealAddSP(cell, sweep);
    }

    bool mark(Cell cell) {
        if (!isUnmarked(cell))
            return false;
        marks.at[cell].reached = true;
        order.push_back(cell);
        // The bomb is marked as reached before it goes off. One under a cover is reached but does
        // not go off.
        if (const Piece& piece = *grid.pieceAt(cell); piece.type == SpriteType::Bomb && !piece.isCover())
            dealAddBombSP(cell);
        return true;
    }

    void dealAddBombSP(Cell bomb) {
        marks.bombReached = true;
        marks.at[bomb].bombed = true;
        // Afterwards no piece but grass is left unmarked, so later sweeps find nothing new.
        for (const Cell cell : kAllCells)
            if (isUnmarked(cell)) {
                marks.at[cell].bombed = true;
                order.push_back(cell);
            }
    }

    const PieceGrid& grid;
    const ChainSkills& skills;
    const std::function<int(SpriteType)>& reachOf;
    SkillMarks marks;
    Cells order;
};

} // namespace

Cells shapeAround(Cell centre, int radius) {
    switch (radius) {
    case 1: return squareAround(centre);
    case 2: return rowsAround(centre, {2, 1, 0});
    case 3: return trimmedSquare(centre, false);
    case 4: return trimmedSquare(centre, true);
    case 5: return rowsAround(centre, {4, 2, 1, 0});
    default: return {};
    }
}

SkillMarks markSkills(const PieceGrid& grid, const ChainSkills& skills, const std::function<int(SpriteType)>& reachOf) {
    return Marker(grid, skills, reachOf).run();
}

} // namespace vork

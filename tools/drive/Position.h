#pragma once

#include "board/LevelRun.h"
#include "board/Walls.h"

#include <bit>
#include <cstdint>

namespace vork::drive {

/// A set of the 63 inner cells, one bit for each of `kInnerCells`.
using CellSet = std::uint64_t;

inline constexpr int kFieldCells = static_cast<int>(kInnerCells.size());

template <class T>
using PerCell = std::array<T, kInnerCells.size()>;

constexpr CellSet bit(int index) {
    return CellSet{1} << index;
}

/// -1 for a cell outside the field.
constexpr int indexOf(Cell cell) {
    const bool inner = cell.x >= 1 && cell.x <= kBoardColumns - 2 && cell.y >= 0 && cell.y < kRealRows;
    return inner ? (kBoardColumns - 2 - cell.x) * kRealRows + cell.y : -1;
}

template <class Visit>
void forEachCell(CellSet cells, Visit visit) {
    for (; cells; cells &= cells - 1)
        visit(std::countr_zero(cells));
}

CellSet setOf(const Cells& cells);

/// What a player can see of the running level, as a plain value.
struct Position : PieceGrid {
    PerCell<std::optional<Piece>> pieces;
    /// Where a chain may step from each cell, and which cells a piece cleared there hits.
    PerCell<CellSet> steps{};
    PerCell<CellSet> sides{};
    /// How many bars that can be broken touch each cell.
    PerCell<int> weakBars{};

    LevelStanding level;
    PerColor<int> reach{};
    /// The radius within which an area piece converts.
    PerColor<int> areaRadius{};
    SpriteType immuneColor = SpriteType::None;

    const Piece* pieceAt(Cell cell) const override;
    template <class Test>
    CellSet where(Test test) const {
        CellSet found = 0;
        for (int i = 0; i < kFieldCells; ++i)
            if (pieces[i] && test(*pieces[i]))
                found |= bit(i);
        return found;
    }
    /// Lets the pieces fall straight down. What the refill will bring is unknown and stays empty.
    void settle();
};

Position readPosition();

} // namespace vork::drive

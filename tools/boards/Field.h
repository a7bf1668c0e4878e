#pragma once

#include "board/SpriteType.h"
#include "board/Walls.h"
#include "data/Board.h"

namespace vork::bake {

/// A board as it is once everything that can be cleared away has gone.
class Field {
public:
    explicit Field(const Board& board);

    /// What the level starts with in the cell; `None` when it is empty.
    SpriteType typeAt(Cell cell) const;
    /// Whether pieces can ever lie in the cell. A broken fence stays, and so do earth poisons and earth bombs.
    bool isOpen(Cell cell) const;
    /// Whether new pieces get to the cell, by falls and slides from a drop column.
    bool isRefilled(Cell cell) const { return cell.isOnBoard() && refilled[cell]; }
    /// Whether chains can go on hitting what is in the cell.
    bool canBeHit(Cell cell) const;

    template <class Test>
    int count(Test test) const {
        int found = 0;
        for (const Cell cell : kInnerCells)
            found += test(cell);
        return found;
    }

private:
    TileLayer pieces;
    Walls lastingBars;
    CellMap<bool> refilled;
};

/// A text that two boards share when one is the other mirrored, turned over or in other colours.
std::string likenessOf(const Board& board);

} // namespace vork::bake

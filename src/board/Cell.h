#pragma once

#include <array>
#include <vector>

namespace vork {

inline constexpr int kBoardColumns = 11;
inline constexpr int kBoardRows = 8;
/// Pieces fall only within columns 1 to 9 and the first seven rows; grass fills the rim.
inline constexpr int kRealRows = 7;

/// A place on the board: its column from the left and its row from the top.
struct Cell {
    int x = -1;
    int y = -1;

    constexpr bool operator==(const Cell&) const = default;
    constexpr Cell moved(int right, int down) const { return {x + right, y + down}; }
    constexpr bool isOnBoard() const { return x >= 0 && x < kBoardColumns && y >= 0 && y < kBoardRows; }
};

using Cells = std::vector<Cell>;

/// Every cell, column by column from the left and each column from the top: the order of every walk over the board.
inline constexpr auto kAllCells = [] {
    std::array<Cell, kBoardColumns * kBoardRows> cells;
    for (int i = 0; i < kBoardColumns * kBoardRows; ++i)
        cells[i] = {i / kBoardRows, i % kBoardRows};
    return cells;
}();

/// The cells in which pieces move, column by column from the right and each column from the top.
inline constexpr auto kInnerCells = [] {
    std::array<Cell, (kBoardColumns - 2) * kRealRows> cells;
    for (int i = 0; i < (kBoardColumns - 2) * kRealRows; ++i)
        cells[i] = {kBoardColumns - 2 - i / kRealRows, i % kRealRows};
    return cells;
}();

/// The cells of the board that lie at most `radius` columns and rows from the centre, in the order of `kAllCells`.
inline Cells squareAround(Cell centre, int radius = 1) {
    Cells cells;
    for (int right = -radius; right <= radius; ++right)
        for (int down = -radius; down <= radius; ++down)
            if (const Cell cell = centre.moved(right, down); cell.isOnBoard())
                cells.push_back(cell);
    return cells;
}

/// Left, above, right and below; they may lie off the board.
constexpr std::array<Cell, 4> sidesOf(Cell cell) {
    return {cell.moved(-1, 0), cell.moved(0, -1), cell.moved(1, 0), cell.moved(0, 1)};
}

/// One value for each cell of the board.
template <class T>
class CellMap {
public:
    T& operator[](Cell cell) { return values[cell.x * kBoardRows + cell.y]; }
    const T& operator[](Cell cell) const { return values[cell.x * kBoardRows + cell.y]; }

private:
    std::array<T, kBoardColumns * kBoardRows> values{};
};

} // namespace vork

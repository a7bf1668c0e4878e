#pragma once

#include "board/rules/ShadowBoard.h"

#include <ostream>
#include <string>

namespace vork {

inline void PrintTo(Cell cell, std::ostream* out) {
    *out << '(' << cell.x << ',' << cell.y << ')';
}

} // namespace vork

namespace vork::test {

/// The top left of a board, from column 1, in the symbols of docs/ASSETS.md. Grass fills the rest.
using Rows = std::vector<std::string>;

/// The rows as a whole board file. New pieces drop only where a first row of "v" and "." says so.
std::string boardText(Rows rows);
/// The same corner of a board, as it would be sketched; a colourless bullet is "o", teeth "T" and an egg "O".
Rows sketchOf(const PieceGrid& grid, int columns, int rows);

/// A sketch as the rules see it.
struct Sketch {
    explicit Sketch(const Rows& rows);

    ShadowBoard grid;
    Walls walls;
    Cells dropCells;
};

} // namespace vork::test

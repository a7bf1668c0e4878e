/*
 * Translates between short text sketches and boards. Rows are first filled out to a complete board
 * file, which the ordinary board parser reads, and the constructor then copies pieces, covers,
 * drops and bars into the structures the rules use. The way back, from a grid to rows, shows
 * pieces and their covers but no bars.
 */
#include "Sketch.h"

#include "board/pieces/PieceKinds.h"
#include "data/Board.h"

#include <sstream>

namespace vork::test {
namespace {

// A piece's tile number is its SpriteType plus this; symbolOf adds it and the constructor takes it
// off, so both must agree.
constexpr int kFirstPieceTile = 3;

std::string padded(std::string row, const std::string& filler, int width = bake::kFieldColumns) {
    std::istringstream words(row);
    // Upright bars stand between cells and take no width: "r |w r" counts as two cells and gets
    // seven fillers in a row of nine.
    for (std::string word; words >> word;)
        width -= word.front() != '|';
    for (; width > 0; --width)
        row += " " + filler;
    return row;
}

std::string symbolOf(const Piece* piece) {
    if (!piece)
        return ".";
    if (piece->isCommanBullet())
        return "o";
    std::string symbol = piece->type == SpriteType::Teeth ? "T" : piece->type == SpriteType::Egg ? "O" : "?";
    // The "." entry is skipped because here it already means that there is no piece.
    for (const auto& [text, tile] : bake::pieceSymbols())
        if (tile == static_cast<int>(piece->type) + kFirstPieceTile && text != ".")
            symbol = text;
    return piece->isCover() ? "(" + symbol + ")" : piece->hooked ? "[" + symbol + "]" : symbol;
}

} // namespace

std::string boardText(Rows rows) {
    if (rows.front().find('v') == std::string::npos) {
        // A board must have a drop column; this one is stopped up, out of the way.
        rows.front() = padded(rows.front(), "#", bake::kFieldColumns - 1) + " E";
        rows.insert(rows.begin(), ". . . . . . . . v");
    }
    std::string text = "title: Sketch\n" + padded(rows.front(), ".") + "\n";
    int rowsLeft = bake::kFieldRows;
    for (auto row = rows.begin() + 1; row != rows.end(); ++row) {
        const bool bars = row->front() == '-';
        // A row of bars lies between two rows of cells, so it does not use up a field row.
        rowsLeft -= !bars;
        text += padded(*row, bars ? "-" : "#") + "\n";
    }
    for (; rowsLeft > 0; --rowsLeft)
        text += padded("", "#") + "\n";
    return text;
}

Rows sketchOf(const PieceGrid& grid, int columns, int rows) {
    Rows lines(rows);
    for (int y = 0; y < rows; ++y)
        for (int x = 1; x <= columns; ++x)
            lines[y] += (x > 1 ? " " : "") + symbolOf(grid.pieceAt({x, y}));
    return lines;
}

Sketch::Sketch(const Rows& rows) {
    const bake::Board board = bake::parseBoard(boardText(rows));
    for (const Cell cell : kAllCells) {
        if (board.drops[cell.y][cell.x] != bake::kNoTile)
            dropCells.push_back(cell);
        if (board.pieces[cell.y][cell.x] == bake::kNoTile)
            continue;
        Piece piece = newPiece(static_cast<SpriteType>(board.pieces[cell.y][cell.x] - kFirstPieceTile));
        piece.coverLife = board.covers[cell.y][cell.x] == bake::kSlimeTile ? 3 : 0;
        piece.hooked = board.covers[cell.y][cell.x] == bake::kHookTile;
        grid.put(cell, piece);
    }
    // A bar belongs to the cell on its right or below it: an upright one parts the cell from its
    // left neighbour, a flat one from the cell above.
    for (const bake::Bar& bar : board.bars)
        walls.set({bar.column, bar.row}, {bar.column - bar.vertical, bar.row - !bar.vertical}, true);
}

} // namespace vork::test

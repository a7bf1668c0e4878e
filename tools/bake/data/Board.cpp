/*
 * Turns a board's text into layers of tile numbers and a list of bars. After the title and the
 * drop line, each line is either a row of cells or a set of horizontal bars for the row that
 * follows. The readers fill one shared Board, in which the text's cells take columns 1 to 9 and
 * rows 0 to 6, and the rim around them stays grass. Rules that need the whole board are checked
 * last.
 */
#include "data/Board.h"

#include "base/Error.h"
#include "base/Words.h"

#include <algorithm>

namespace vork::bake {
namespace {

// Five colours with four skills each take the tiles 3 to 22; pieceSymbols() hands them out in that
// order.
constexpr int kFirstColouredTile = 3;
constexpr int kLastColouredTile = 22;
/// Wood, iron, snow, steel and sand, in the order of their types.
constexpr std::string_view kBarLetters = "wistd";

int barType(const std::string& word) {
    // The second letter gives the type: '|t' is 3, its place in the list. A lone '|' is refused.
    const size_t type = word.size() == 2 ? kBarLetters.find(word[1]) : kBarLetters.npos;
    if (type == kBarLetters.npos)
        fail("'{}' is not a bar", word);
    return int(type);
}

void requireFullWidth(size_t columns) {
    if (columns != kFieldColumns)
        fail("the line has {} columns, not {}", columns, kFieldColumns);
}

void readTitle(const Line& line, Board& board) {
    if (line.words.front() != "title:" || line.words.size() < 2)
        fail("a board begins with 'title:' and its name");
    for (size_t i = 1; i < line.words.size(); ++i)
        board.title += (i > 1 ? " " : "") + line.words[i];
}

void readDrops(const Line& line, Board& board) {
    requireFullWidth(line.words.size());
    for (int column = 1; const std::string& word : line.words) {
        if (word != "v" && word != ".")
            fail("the line after the title marks the drop columns with 'v' and the others with '.'");
        board.drops[0][column++] = word == "v" ? kDropTile : kNoTile;
    }
}

// The bars lie on the top edges of the row that comes next. After the last row that is row 7, the
// grass rim.
void readHorizontalBars(const Line& line, int rowBelow, Board& board) {
    requireFullWidth(line.words.size());
    for (int column = 1; const std::string& word : line.words) {
        if (word != "-")
            board.bars.push_back({column, rowBelow, barType(word), false});
        ++column;
    }
}

void readCell(const std::string& word, int column, int row, Board& board) {
    const bool slimed = word.starts_with('(') && word.ends_with(')');
    const bool hooked = word.starts_with('[') && word.ends_with(']');
    // The opening and closing brackets differ, so a covered word has at least two characters and
    // its inside can be cut out: '(r)' gives 'r'.
    const auto symbol = pieceSymbols().find(slimed || hooked ? word.substr(1, word.size() - 2) : word);
    if (symbol == pieceSymbols().end())
        fail("'{}' is not a piece", word);
    const int tile = symbol->second;
    const bool coloured = tile == kRandomTile || (tile >= kFirstColouredTile && tile <= kLastColouredTile);
    if ((slimed || hooked) && !coloured)
        fail("'{}': only a coloured piece can be covered", word);
    board.pieces[row][column] = tile;
    board.covers[row][column] = slimed ? kSlimeTile : hooked ? kHookTile : kNoTile;
    board.floor[row][column] = tile == kGrassTile ? kNoTile : kFloorTile;
}

void readRow(const Line& line, int row, Board& board) {
    // Also keeps the writes below out of the rim and inside the arrays.
    if (row >= kFieldRows)
        fail("the board has more than {} rows", kFieldRows);
    const auto isCell = [](const std::string& word) { return !word.starts_with('|'); };
    requireFullWidth(std::ranges::count_if(line.words, isCell));
    // A vertical bar takes up no column and belongs to the cell after it: in 'r |w g' it lies on
    // the left edge of column 2. After the ninth cell it gets column 10, which is the right edge
    // of the field.
    for (int column = 1; const std::string& word : line.words) {
        if (isCell(word))
            readCell(word, column++, row, board);
        else
            board.bars.push_back({column, row, barType(word), true});
    }
}

long countBars(const Board& board, int column, int row, bool vertical) {
    return std::ranges::count_if(
        board.bars, [&](const Bar& bar) { return bar.column == column && bar.row == row && bar.vertical == vertical; });
}

void checkRules(const Board& board) {
    // The game takes the size of a cell from the first piece that it finds.
    const auto isPiece = [](int tile) { return tile != kNoTile && tile != kGrassTile; };
    if (std::ranges::none_of(board.pieces, [&](const auto& row) { return std::ranges::any_of(row, isPiece); }))
        fail("the board needs at least one piece");
    if (std::ranges::count(board.drops[0], kDropTile) == 0)
        fail("the board needs at least one drop column");
    // A drop column is open when its cell in row 0 has floor and no bar on its top edge.
    for (int column = 1; column <= kFieldColumns; ++column)
        if (board.drops[0][column] && (!board.floor[0][column] || countBars(board, column, 0, false) > 0))
            fail("the drop column {} is closed at the top", column);
    // Each bar counts itself once, so a count above one means a duplicate.
    for (const Bar& bar : board.bars)
        if (countBars(board, bar.column, bar.row, bar.vertical) > 1)
            fail("two bars lie on one edge of the cell ({}, {})", bar.column, bar.row);
}

} // namespace

const std::map<std::string, int>& pieceSymbols() {
    static const auto symbols = [] {
        std::map<std::string, int> all = {{".", kNoTile}, {"#", kGrassTile}, {"?", kRandomTile}, {"D", 23}, {"B", 24},
                                          {"W", 25},      {"F", 26},         {"S", 27},          {"C", 30}, {"V", 33},
                                          {"P", 34},      {"E", 35},         {"K", 100}};
        // This gives 'r' 3, 'r-' 4, 'g' 7 and 'y*' 22.
        int tile = kFirstColouredTile;
        for (const std::string colour : {"r", "g", "b", "p", "y"})
            for (const char* skill : {"", "-", "|", "*"})
                all[colour + skill] = tile++;
        return all;
    }();
    return symbols;
}

Board parseBoard(const std::string& text) {
    Board board;
    for (auto& row : board.pieces)
        row.fill(kGrassTile);
    int rows = 0;
    for (int index = 0; const Line& line : splitLines(text)) {
        within(fmt::format("line {}", line.number), [&] {
            if (index == 0)
                readTitle(line, board);
            else if (index == 1)
                readDrops(line, board);
            else if (line.words.front().starts_with('-'))
                readHorizontalBars(line, rows, board);
            else
                readRow(line, rows++, board);
        });
        ++index;
    }
    // readRow() refuses a row too many; this catches too few, which would otherwise be left as
    // grass.
    if (rows != kFieldRows)
        fail("the board has {} rows, not {}", rows, kFieldRows);
    checkRules(board);
    return board;
}

} // namespace vork::bake

/*
 * Works out which cells of a board new pieces can reach once the weaker bars are gone, and
 * describes boards so that look-alikes compare equal. The constructor first collects the lasting
 * bars and then spreads the refill downwards from the drop tiles; canBeHit rests on that result.
 * likenessOf is separate and works on the plain Board.
 */
#include "boards/Field.h"

#include <algorithm>
#include <fmt/core.h>
#include <set>

namespace vork::bake {
namespace {

constexpr int kFirstPieceTile = 3;

SpriteType typeOfTile(int tile) {
    return tile < kFirstPieceTile ? SpriteType::None : static_cast<SpriteType>(tile - kFirstPieceTile);
}

bool isLasting(const Bar& bar) {
    const auto type = static_cast<SpriteType>(static_cast<int>(SpriteType::WoodBar) + bar.type);
    return type == SpriteType::IronBar || type == SpriteType::SteelBar;
}

/// The same number for a kind of piece in every colour, a drawn colour included.
int colourlessKind(int tile) {
    const SpriteType type = typeOfTile(tile);
    if (type == SpriteType::Random)
        return 0;
    return isColored(type) ? static_cast<int>(type) % kKindsPerColor : static_cast<int>(type);
}

std::string describe(const Board& board, bool mirrored, bool turnedOver) {
    // Places are counted in half cells from the middle of the field, so that a reflection only changes their sign.
    std::set<std::string> things;
    const auto add = [&](int halvesRight, int halvesDown, int what, int cover) {
        // Columns run from 1 to kFieldColumns, so the doubled places run from 1 - kFieldColumns to
        // kFieldColumns - 1, evenly about zero.
        const int x = halvesRight - (kFieldColumns + 1), y = halvesDown - (kFieldRows - 1);
        things.insert(fmt::format("{},{}:{},{} ", mirrored ? -x : x, turnedOver ? -y : y, what, cover));
    };
    for (const auto [x, y] : kInnerCells)
        add(2 * x, 2 * y, colourlessKind(board.pieces[y][x]), board.covers[y][x]);
    // A vertical bar lies on the left edge of its cell and a horizontal one on the top edge, half
    // a cell back, hence the 1 taken off the doubled place.
    for (const Bar& bar : board.bars)
        add(2 * bar.column - bar.vertical, 2 * bar.row - !bar.vertical, bar.type, kNoTile);
    std::string text;
    for (const std::string& thing : things)
        text += thing;
    return text;
}

} // namespace

Field::Field(const Board& board) : pieces(board.pieces) {
    for (const Bar& bar : board.bars) {
        const Cell cell{bar.column, bar.row};
        lastingBars.set(cell, bar.vertical ? cell.moved(-1, 0) : cell.moved(0, -1), isLasting(bar));
    }
    // Rows go from top to bottom because each cell looks at the three above it, which must be
    // decided already. Above the top row isRefilled answers false, so only a drop tile can start
    // the refill there.
    for (int y = 0; y < kFieldRows; ++y) {
        for (int x = 1; x <= kFieldColumns; ++x) {
            const Cell cell{x, y};
            const auto feeds = [&](Cell above) { return isRefilled(above) && lastingBars.allowsStep(above, cell); };
            const std::array above{cell.moved(-1, -1), cell.moved(0, -1), cell.moved(1, -1)};
            refilled[cell] = isOpen(cell) && (board.drops[y][x] == kDropTile || std::ranges::any_of(above, feeds));
        }
    }
}

SpriteType Field::typeAt(Cell cell) const {
    return typeOfTile(pieces[cell.y][cell.x]);
}

bool Field::isOpen(Cell cell) const {
    const SpriteType type = typeAt(cell);
    return type != SpriteType::Grass && type != SpriteType::Fence && type != SpriteType::EarthPoison &&
           type != SpriteType::EarthBomb;
}

bool Field::canBeHit(Cell cell) const {
    return std::ranges::any_of(sidesOf(cell),
                               [&](Cell side) { return isRefilled(side) && lastingBars.allowsStep(side, cell); });
}

std::string likenessOf(const Board& board) {
    // Reflecting a board only reorders these four texts, so the smallest is the same for all its
    // reflections.
    return std::min({describe(board, false, false), describe(board, true, false), describe(board, false, true),
                     describe(board, true, true)});
}

} // namespace vork::bake

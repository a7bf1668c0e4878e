/*
 * Tries new orders on a shadow board until one holds a chain, and gives up after kMaxAttempts. The
 * real grid is only read; the caller moves the pieces.
 */
#include "board/rules/Shuffle.h"

#include "board/rules/ChainSearch.h"
#include "board/rules/Draw.h"
#include "board/rules/ShadowBoard.h"

#include <algorithm>

namespace vork {
namespace {

constexpr int kMaxAttempts = 1000;
/// Runs give few different orders, so after a while any order is tried.
constexpr int kAttemptsInRuns = 50;

template <class List>
void swapEvery(List& list, std::size_t stride) {
    // A stride of 1 visits the whole list, while a stride of 5 starts swaps only at 0, 5, 10 and
    // so on, leaving most runs whole.
    for (std::size_t i = 0; i < list.size(); i += stride)
        std::swap(list[i], list[drawIndex(i + 1)]);
}

void shuffleInRuns(const PieceGrid& grid, Cells& order) {
    std::vector<SpriteType> groups(kSearchOrder.begin(), kSearchOrder.end());
    groups.push_back(SpriteType::None);
    swapEvery(groups, 1);
    // Sorts by the place of the colour in the shuffled groups. Pieces that fail isClick share the
    // None group.
    std::ranges::stable_sort(order, {}, [&](Cell cell) {
        const Piece& piece = *grid.pieceAt(cell);
        return std::ranges::find(groups, piece.isClick() ? colorOf(piece.type) : SpriteType::None);
    });
    swapEvery(order, 5);
}

} // namespace

std::optional<Cells> shuffleUntilChain(const PieceGrid& grid, const Walls& walls, const Cells& movable, bool inRuns) {
    ShadowBoard trial(grid);
    Cells order = movable;
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        if (inRuns && attempt < kAttemptsInRuns)
            shuffleInRuns(grid, order);
        else
            swapEvery(order, 1);
        // Pieces are read from the untouched grid, so no attempt can lose or double one.
        for (std::size_t i = 0; i < order.size(); ++i)
            trial.put(movable[i], *grid.pieceAt(order[i]));
        if (!findChain(trial, walls).empty())
            return order;
    }
    return std::nullopt;
}

} // namespace vork

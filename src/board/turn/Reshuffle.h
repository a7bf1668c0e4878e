#pragma once

#include "board/Cell.h"

namespace vork {

struct Board;

/// Rearranges the loose pieces when the board holds no chain, or when the refresh prop is used. It waits for the board
/// to be idle, and the board takes no touches from the request until the pieces are in their new cells.
class Reshuffle {
public:
    explicit Reshuffle(Board& board) : board(board) {}

    /// Announces a reshuffle. A request that comes while one is waiting joins it.
    void dealCheckLayout(bool byProp);
    void update();
    bool isPending() const { return phase != Phase::None; }

    /// The player has seen the board; until then a reshuffle is silent and instant.
    void endFirstLayout() { firstLayout = false; }
    /// The banner shows once for each touch, and for each use of the prop.
    void allowNotice() { mayShowNotice = true; }

private:
    enum class Phase { None, Announced, Due, Sliding };

    void showRelayoutAlert();
    void dealRelayout();
    void rearrange(const Cells& from, const Cells& to);

    Board& board;
    Phase phase = Phase::None;
    bool forProp = false;
    bool firstLayout = true;
    bool mayShowNotice = true;
};

} // namespace vork

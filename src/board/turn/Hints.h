#pragma once

#include "board/pieces/GBaseSprite.h"

namespace vork {

struct Board;

enum class ChainOutlook { HasChain = 0, NeedsReshuffle = 1, Hopeless = 2 };

/// Makes sure that the player has a chain to draw, and pulses one from time to time.
class Hints {
public:
    explicit Hints(Board& board) : board(board) {}

    /// Searches the board and keeps the chain that it finds as the hint. A hopeless board is reported to the level.
    ChainOutlook isNeedReLayout();
    /// Searches, and asks for a reshuffle if that can help. A level that is already decided is left in peace.
    void checkChains();

    void update(float seconds);
    const PieceList& pieces() const { return hint; }
    /// Stops pulsing a piece that is on its way to a hero.
    void forget(const GBaseSprite* piece) { std::erase(hint, piece); }

private:
    void setHint(const Cells& cells);
    void dealAlert();

    Board& board;
    PieceList hint;
    float sincePulse = 0;
};

} // namespace vork

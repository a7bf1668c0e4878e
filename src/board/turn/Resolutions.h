#pragma once

#include "board/pieces/GBaseSprite.h"

namespace vork {

struct Board;

/// The obstacles that act by themselves at the end of a turn: earth bombs lay bombs, earth poisons send out viruses,
/// viruses spread and eggs jump. The player's turn begins once, when the last of them has finished.
class Resolutions {
public:
    explicit Resolutions(Board& board) : board(board) {}

    /// A chain was started, which lets each kind act once more.
    void dealBegin() { mayAct = {true, true, true, true}; }
    /// A chain was cleared; viruses that it has hit do not spread this turn.
    void onChainCleared(bool virusHit);
    void resumeGame();
    /// The board is refilling the cells that eggs have left, and the turn is not to go round again after that.
    bool haveEggsMoved() const { return eggsMoved; }

private:
    struct Kinds {
        bool earthBombs;
        bool earthPoisons;
        bool viruses;
        bool eggs;
    };

    void dealTuBombEnd();
    void dealTuDuEnd();
    void dealBingDuEnd();
    void dealFeiChiEnd();

    Cells activeCells(SpriteType type) const;
    bool takesSpawn(Cell cell) const;
    void sendOut(SpriteType type, Cell from, Cell to);
    GBaseSprite& spawn(SpriteType type, Cell cell);
    PieceList eggTargets();
    void jump(GBaseSprite& egg, Cell to, float delay, bool isLast);
    /// Counts an effect, and gives the callback for its end.
    Callback effect();

    Board& board;
    /// The earth blocks act even before the first move.
    Kinds mayAct{true, true, false, false};
    int running = 0;
    bool eggsMoved = false;
};

} // namespace vork

#pragma once

#include "board/tutorial/Lessons.h"

namespace vork {

struct Board;

/// What a lesson puts on the screen: the dark mask, whatever is lifted out of it, the pointing hand and the tip popup.
class TipDisplay {
public:
    explicit TipDisplay(Board& board) : board(board) {}

    void addNewHelpMask();
    void setNewHelpSpZ(const Cells& cells);
    void liftMonster();
    void lowerPieces();

    void showNewHelpLayer(int tip, bool atOnce);
    /// Also stops a tip that is about to open.
    void closeTip();

    void startHand(const LessonChain& chain, float delay = 0);
    void revealHand() { handRevealed = true; }
    /// Also stops a hand that is about to start.
    void removeHelp();

    void removeAll();

    /// Puts what is lifted out of the mask back under it, to be lifted again once a popup over the lesson has gone. A
    /// tip that was about to open waits for that as well.
    void sinkLifted();
    void raiseSunk();
    bool isTipOpen() const;

private:
    Vec2 getHelpPoint(Cell cell) const;
    void addHand(const LessonChain& chain);
    void removeByTag(int tag);

    Board& board;
    bool handRevealed = false;
    Weak<Node> liftedMonster;
    std::vector<Weak<Node>> sunk;
    int monsterZ = 0;
};

} // namespace vork

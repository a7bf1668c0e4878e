#pragma once

#include "board/chain/Chain.h"

namespace vork {

struct Board;

/// The order in which the colours of a clear do their damage and set off.
inline constexpr std::array kClearingOrder{SpriteType::Pink, SpriteType::Green, SpriteType::Red, SpriteType::Blue,
                                           SpriteType::Yellow};

/// Sends cleared pieces to the heroes of their colours, who strike once the last has arrived. Pieces without a hero
/// strike from where they lie. Either way the level takes them off the board and starts the refill.
class Delivery {
public:
    explicit Delivery(Board& board) : board(board) {}

    /// `destroyed` lists the props and obstacles that the chain has cost the board.
    void deliver(PerColor<PieceList> cleared, const std::vector<SpriteType>& destroyed, const Chain& chain);

private:
    int countWhere(bool heroActive) const;
    void attackMutpleAlert(int chainLength);
    void dealSendBullet(SpriteType color, SpriteType chainType);
    void attackWhere(bool heroActive, SpriteType chainType);
    void onArrival();

    Board& board;
    PerColor<PieceList> pieces;
    int inFlight = 0;
};

} // namespace vork

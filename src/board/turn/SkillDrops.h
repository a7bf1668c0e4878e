#pragma once

#include "board/pieces/GBaseSprite.h"

#include <optional>

namespace vork {

struct Board;

/// What heroes and monsters throw onto the board once it has settled. The level is resumed once, after the last
/// landing.
class SkillDrops {
public:
    explicit SkillDrops(Board& board) : board(board) {}

    /// A hero's skill piece takes the place of a plain piece near the top.
    void sendSkill(SpriteType type, Vec2 from);
    void expectEnemySkill() { enemyExpected = true; }
    void sendEnemySkill(SpriteType type, int life, Vec2 from, bool asCover);
    /// Chooses where a monster's piece hurts most, and marks that piece; null when there is none left.
    GBaseSprite* takeEnemyTarget(SpriteType thrown);
    /// The pieces that hold the chains of the goal colours together, marked as such.
    PieceList dealBestPos();

private:
    GBaseSprite* take(Cell cell);
    std::optional<Cell> chooseEnemyTarget(SpriteType thrown);
    void throwEnemyPiece(GBaseSprite& piece, GBaseSprite& target, bool asCover);
    /// Counts a flight, and gives the callback for its end.
    Callback flight(Callback landing = {});

    Board& board;
    int inFlight = 0;
    bool enemyExpected = false;
    /// One piece of a throw at most is aimed beside a fence.
    bool fenceTried = false;
};

} // namespace vork

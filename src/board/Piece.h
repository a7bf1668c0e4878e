#pragma once

#include "board/Cell.h"
#include "board/SpriteType.h"

namespace vork {

enum class PieceClass { Bullet, CommanBullet, Prop, Block };

/// What the rules know of a piece. It holds no node, so the planner and the tests can play with copies.
struct Piece {
    PieceClass pieceClass = PieceClass::Bullet;
    /// A colourless bullet borrows the type of the chain being drawn.
    SpriteType type = SpriteType::None;
    /// Off the board for covers, edge bars and rewards.
    Cell cell;
    int life = 1;
    /// The life of the slime on it.
    int coverLife = 0;
    bool hooked = false;
    /// It is leaving its cell under gravity, and stays in the grid there until it arrives.
    bool moving = false;
    /// Taken: something that flies this turn has chosen it, so nothing else will.
    bool targeted = false;

    /// A coloured piece of any kind, or the colourless bullet.
    bool isBullet() const { return pieceClass == PieceClass::Bullet || isCommanBullet(); }
    bool isCommanBullet() const { return pieceClass == PieceClass::CommanBullet; }
    bool isProp() const { return pieceClass == PieceClass::Prop; }
    bool isBlock() const { return pieceClass == PieceClass::Block; }
    bool isCover() const { return coverLife > 0; }
    bool isGrass() const { return type == SpriteType::Grass; }
    bool isClick() const { return pieceClass == PieceClass::Bullet; }
    /// Whether it belongs in a chain of that type, or counts for a goal of it.
    bool isSameType(SpriteType other) const { return isCommanBullet() || isSameColor(type, other); }

    bool isChainable() const { return isBullet() && !isCover(); }
    bool canStartChain() const { return isClick() && !isCover() && !isAround(type); }
    /// A bullet under neither slime nor a hook.
    bool isFreeBullet() const { return isChainable() && !hooked; }
    bool canFall() const { return !isBlock() && type != SpriteType::Egg && !isCover() && !hooked; }
};

/// A board as the rules read it: the live one, the planner's shadow of it, or a trial arrangement.
class PieceGrid {
public:
    /// Null for an empty cell and for one off the board.
    virtual const Piece* pieceAt(Cell cell) const = 0;

protected:
    ~PieceGrid() = default;
};

} // namespace vork

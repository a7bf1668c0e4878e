#pragma once

#include "board/Piece.h"
#include "engine/scene/Sprite.h"

#include <vector>

namespace vork {

/// Pieces are drawn at twice the size of a cell and rest at this scale.
inline constexpr float kPieceScale = 0.5f;

/// A piece as it is shown: anything that sits in a cell, lies on one or closes an edge. `createSP` (PieceKinds.h)
/// chooses the subclass.
class GBaseSprite : public Sprite, public Piece {
public:
    SpriteType getType() const { return type; }
    int getIndexX() const { return cell.x; }
    int getIndexY() const { return cell.y; }

    /// The piece's reaction to a change of its type, state or life: it shows the matching picture and, once
    /// destroyed, plays its effect, pays its reward and leaves the board.
    virtual void exeAction() = 0;

    void setType(SpriteType newType);
    /// Takes it into the chain or out of it.
    void setSelect(bool inChain);
    bool isSelect() const { return state == SpriteState::Pressed; }
    /// A skill or a bomb of the chain will clear it.
    bool isMarked() const { return reached || bombed; }
    /// Lays it on its side, to show that its skill will sweep the other way.
    void setSelfRotate(bool turned);
    void wobble(float delay = 0);

    /// Slime takes a plain hit in the piece's place. A skill wipes the slime off, and a bomb goes through it.
    void removeLife(int amount);
    void removeCover();
    /// The whole cell less its corners, so that a diagonal drag passes between two neighbours.
    bool containsSelfPoint(Vec2 point) const;

    SpriteState state = SpriteState::Normal;
    /// A row, column or fan of the chain reaches it.
    bool reached = false;
    /// A bomb that the chain reaches marks it.
    bool bombed = false;
    /// An area piece of the chain has changed its type.
    bool converted = false;
    /// False for what an enemy has placed since the last chain, which must wait a turn before it acts.
    bool settled = true;
    /// A diamond laid by the tile map that has never moved; reshuffles leave it alone.
    bool onStartCell = false;
    /// An earth block has sent it out, and it stands at scale 1 with a picture made for that, until it first wobbles.
    bool sentOut = false;
    /// Chosen this turn as a good place for an egg.
    bool eggTarget = false;

protected:
    void playAnim();
};

using PieceList = std::vector<Ref<GBaseSprite>>;

Cells cellsOf(const PieceList& pieces);

} // namespace vork

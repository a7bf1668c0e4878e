#pragma once

#include "board/LevelRun.h"
#include "board/chain/AreaPreview.h"
#include "board/chain/SkillPreview.h"

namespace vork {

/// Turns the player's touches into a chain, or into the use of an armed prop, and shows what the chain would do.
class ChainInput {
public:
    explicit ChainInput(Board& board) : board(board) {}

    bool onTouchBegan(Vec2 point);
    void onTouchMoved(Vec2 point);
    void onTouchEnded();
    /// Abandons the chain.
    void reHideSet();

    const Chain& chain() const { return drawn; }
    /// Dims the pieces that cannot join the chain, or brings them all back.
    void dealShade(bool dim);

private:
    bool applyProp(BoardProp prop, GBaseSprite& piece);
    void playPropParticle(const GBaseSprite& piece);
    void startChain(GBaseSprite& piece, Vec2 point);
    void extend(GBaseSprite& piece);
    void stepBack();
    void addId(GBaseSprite& piece);
    bool removeId();
    void setColorlessType(SpriteType type);
    void dealAttackValue();

    void reSet();
    void undo();
    void clear();

    Board& board;
    Chain drawn;
    SkillPreview skills{board, drawn};
    AreaPreview areas{board, drawn};
    /// The prop that this touch has applied.
    std::optional<BoardProp> appliedProp;
};

} // namespace vork

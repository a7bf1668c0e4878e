#pragma once

#include "board/chain/Chain.h"

namespace vork {

struct Board;

/// The row, column or fan skill that travels to the end of the chain, and the marks on what it will clear.
class SkillPreview {
public:
    SkillPreview(Board& board, const Chain& chain) : board(board), chain(chain) {}

    /// The piece has just joined the chain.
    void dealBSpriteHengShu(GBaseSprite& piece);
    /// The chain's last piece has just left it.
    void reBackBSpriteHengShu();
    /// Marks afresh what the skills reach.
    void dealSkill();
    /// The chain has been cleared.
    void clearHengShu();

    bool isBombZha() const { return bombReached; }

private:
    /// A piece that joined while the chain held a skill.
    struct Holder {
        Ref<GBaseSprite> piece;
        SpriteType joinedAs;

        /// Skill pieces and hooked ones keep their own type.
        bool tookSkill() const { return !isSkill(joinedAs) && !piece->hooked; }
    };

    Board& board;
    const Chain& chain;
    std::vector<Holder> holders;
    SpriteType latestSkill = SpriteType::None;
    bool bombReached = false;
};

} // namespace vork

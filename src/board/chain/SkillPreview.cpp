/*
 * Passes a skill along the chain by swapping piece types, and marks what the skills will clear.
 * `holders` records the pieces that joined from the first skill on, so that a step back can
 * reverse each swap. dealSkill must follow a join or a leave, as it rebuilds the marks from the
 * current types.
 */
#include "board/chain/SkillPreview.h"

#include "board/Board.h"
#include "board/SkillEffectManager.h"
#include "board/rules/Sweeps.h"

namespace vork {

void SkillPreview::dealBSpriteHengShu(GBaseSprite& piece) {
    if (isSkill(piece.type))
        latestSkill = piece.type;
    else if (holders.empty())
        return;

    const Holder joining{&piece, piece.type};
    // In a chain of row skill A, plain B, column skill C and plain D, none hooked, B takes the row
    // skill, C keeps its own and D takes C's. A and C end up plain, while B and D hold the skills.
    if (joining.tookSkill()) {
        GBaseSprite& giver = *holders.back().piece;
        piece.setType(giver.type);
        giver.setType(colorOf(chain.type));
    }
    holders.push_back(joining);
}

void SkillPreview::reBackBSpriteHengShu() {
    if (holders.empty())
        return;
    const Holder leaving = holders.back();
    holders.pop_back();
    if (leaving.tookSkill()) {
        // back() is valid here: the first holder is a skill piece, which took nothing, so a piece
        // that did take a skill has one before it.
        holders.back().piece->setType(leaving.piece->type);
        leaving.piece->setType(leaving.joinedAs);
    }
}

void SkillPreview::clearHengShu() {
    holders.clear();
    bombReached = false;
    SkillEffectManager::getInstance().removeOreEffect();
    for (GBaseSprite* piece : board.grid.pieces()) {
        piece->reached = piece->bombed = false;
        piece->setSelfRotate(false);
    }
}

void SkillPreview::dealSkill() {
    ChainSkills skills{.chain = cellsOf(chain.pieces), .latest = latestSkill};
    // Holders that have handed their skill on are plain by now and are left out.
    for (const Holder& holder : holders)
        if (isSkill(holder.piece->type))
            skills.holders.push_back(holder.piece->cell);
    const SkillMarks marks =
        markSkills(board.grid, skills, [this](SpriteType type) { return board.run.getAttackDistance(type); });

    PieceList marked;
    for (GBaseSprite* piece : board.grid.pieces()) {
        const SkillMarks::Mark& mark = marks.at[piece->cell];
        piece->reached = mark.reached;
        piece->bombed = mark.bombed;
        piece->setSelfRotate(mark.turned);
        if (piece->isMarked())
            marked.emplace_back(piece);
        // A colourless bullet that a bomb takes goes to the green hero, whom every player has, unless it has a skill to
        // fire or to hand on.
        if (piece->isCommanBullet() && isPlain(piece->type) && (holders.empty() || holders.back().piece != piece))
            piece->type = piece->bombed ? SpriteType::Green : colorOf(chain.type);
    }
    bombReached = marks.bombReached;
    SkillEffectManager::getInstance().removeOreEffect();
    SkillEffectManager::getInstance().addOreEffect(marked);
}

} // namespace vork

#pragma once

#include "lottery/LotteryAward.h"
#include "roles/Skill.h"
#include "tables/LevelData.h"

#include <span>

/// What the offers draw and choose.
namespace vork {

/// Gives the player a random skill that they lack, and its role. No skill is drawn while some role lacks an earlier
/// one. Null when there is none left.
const Skill* giveRandomSkill();

/// The pin-up bag raises a skill by one grade.
inline constexpr int kDegreesPerGrade = 5;

/// A skill that was taken into the level, at its stored degree.
struct TeamSkill {
    const Skill* skill;
    int degree;
};

/// The owned roles' skills in the current game, in colour order.
std::vector<TeamSkill> currentTeam();

/// The skill that the pin-up bag offers to raise: the weakest area skill of a colour that the level asks for, else
/// the weakest skill of another shape, else any. Null when none has a whole grade left to gain.
const Skill* chooseSkillToRaise(std::span<const TeamSkill> team, std::span<const LevelGoal> goals);

/// The chest gives twice what the lottery draws.
LotteryAward doubledPrize(LotteryAward drawn);
/// Its last prize is a heap of diamonds whatever was drawn, and a bigger one when it is shown to a player who refused.
LotteryAward hiddenPrize(LotteryAward drawn, bool refused);

} // namespace vork

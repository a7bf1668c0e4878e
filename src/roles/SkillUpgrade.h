#pragma once

#include <optional>

#include "roles/Skill.h"

/// Raising a skill, for every screen that does it. Nothing here saves the player's document.
namespace vork {

/// Stores the degree that lies `degrees` higher, `kMaxDegree` at most, and its power. Returns the power gained.
int raiseSkill(const Skill& skill, int degrees = 1);

/// A degree that has been paid for and stored.
struct SkillUpgrade {
    UpgradeNeed paid;
    int powerGain = 0;
};

/// Pays for the next degree, with diamonds for the roses that are missing, and raises the skill. Nothing happens when
/// the diamonds do not reach or there is no next degree.
std::optional<SkillUpgrade> buyNextDegree(const Skill& skill);

/// Has a retry of the current level use the skills as they are now. The first two levels keep their fixed heroes.
void updateCurrentRoomSkillInfo();

} // namespace vork

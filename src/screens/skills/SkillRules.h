#pragma once

#include "roles/Role.h"

#include <array>
#include <string>

/// What the skill selection screen decides, as plain functions of the player's values.
namespace vork::skills {

/// The view of the land that the level lies in.
std::string scenePicture(int level);

/// Whether each of a role's three skills is active.
using ActiveSkills = std::array<bool, kSkillNos.size()>;

/// The skill that a role takes into the level: the one on show if it is active, else the last one played, else any
/// other. A role without an active skill keeps its last one.
SkillNo settleSkill(RoleColorType color, SkillNo shown, SkillNo lastPlayed, const ActiveSkills& active);

enum class Offer { None, FirstPurchase, LimitedSale };
/// What the offer button advertises.
Offer buttonOffer(int passLevel, bool hasPurchased, bool saleRunning);

/// The lucky-role bag comes once, to a player who lacks just one role.
bool isLuckyRoleDue(int passLevel, bool alreadyOffered, int missingRoles);

} // namespace vork::skills

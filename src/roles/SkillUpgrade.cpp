/*
 * Raises skills, takes the payment for a degree and refreshes the skills recorded for the level. A
 * raise writes the degree and its power together but leaves the record alone; that is the work of
 * `updateCurrentRoomSkillInfo`.
 */
#include "roles/SkillUpgrade.h"

#include <algorithm>

#include "data/GameDataManager.h"

namespace vork {
namespace {
constexpr int kLastLevelWithFixedSkills = 2;
} // namespace

int raiseSkill(const Skill& skill, int degrees) {
    GameDataManager& data = GameDataManager::getInstance();
    const int before = data.number(skill.degreeKey());
    // Capping before the addition keeps the sum at `kMaxDegree` or less: 18 raised by 5 gives
    // min(18, 15) + 5 = 20.
    const int after = std::min(before, kMaxDegree - degrees) + degrees;
    const int power = data.queryRoleSkillPower(skill.color, skill.no, after);
    data.updateUserDataByColor(skill.color, skill.no, RoleDataKey::Degree, after);
    data.updateUserDataByColor(skill.color, skill.no, RoleDataKey::Power, power);
    return power - data.queryRoleSkillPower(skill.color, skill.no, before);
}

std::optional<SkillUpgrade> buyNextDegree(const Skill& skill) {
    GameDataManager& data = GameDataManager::getInstance();
    const int degree = data.number(skill.degreeKey());
    const UpgradeNeed need = data.queryUpGradeUserNeed(skill.no, degree);
    // Both refusals come before the first subtraction, so a refused purchase costs nothing. A need
    // of no diamonds passes whatever the balance.
    if (degree >= kMaxDegree || (need.zuan > 0 && need.zuan > data.number(UserDataKey::Diamond)))
        return std::nullopt;
    data.subtract(UserDataKey::Xiancao, need.xiancao);
    data.subtract(UserDataKey::Xianguo, need.xianguo);
    data.subtract(UserDataKey::Diamond, need.zuan);
    return SkillUpgrade{need, raiseSkill(skill)};
}

void updateCurrentRoomSkillInfo() {
    GameDataManager& data = GameDataManager::getInstance();
    if (data.number(UserDataKey::PassLevel) > kLastLevelWithFixedSkills)
        data.updateCurrentGameSkillInfo(data.historySkillChoice());
}

} // namespace vork

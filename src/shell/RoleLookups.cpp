/*
 * Answers what the screens ask about a role's skill: area, texts and pictures. Each query first
 * finds the skill, and gives 0 or an empty string when there is none. The area and the description
 * depend on the degree passed in, while `queryRoleImg` reads the player's stored degree.
 */
#include "data/FormatText.h"
#include "data/GameDataManager.h"
#include "shell/CustomsManager.h"

namespace vork {
namespace {

/// How many pieces a skill covers at each grade.
std::array<int, kMaxGrade> areaByGrade(SkillType type) {
    switch (type) {
    case SkillType::Area: return {8, 12, 16, 20, 24};
    case SkillType::San: return {8, 8, 12, 16, 20};
    default: return {5, 7, 9, 11, 13};
    }
}

/// Any number but 1 and 2 means skill three.
const Skill* skillOrThird(RoleColorType color, int skill) {
    // The role is checked first because `skillOf` returns a reference and has no way to report a
    // missing role.
    return findRole(color) ? &skillOf(color, SkillNo{skill}) : nullptr;
}

std::string displayText(ChineseKey key) {
    return GameDataManager::getInstance().getChineseWord(key);
}

} // namespace

int CustomsManager::querySkillAreaNum(RoleColorType color, int skill, int degree) const {
    const Skill* found = skillOrThird(color, skill);
    // Grades count from 1 and the array from 0: an Area skill at grade 3 reads index 2, which is
    // 16.
    return found ? areaByGrade(found->type)[static_cast<std::size_t>(gradeOfDegree(degree) - 1)] : 0;
}

std::string CustomsManager::queryRoleSkillDesc(RoleColorType color, int skill, int degree) const {
    const Skill* found = skillOrThird(color, skill);
    if (!found)
        return {};
    const std::string pattern = displayText(found->shape().description);
    const int area = querySkillAreaNum(color, skill, degree);
    // Only the text of an Area skill is given a second value, the name of the role's colour.
    return found->type == SkillType::Area ? formatText(pattern, area, displayText(found->role().colorName))
                                          : formatText(pattern, area);
}

std::string CustomsManager::queryRoleName(RoleColorType color, int skill) const {
    const Skill* found = skillOrThird(color, skill);
    return found ? displayText(found->name) : "";
}

std::string CustomsManager::queryRoleTypeSkillIcon(RoleColorType color, int skill) const {
    const Skill* found = skillOrThird(color, skill);
    return found ? found->icon() : "";
}

std::string CustomsManager::queryRolePinImg(RoleColorType color, int skill, int grade) const {
    const Skill* found = findSkill(color, SkillNo{skill});
    // A grade outside 1 to `kMaxGrade` - 1 shows the picture of the highest grade, so 0 does too.
    return found ? found->gradePicture(grade >= 1 && grade < kMaxGrade ? grade : kMaxGrade) : "";
}

std::string CustomsManager::queryRoleImg(RoleColorType color, int skill) const {
    const Skill* found = findSkill(color, SkillNo{skill});
    if (!found)
        return {};
    return found->gradePicture(gradeOfDegree(GameDataManager::getInstance().queryTheRoleDegree(color, found->no)));
}

} // namespace vork

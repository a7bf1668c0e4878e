/*
 * Answers which roles and skills the player has and how far they are raised, and writes unlocks,
 * degrees and powers. Everything is read and stored as flags and numbers under the keys that the
 * role and skill tables supply. The methods treat an odd slot in two ways: those built on
 * `findSkill` find nothing, while those built on `skillOf` take skill three. The latter check the
 * colour with `findRole` first, because `skillOf` would otherwise fall back on the first role and
 * read or write its data.
 */
#include <algorithm>

#include "data/GameDataManager.h"

namespace vork {

bool GameDataManager::haveTheRoleSkillActive(RoleColorType color, SkillNo no) {
    const Skill* skill = findSkill(color, no);
    return skill && flag(skill->activeKey());
}

int GameDataManager::queryTheRoleSkillNum(RoleColorType color) {
    return static_cast<int>(
        std::ranges::count_if(kSkillNos, [&](SkillNo no) { return haveTheRoleSkillActive(color, no); }));
}

int GameDataManager::queryTheNumOfSkills() {
    int count = 0;
    // Active flags of a role that is not owned do not count: two active skills of an owned green
    // and one of an unowned red make 2.
    for (const Role& role : kRoles)
        if (flag(role.ownedKey))
            count += queryTheRoleSkillNum(role.color);
    return count;
}

bool GameDataManager::checkHasEnoughSkill(int count) {
    return queryTheNumOfSkills() >= count;
}

bool GameDataManager::checkHasEnoughDegreeSkill(int count, int degree) {
    const auto qualifies = [&](const Skill& skill) {
        // Ownership and degree decide; the active flag is not consulted.
        return flag(skill.role().ownedKey) && number(skill.degreeKey()) >= degree;
    };
    return std::ranges::count_if(allSkills(), qualifies) >= count;
}

std::vector<RoleColorType> GameDataManager::queryRoleUnAchieveByLevel(SkillNo no) {
    std::vector<RoleColorType> colors;
    // Ownership plays no part. A slot outside 1 to 3 is active for no role, so it lists all five
    // colours.
    for (const Role& role : kRoles)
        if (!haveTheRoleSkillActive(role.color, no))
            colors.push_back(role.color);
    return colors;
}

std::vector<std::string> GameDataManager::queryTheRoleUnAchieve(SkillNo no) {
    std::vector<std::string> words;
    for (const RoleColorType color : queryRoleUnAchieveByLevel(no))
        words.emplace_back(roleOf(color).word);
    return words;
}

void GameDataManager::unLockRoleSkill(RoleColorType color, SkillNo no) {
    // The two lookups are independent: a valid colour with slot `Four` makes the role owned and
    // activates no skill.
    if (const Role* role = findRole(color))
        setFlag(role->ownedKey, true);
    if (const Skill* skill = findSkill(color, no))
        setFlag(skill->activeKey(), true);
}

void GameDataManager::unLockRoleByColor(RoleColorType color, SkillNo no) {
    // `skillOf` settles the slot first, so `None` or `Four` unlocks the role together with its
    // skill three.
    if (findRole(color))
        unLockRoleSkill(color, skillOf(color, no).no);
}

void GameDataManager::updateUserDataByColor(RoleColorType color, SkillNo no, RoleDataKey key, int value) {
    if (!findRole(color))
        return;
    const Skill& skill = skillOf(color, no);
    if (key == RoleDataKey::Degree)
        setNumber(skill.degreeKey(), value);
    else if (key == RoleDataKey::Power)
        setNumber(skill.powerKey(), value);
}

int GameDataManager::queryTheRoleDegree(RoleColorType color, SkillNo no) {
    // An unknown colour gives degree 0, which `queryTheRolePinDegree` turns into grade 1.
    return findRole(color) ? number(skillOf(color, no).degreeKey()) : 0;
}

int GameDataManager::queryTheRolePinDegree(RoleColorType color, SkillNo no) {
    return gradeOfDegree(queryTheRoleDegree(color, no));
}

SkillEffectType GameDataManager::queryTheRoleSkillEffectType(RoleColorType color, SkillNo no) {
    return findRole(color) ? skillOf(color, no).shape().effect : SkillEffectType::None;
}

std::string GameDataManager::getRoleIconImg(RoleColorType color, SkillNo no, int degree) {
    const Skill* skill = findSkill(color, no);
    // Uses the degree passed in, not the stored one: purple, slot two and degree 12 give grade 12
    // / 5 + 1 = 3.
    return skill ? skill->gradePicture(gradeOfDegree(degree)) : std::string();
}

} // namespace vork

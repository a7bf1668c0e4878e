/*
 * Loads the skill document into the tables, answers for a skill's numbers at a given degree, and
 * records the skill that each role takes into a level. The record is a copy made by
 * `updateCurrentGameSkillInfo`, so a degree raised later shows in it after that method has run
 * again. The document has to be set first, as numbers without a table entry come out as 0.
 */
#include "data/GameDataManager.h"
#include "data/UserKeys.h"

namespace vork {

void GameDataManager::setSkillOrginData(StringMap document) {
    skillOrginData = std::move(document);
    // With an empty document the tables keep their earlier numbers, although `skillOrginData` has
    // been replaced.
    parseSkillModeInfo();
}

void GameDataManager::parseSkillModeInfo() {
    skillTables.parse(skillOrginData);
}

SkillType GameDataManager::getSkillType(std::string_view shapeText) {
    // `San` is left out because it is the fallback: "san_xiao" and any unknown text both end
    // there.
    for (const SkillType type : {SkillType::Column, SkillType::Row, SkillType::Area})
        if (shapeOf(type).text == shapeText)
            return type;
    return SkillType::San;
}

int GameDataManager::querySkillPower(RoleType role, SkillNo no, int degree) const {
    const Skill* skill = findSkill(role, no);
    return skill ? skillTables.power(*skill, degree) : 0;
}

int GameDataManager::querySkillCdTime(RoleType role, SkillNo no, int degree) const {
    const Skill* skill = findSkill(role, no);
    return skill ? skillTables.coolDown(*skill, degree) : 0;
}

int GameDataManager::querySkillDistance(RoleType role, SkillNo no, int degree) const {
    const Skill* skill = findSkill(role, no);
    return skill ? skillTables.distance(*skill, degree) : 0;
}

int GameDataManager::queryYingSkillPower(RoleType role, SkillNo no) {
    const Skill* skill = findSkill(role, no);
    // Takes the degree from the player's data, where the queries above have it passed in.
    return skill ? skillTables.yingPower(*skill, number(skill->degreeKey())) : 0;
}

int GameDataManager::queryRoleSkillPower(RoleColorType color, SkillNo no, int degree) const {
    // Only the colour is checked, so slot `None` or `Four` gives the power of skill three, where
    // `querySkillPower` gives 0.
    return findRole(color) ? skillTables.power(skillOf(color, no), degree) : 0;
}

void GameDataManager::updateCurrentGameSkillInfo(const SkillChoice& choice) {
    for (const Role& role : kRoles) {
        const auto chosen = choice.find(role.color);
        // A role missing from the choice is passed on as `None`, which `skillOf` turns into skill
        // three. The record therefore holds a real slot for each of the five roles.
        const Skill& skill = skillOf(role.color, chosen == choice.end() ? SkillNo::None : chosen->second);
        const int degree = number(skill.degreeKey());
        // The power is the stored number, whereas `yingPower`, `cd` and `distance` are read from
        // the tables at the stored degree.
        currentGameSkillInfo[role.color] = {
            .skillNo = skill.no,
            .type = skill.type,
            .degree = degree,
            .power = number(skill.powerKey()),
            .yingPower = skillTables.yingPower(skill, degree),
            .cd = skillTables.coolDown(skill, degree),
            .distance = skillTables.distance(skill, degree),
            .name = getChineseWord(skill.name),
            .picName = skill.picName(),
        };
    }
}

SkillChoice GameDataManager::historySkillChoice() {
    SkillChoice choice;
    for (const Role& role : kRoles)
        choice[role.color] = static_cast<SkillNo>(number(role.historyKey));
    return choice;
}

std::optional<RoleSkillInfo> GameDataManager::getCurrentRoleSkillInfoByColor(RoleColorType color) const {
    const Role* role = findRole(color);
    // No value means that the role is unknown or not owned. An owned role without a record gets a
    // default `RoleSkillInfo`, whose slot is `None`, so callers must tell the two apart.
    if (!role || textOf(user.document(), findUserKey(role->ownedKey)->storageKey) != "1")
        return std::nullopt;
    const auto recorded = currentGameSkillInfo.find(color);
    return recorded == currentGameSkillInfo.end() ? RoleSkillInfo() : recorded->second;
}

std::optional<RoleSkillInfo> GameDataManager::getCurrentRoleSkillInfo(RoleType type) const {
    const Role* role = findRole(type);
    return role ? getCurrentRoleSkillInfoByColor(role->color) : std::nullopt;
}

} // namespace vork

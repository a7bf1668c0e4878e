/*
 * Works out what the next degree of a skill costs the player and counts the skills that can be
 * raised. A price comes from the skill tables, is split by `needFor` into stock and diamonds, and
 * is then held against the diamond balance.
 */
#include <algorithm>

#include "data/GameDataManager.h"

namespace vork {
namespace {

using enum UserDataKey;

int missing(int price, int stock) {
    // The subtraction runs in 64 bits so that extreme values cannot overflow. A price of 30 with
    // 12 in stock misses 18; with 50 in stock, 0.
    return std::max(0, clampToInt(std::int64_t{price} - stock));
}

UpgradeNeed needFor(UpgradePrice price, int xiancao, int xianguo) {
    // Each kind is settled by itself: a surplus of one does not make up for a lack of the other.
    return {std::min(price.xiancao, xiancao), std::min(price.xianguo, xianguo),
            GameDataManager::transformXianCaoToDiamond(missing(price.xiancao, xiancao)) +
                GameDataManager::transformXianGuoToDiamond(missing(price.xianguo, xianguo))};
}

bool canPayNextDegree(GameDataManager& data, const Skill& skill) {
    const UpgradePrice price = data.queryUpGradeCondition(skill.no, data.number(skill.degreeKey()));
    return data.checkWhetherCanUpdate(price, data.number(Xiancao), data.number(Xianguo));
}

} // namespace

UpgradePrice GameDataManager::queryUpGradeCondition(SkillNo no, int degree) const {
    return skillTables.price(no, degree);
}

UpgradeNeed GameDataManager::queryUpGradeUserNeed(SkillNo no, int degree) {
    return needFor(queryUpGradeCondition(no, degree), number(Xiancao), number(Xianguo));
}

bool GameDataManager::checkWhetherCanUpdate(UpgradePrice price, int xiancao, int xianguo) {
    const bool isInStock = xiancao >= price.xiancao && xianguo >= price.xianguo;
    return isInStock || needFor(price, xiancao, xianguo).zuan <= number(Diamond);
}

bool GameDataManager::isTheRoleCanUpGrade(RoleColorType color, SkillNo no) {
    const Skill* skill = findSkill(color, no);
    // Ownership of the role is not checked here, unlike in `queryTheUpGradeSkillNumByRole`.
    return skill && number(skill->activeKey()) != 0 && number(skill->degreeKey()) != kMaxDegree &&
           canPayNextDegree(*this, *skill);
}

int GameDataManager::queryTheUpGradeSkillNumByRole(RoleType type) {
    const Role* role = findRole(type);
    if (!role || number(role->ownedKey) == 0)
        return 0;
    return static_cast<int>(std::ranges::count_if(kSkillNos, [&](SkillNo no) {
        const Skill& skill = skillOf(role->color, no);
        // The degree is tested before the price, as a price without a table entry reads as zero
        // and would count as payable.
        return flag(skill.activeKey()) && number(skill.degreeKey()) < kMaxDegree && canPayNextDegree(*this, skill);
    }));
}

int GameDataManager::haveRoleCanUpgrade() {
    int count = 0;
    for (const Role& role : kRoles)
        count += queryTheUpGradeSkillNumByRole(role.type);
    return count;
}

} // namespace vork

/*
 * Checks the progression rules of the user data: what a degree costs, which skills can be raised,
 * what counts towards a gate and which keys an unlock writes. A test changes its data step by
 * step, so later expectations rest on earlier calls; the purse, for one, is filled before
 * affordability is asked.
 */
#include "support/DataTest.h"

namespace vork {
namespace {

using enum RoleColorType;
using enum SkillNo;
using testing::ElementsAre;

class Progression : public test::DataTest {
protected:
    void fillPurse(int xiancao, int xianguo, int diamonds) {
        data.setNumber(UserDataKey::Xiancao, xiancao);
        data.setNumber(UserDataKey::Xianguo, xianguo);
        data.setNumber(UserDataKey::Diamond, diamonds);
    }
};

TEST_F(Progression, DiamondsMakeUpForMissingRoses) {
    const UpgradePrice price = data.queryUpGradeCondition(One, 5);
    ASSERT_EQ(price, (UpgradePrice{1450, 10}));
    // A row holds xiancao, xianguo and the expected need, with diamonds last. Against a price of
    // 1450 and 10, 6 missing xianguo cost 6 diamonds, 100 missing xiancao cost 22, and the last
    // row lacks both and needs 28.
    const std::tuple<int, int, UpgradeNeed> cases[] = {
        {1450, 10, {1450, 10, 0}}, {9000, 4, {1450, 4, 6}}, {1350, 50, {1350, 10, 22}}, {1350, 4, {1350, 4, 28}}};
    for (const auto& [xiancao, xianguo, need] : cases) {
        fillPurse(xiancao, xianguo, need.zuan);
        EXPECT_EQ(data.queryUpGradeUserNeed(One, 5), need);
        EXPECT_TRUE(data.checkWhetherCanUpdate(price, xiancao, xianguo));
        // The purse held exactly the diamonds needed, so one less must refuse the upgrade, except
        // where materials alone cover the price.
        data.subtract(UserDataKey::Diamond, 1);
        EXPECT_EQ(data.checkWhetherCanUpdate(price, xiancao, xianguo), need.zuan == 0);
    }
    EXPECT_EQ(data.queryUpGradeCondition(Three, 19), (UpgradePrice{20700, 4700}));
    EXPECT_EQ(data.queryUpGradeUserNeed(One, 21), UpgradeNeed());
    EXPECT_EQ(data.queryUpGradeUserNeed(Four, 1), UpgradeNeed());
}

TEST_F(Progression, EachActiveSkillIsJudgedAgainstTheWholePurse) {
    fillPurse(200, 10, 0);
    data.unLockRoleSkill(Green, Two);
    data.unLockRoleSkill(Green, Three);
    data.unLockRoleSkill(Yellow, One);
    EXPECT_EQ(data.queryTheUpGradeSkillNumByRole(RoleType::Green), 2);
    EXPECT_EQ(data.haveRoleCanUpgrade(), 3);
    EXPECT_FALSE(data.isTheRoleCanUpGrade(Blue, One));

    // Without its role flag Yellow drops out of the total, 3 - 1 = 2, while the question about the
    // single skill still says yes.
    data.setFlag(UserDataKey::RoleTwo, false);
    EXPECT_EQ(data.haveRoleCanUpgrade(), 2);
    EXPECT_TRUE(data.isTheRoleCanUpGrade(Yellow, One));

    fillPurse(999999, 999999, 0);
    // With a purse this full only the degree can stand in the way, so Green keeps slots Two and
    // Three.
    data.updateUserDataByColor(Green, One, RoleDataKey::Degree, kMaxDegree);
    EXPECT_FALSE(data.isTheRoleCanUpGrade(Green, One));
    EXPECT_EQ(data.haveRoleCanUpgrade(), 2);
}

TEST_F(Progression, OnlyOwnedRolesCountTowardsALevelGate) {
    // Red gets slot Two but not slot One, and is still listed as lacking One. The gate therefore
    // counts two skills, not three.
    data.unLockRoleSkill(Red, Two);
    data.setFlag(UserDataKey::RoleThreeSkillOne, true);
    EXPECT_EQ(data.queryTheRoleSkillNum(Blue), 1);
    EXPECT_TRUE(data.checkHasEnoughSkill(2));
    EXPECT_FALSE(data.checkHasEnoughSkill(3));
    EXPECT_THAT(data.queryTheRoleUnAchieve(One), ElementsAre("yellow", "purple", "red"));

    data.updateUserDataByColor(Red, Three, RoleDataKey::Degree, 5);
    data.updateUserDataByColor(Blue, One, RoleDataKey::Degree, 5);
    EXPECT_TRUE(data.checkHasEnoughDegreeSkill(1, 5));
    EXPECT_FALSE(data.checkHasEnoughDegreeSkill(2, 5));
}

TEST_F(Progression, UnlockingTreatsOddSlotsAndColoursAsDocumented) {
    // Starting from an empty document lets the final comparison show exactly which keys were
    // written. Yellow with slot Four ends up in slot three, Blue with slot Four gets the role
    // alone, and the values outside the enums add nothing.
    data.setUserOrginData({});
    data.unLockRoleByColor(Yellow, Four);
    data.unLockRoleSkill(Blue, Four);
    data.unLockRoleByColor(RoleColorType{99}, One);
    data.updateUserDataByColor(RoleColorType{105}, One, RoleDataKey::Power, 1);
    data.updateUserDataByColor(Green, One, RoleDataKey{102}, 1);
    EXPECT_EQ(data.getUserOrginData(),
              (StringMap{{"role_two", "1"}, {"role_two_skill_three", "1"}, {"role_three", "1"}}));
}

} // namespace
} // namespace vork

/*
 * Checks the skill table, the per-degree number lists and the skill choice made for a game against
 * one another. The numbers start from a built-in document that a test may replace, and the choice
 * copies them together with the player's stored values when it is updated. Texts, degrees and
 * powers meant to show in a choice therefore have to be set before that update.
 */
#include "data/UserKeys.h"
#include "support/DataTest.h"

namespace vork {
namespace {

using enum RoleColorType;
using enum SkillNo;
using Skills = test::DataTest;

TEST_F(Skills, EachRowNamesItsOwnKeysTextsAndPiece) {
    for (const Skill& skill : allSkills()) {
        const std::string slot(skill.slotWord());
        // The expected names are built from the role's own storage key and word, so a row that
        // points at another role's or slot's key fails here.
        const std::string storage = findUserKey(skill.role().ownedKey)->storageKey + "_skill_" + slot;
        const std::string text = std::string(skill.role().word) + "_" + slot;
        SCOPED_TRACE(text);
        EXPECT_EQ(findUserKey(skill.activeKey())->storageKey, storage);
        EXPECT_EQ(findUserKey(skill.degreeKey())->storageKey, storage + "_degree");
        EXPECT_EQ(findUserKey(skill.powerKey())->storageKey, storage + "_power");
        EXPECT_EQ(textKeyOf(skill.name), text + "_name");
        EXPECT_EQ(textKeyOf(skill.description), text + "_desc");
        // The power a fresh player has stored must agree with the list entry for degree 1.
        EXPECT_EQ(data.number(skill.powerKey()), data.querySkillPower(skill.role().type, skill.no, 1));
        EXPECT_EQ(data.getSkillType(skill.shape().text), skill.type);
        // The array is indexed by the numeric value of the skill type, so these four checks must
        // stay in the order of that enum.
        const bool fits[] = {isShu(skill.piece), isHeng(skill.piece), isAround(skill.piece), isShan(skill.piece)};
        EXPECT_TRUE(fits[static_cast<int>(skill.type)]);
    }
    EXPECT_EQ(skillOf(Purple, Two).icon(), "pink_shan_normal.png");
}

TEST_F(Skills, TheBuiltInDocumentHasTwentyDegreesOfEveryList) {
    const StringMap document = data.getSkillOrginData();
    // The exact size catches a list that is added or lost, and the loop then checks that the lists
    // reach degree 20.
    EXPECT_EQ(document.size(), 28u);
    for (const std::string& key : skillListKeys())
        EXPECT_EQ(splitList(textOf(document, key)).size(), 20u) << key;
}

TEST_F(Skills, NumbersComeFromTheListsOfTheSlotAndShape) {
    struct Case {
        RoleType role;
        SkillNo no;
        int degree;
        std::array<int, 4> powerYingCdDistance;
    };
    // The four figures stand in the order of the array built below: power, ying power, cooldown
    // and distance. Degrees 0 and 21 lie just outside the lists and give four zeros.
    const Case cases[] = {
        {RoleType::Green, One, 5, {250, 2250, 17, 7}},
        {RoleType::Green, Two, 3, {160, 0, 12, 3}},
        {RoleType::Green, Three, 20, {1250, 6250, 20, 9}},
        {RoleType::Yellow, Two, 4, {338, 2024, 16, 5}},
        {RoleType::Blue, Three, 20, {1250, 22500, 20, 13}},
        {RoleType::Purple, Two, 2, {262, 1312, 16, 3}},
        {RoleType::Purple, One, 10, {225, 0, 18, 7}},
        {RoleType::Red, Three, 14, {475, 0, 18, 5}},
        {RoleType::Red, One, 0, {}},
        {RoleType::Red, One, 21, {}},
    };
    for (const auto& [role, no, degree, expected] : cases) {
        // The ying power is asked for without a degree, so the degree has to be stored first; the
        // other three lookups get it as an argument.
        data.updateUserDataByColor(roleOf(role).color, no, RoleDataKey::Degree, degree);
        const std::array found = {data.querySkillPower(role, no, degree), data.queryYingSkillPower(role, no),
                                  data.querySkillCdTime(role, no, degree), data.querySkillDistance(role, no, degree)};
        EXPECT_EQ(found, expected) << roleOf(role).word << " " << slotWord(no);
    }
    // The two lookups treat slot Four differently: the one by role type gives 0, the one by colour
    // still finds a number.
    EXPECT_EQ(data.querySkillPower(RoleType::Red, Four, 1), 0);
    EXPECT_EQ(data.queryRoleSkillPower(Red, Four, 2), 175);
}

TEST_F(Skills, ANewDocumentReplacesTheTablesUnlessItIsEmpty) {
    // An empty document leaves the previous tables in force, so degree 1 still has its 150.
    data.setSkillOrginData({});
    EXPECT_EQ(data.queryRoleSkillPower(Green, One, 1), 150);
    // Empty entries are skipped, which turns the list into 5 and 7: degree 2 reads 7 and degree 3
    // is past the end. Green's slot One draws on a list this document lacks and gets 0.
    data.setSkillOrginData({{"skill_one_weak", ",5,,7,"}});
    EXPECT_EQ(data.queryRoleSkillPower(Green, One, 1), 0);
    EXPECT_EQ(data.queryRoleSkillPower(Yellow, One, 2), 7);
    EXPECT_EQ(data.queryRoleSkillPower(Yellow, One, 3), 0);
}

TEST_F(Skills, TheChoiceIsASnapshotThatOnlyOwnedRolesShow) {
    EXPECT_EQ(data.getCurrentRoleSkillInfoByColor(Green), RoleSkillInfo());
    data.setChineseMap({{"yellow_two_name", "Whirl"}});
    data.updateCurrentGameSkillInfo({{Yellow, Two}});
    // This comes after the choice was taken, so the 999 must not show in it; the choice below
    // still has 225.
    data.updateUserDataByColor(Yellow, Two, RoleDataKey::Power, 999);
    EXPECT_EQ(data.getCurrentRoleSkillInfoByColor(Green)->skillNo, Three);
    EXPECT_EQ(data.getCurrentRoleSkillInfoByColor(Yellow), std::nullopt);

    // Yellow was part of the choice all along. Owning the role is enough to reveal it, with no new
    // update.
    data.unLockRoleByColor(Yellow, One);
    EXPECT_EQ(data.getCurrentRoleSkillInfo(RoleType::Yellow),
              (RoleSkillInfo{Two, SkillType::Row, 1, 225, 1346, 16, 5, "Whirl", "tang_skill_two.png"}));
    // Updating from the history takes a fresh copy, and that is when the 999 arrives.
    data.setNumber(UserDataKey::HistoryYellowRoleSkill, 2);
    data.updateCurrentGameSkillInfo(data.historySkillChoice());
    EXPECT_EQ(data.getCurrentRoleSkillInfoByColor(Yellow)->power, 999);
    EXPECT_EQ(data.getCurrentRoleSkillInfoByColor(Green)->skillNo, One);
}

TEST_F(Skills, GradesRiseEveryFiveDegrees) {
    // The grade is the degree divided by 5, rounded down, plus 1 and at most 5. Degree 14 gives 2
    // + 1 = 3, and degree 25 would give 6 but stays at 5.
    for (const auto& [degree, grade] : std::map<int, int>{{0, 1}, {4, 1}, {5, 2}, {14, 3}, {19, 4}, {20, 5}, {25, 5}}) {
        data.updateUserDataByColor(Blue, Three, RoleDataKey::Degree, degree);
        EXPECT_EQ(data.queryTheRolePinDegree(Blue, Three), grade) << degree;
    }
    // Degree 12 falls in grade 3, and the file name carries the grade rather than the degree.
    EXPECT_EQ(data.getRoleIconImg(Purple, Two, 12), "purple_two_degree3_ok.png");
    EXPECT_EQ(data.getRoleIconImg(Red, Four, 5), "");
    EXPECT_EQ(data.queryTheRoleSkillEffectType(Red, Three), SkillEffectType::Area);
}

} // namespace
} // namespace vork

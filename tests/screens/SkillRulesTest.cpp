/*
 * Checks the skill screen's rules as plain functions, so no game has to be started.
 */
#include "screens/skills/SkillRules.h"

#include <gtest/gtest.h>

namespace vork::skills {
namespace {

using enum RoleColorType;

// A shown skill stays if it is active, otherwise the last played one is taken if it is active.
// Failing both, the first active skill is used, except that yellow prefers skill two. A last
// played number of 7 must be passed over, and with nothing active the last played number is
// returned.
TEST(SkillRulesTest, TheShownSkillGivesWayToTheLastPlayedAndThenToAnyActiveOne) {
    const struct {
        RoleColorType color;
        int shown;
        int lastPlayed;
        ActiveSkills active;
        int settled;
    } cases[] = {
        {Green, 2, 1, {true, true, true}, 2},     {Yellow, 1, 3, {false, true, true}, 3},
        {Blue, 3, 3, {true, true, false}, 1},     {Yellow, 3, 3, {true, true, false}, 2},
        {Yellow, 2, 2, {true, false, true}, 1},   {Purple, 1, 2, {false, false, true}, 3},
        {Red, 1, 1, {false, true, true}, 2},      {Red, 2, 7, {false, false, true}, 3},
        {Purple, 1, 3, {false, false, false}, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(settleSkill(c.color, SkillNo{c.shown}, SkillNo{c.lastPlayed}, c.active), SkillNo{c.settled})
            << "case " << &c - cases;
}

TEST(SkillRulesTest, OffersBeginAtTheirLevels) {
    EXPECT_EQ(buttonOffer(6, false, true), Offer::None);
    EXPECT_EQ(buttonOffer(7, false, true), Offer::FirstPurchase);
    EXPECT_EQ(buttonOffer(7, true, true), Offer::None);
    EXPECT_EQ(buttonOffer(8, true, true), Offer::LimitedSale);
    EXPECT_EQ(buttonOffer(8, true, false), Offer::None);

    // Due from level 8 on, if it was not offered before and exactly one role is missing.
    EXPECT_TRUE(isLuckyRoleDue(8, false, 1));
    EXPECT_FALSE(isLuckyRoleDue(7, false, 1));
    EXPECT_FALSE(isLuckyRoleDue(8, true, 1));
    EXPECT_FALSE(isLuckyRoleDue(8, false, 0));
    EXPECT_FALSE(isLuckyRoleDue(8, false, 2));
}

// The land is (level - 1) / 20 + 1 with a limit of 4, so level 20 gives 1, level 21 gives 2, and
// level 101 gives 4 instead of 6.
TEST(SkillRulesTest, EachLandHasTwentyLevels) {
    for (const auto& [level, land] : {std::pair{2, 1}, {20, 1}, {21, 2}, {40, 2}, {41, 3}, {60, 3}, {61, 4}, {101, 4}})
        EXPECT_EQ(scenePicture(level), "ui/skill_combine_layer/jz_scene" + std::to_string(land) + ".png") << level;
}

} // namespace
} // namespace vork::skills

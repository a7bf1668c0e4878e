/*
 * Checks the hall's rules as plain functions, without starting a game, with values on both sides
 * of each level limit.
 */
#include "screens/hall/HallRules.h"

#include <gtest/gtest.h>

namespace vork::hall {
namespace {

TEST(HallRules, TheLoginAwardNeedsLevelEightAndComesBeforeTheFirstPurchase) {
    EXPECT_EQ(dailyPopup(8, true, false), DailyPopup::LoginAward);
    EXPECT_EQ(dailyPopup(8, true, true), DailyPopup::LoginAward);
    EXPECT_EQ(dailyPopup(8, false, false), DailyPopup::FirstPurchase);
    EXPECT_EQ(dailyPopup(7, true, false), DailyPopup::FirstPurchase);
    EXPECT_EQ(dailyPopup(7, true, true), DailyPopup::None);
}

// A new sale needs level 8 and an old one needs a count of 6, whatever the level: level 30 with 5
// gets nothing, while level 2 with 6 does.
TEST(HallRules, ASaleIsOfferedWhenNewFromLevelEightOrAfterSixLevels) {
    EXPECT_TRUE(isSaleOfferDue(8, true, 0));
    EXPECT_FALSE(isSaleOfferDue(7, true, 5));
    EXPECT_FALSE(isSaleOfferDue(30, false, 5));
    EXPECT_TRUE(isSaleOfferDue(2, false, 6));
}

TEST(HallRules, GiftRolesBelongToTwoBandsOfLevels) {
    const std::pair<int, std::optional<RoleColorType>> cases[] = {
        {11, std::nullopt},          {12, RoleColorType::Blue},   {15, RoleColorType::Blue},
        {16, RoleColorType::Purple}, {19, RoleColorType::Purple}, {20, std::nullopt}};
    // The level is printed on failure, as all cases share one check.
    for (const auto& [level, role] : cases)
        EXPECT_EQ(giftRole(level), role) << level;
}

} // namespace
} // namespace vork::hall

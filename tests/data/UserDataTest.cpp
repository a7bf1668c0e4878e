/*
 * Checks the store of user values: what a new player starts with, what reading a missing key
 * gives, and which rules a write goes through. Values are kept as text under their names, so many
 * tests compare the whole stored document and notice entries that should not have appeared.
 */
#include <climits>

#include "data/UserKeys.h"
#include "support/DataTest.h"

namespace vork {
namespace {

using enum UserDataKey;
using UserValues = test::DataTest;

TEST_F(UserValues, ANewPlayerHasEveryKey) {
    const StringMap document = data.getUserOrginData();
    EXPECT_EQ(document.size(), 140u);
    EXPECT_EQ(std::ranges::count(document, "0", &StringMap::value_type::second), 77);
    EXPECT_THAT(document, testing::IsSupersetOf(StringMap{
                              {"diamond", "50"}, {"power", "5"}, {"passLevel", "1"}, {"surprise_need_step", "15"}}));
    EXPECT_TRUE(std::ranges::is_sorted(userKeys(), {}, &UserKey::key));
    EXPECT_EQ(std::ranges::count_if(userKeys(), [](const UserKey& key) { return key.readerDefault().has_value(); }),
              102);
    EXPECT_EQ(findUserKey(LimitFreq)->readerDefault(), "2,4,5,6");
}

TEST_F(UserValues, ReadingAnEmptyValueGivesItsFallbackAndEntersTheKey) {
    data.setUserOrginData({{"role_one_skill_one", "0"}, {"xiancao", " 007"}});
    const std::string now = std::to_string(host.now);
    // Fallbacks come in three kinds. Diamond reads as "0" but is entered empty, RoleOne is entered
    // with the "1" it gives, and ClientBoardMode gives "1" without being entered. Because FlagDay
    // is entered with the time, it reads the same 100 seconds later.
    const std::pair<UserDataKey, std::string> reads[] = {
        {Diamond, "0"}, {Power, ""},       {SurpriseNeedStep, "12"}, {RoleOne, "1"},         {PointUpgrade, "0"},
        {FlagDay, now}, {Xiancao, " 007"}, {RoleOneSkillOne, "0"},   {ClientBoardMode, "1"}, {UserDataKey{183}, ""}};
    for (const auto& [key, text] : reads)
        EXPECT_EQ(data.getUserData(key), text) << static_cast<int>(key);

    const StringMap expected = {{"diamond", ""},   {"power", ""},          {"surprise_need_step", ""},
                                {"role_one", "1"}, {"point_upgrade", "0"}, {"role_one_skill_one", "0"},
                                {"flagDay", now},  {"xiancao", " 007"}};
    EXPECT_EQ(data.getUserOrginData(), expected);
    host.now += 100;
    EXPECT_EQ(data.getUserData(FlagDay), now);
}

TEST_F(UserValues, EnergyNeverGoesAboveItsMaximum) {
    // Below the maximum the text is kept as given, even the space in " 4"; at or above it the
    // maximum is written, so "05" turns into "5".
    for (const auto& [given, stored] : StringMap{{"3", "3"}, {"05", "5"}, {"9", "5"}, {"-2", "-2"}, {" 4", " 4"}}) {
        data.updateUserData(Power, given);
        EXPECT_EQ(data.getUserData(Power), stored);
    }
    data.add(Power, 100);
    EXPECT_EQ(data.number(Power), 5);
    // Lowering the maximum to 2 leaves the energy at 5 until it is next written: 5 - 1 is 4, which
    // is then cut to 2.
    data.subtract(MaxPower, 3);
    EXPECT_EQ(data.number(Power), 5);
    data.subtract(Power, 1);
    EXPECT_EQ(data.number(Power), 2);
}

TEST_F(UserValues, AmountsStopAtZeroAndNeverOverflow) {
    using enum OperateType;
    // Only Subtract stops at zero; adding -9 to 5 gives -4. An unknown operation changes nothing,
    // and a stored number beyond the int range counts as INT_MAX before the amount is taken off.
    const std::tuple<const char*, OperateType, int, int> cases[] = {{"", Add, 4, 4},
                                                                    {"5", Subtract, 9, 0},
                                                                    {"5", Add, -9, -4},
                                                                    {"5", Subtract, -2, 7},
                                                                    {"5", Add, INT_MAX, INT_MAX},
                                                                    {"5", Subtract, INT_MIN, INT_MAX},
                                                                    {"5", OperateType{2}, 1, 5},
                                                                    {"9999999999", Subtract, 1, INT_MAX - 1}};
    for (const auto& [before, operation, amount, after] : cases) {
        data.updateUserData(Diamond, before);
        data.updateUserData(operation, Diamond, amount);
        EXPECT_EQ(data.getUserData(Diamond), std::to_string(after)) << before << " by " << amount;
    }
    EXPECT_TRUE(host.saves().empty());
}

TEST_F(UserValues, ListsOnlyGrow) {
    // For these keys even subtract appends an item, and writing an empty text does not clear the
    // list.
    data.add(KeyLevel, 7);
    data.subtract(KeyLevel, 7);
    data.add(GameSwitch, 101);
    data.updateUserData(GameSwitch, "");
    EXPECT_EQ(data.getUserData(KeyLevel), ",lv7,lv7");
    EXPECT_EQ(data.getUserData(GameSwitch), ",101");
}

TEST_F(UserValues, KeysThatCannotChangeLeaveNoTrace) {
    // Starting from an empty document makes any entry left by a refused key visible.
    data.setUserOrginData({});
    for (const int key : {99, 183, 198, 246})
        data.updateUserData(UserDataKey{key}, "1");
    for (const int key : {-1, 100, 113, 198})
        data.add(UserDataKey{key}, 1);
    EXPECT_TRUE(data.getUserOrginData().empty());
}

} // namespace
} // namespace vork

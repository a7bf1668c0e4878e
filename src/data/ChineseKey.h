#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vork {

/// Names one display text of "fonts/chn_words.txt". An enumerator is its text key in UpperCamelCase; the patterns list
/// the arguments that `formatText` fills in.
enum class ChineseKey {
    Blue = 0,
    Red = 1,
    Yellow = 2,
    Purple = 3,
    Green = 4,
    BoomChange = 5,
    BoomHeng = 6,
    BoomShu = 7,
    BoomSan = 8,
    BoomSanDesc = 9,     ///< %d reach
    BoomChangeDesc = 10, ///< %d reach, %s colour name
    BoomHengDesc = 11,   ///< %d reach
    BoomShuDesc = 12,    ///< %d reach
    RedOneName = 13,
    RedOneDesc = 14,
    RedTwoName = 15,
    RedTwoDesc = 16,
    RedThreeName = 17,
    RedThreeDesc = 18,
    GreenOneName = 19,
    GreenOneDesc = 20,
    GreenTwoName = 21,
    GreenTwoDesc = 22,
    GreenThreeName = 23,
    GreenThreeDesc = 24,
    BlueOneName = 25,
    BlueOneDesc = 26,
    BlueTwoName = 27,
    BlueTwoDesc = 28,
    BlueThreeName = 29,
    BlueThreeDesc = 30,
    YellowOneName = 31,
    YellowOneDesc = 32,
    YellowTwoName = 33,
    YellowTwoDesc = 34,
    YellowThreeName = 35,
    YellowThreeDesc = 36,
    PurpleOneName = 37,
    PurpleOneDesc = 38,
    PurpleTwoName = 39,
    PurpleTwoDesc = 40,
    PurpleThreeName = 41,
    PurpleThreeDesc = 42,
    AttackLabel = 44,
    SpecialLabel = 45,
    PowerShopFullEnergy = 46,
    PowerShopNfullEnergy = 47,
    SurZuanTip = 48,
    SurPowerTip = 49,
    SurPowerMaxTip = 50,
    SurRedRoseTip = 51,
    SurWhiteRoseTip = 52,
    PsHighTip = 53,
    PsMiddleTip = 54,
    PsLowTip = 55,
    RupRoleUnown = 56,
    LinkPhoneLabel = 57,
    LockTip1 = 58, ///< %d skills
    LockTip2 = 59, ///< %d skills, %d degree
    StepOutTitle = 61,
    LinkOutTitle = 62,
    PowerFulled = 63,
    PowerUnfull = 64,
    PowerIncreaseTitle = 65,
    TimeUpdate = 66, ///< %s minutes, %s seconds
    Story = 67,
    EndLabel = 68,
    GoonLabel = 69,
    PowerFormat = 70, ///< %s energy, %s maximum
    DegreeMaxTip = 71,
    UpDegreeSuccess = 72,
    UpDegreeAddLabel = 73,
    UpPowerAddLabel = 74, ///< %d added power
    FirstLevelTip = 75,
    RoleTipFormat = 76, ///< %s name, %d degree, %d power
    LockCnt = 77,
    UnopenTitle = 78,
    LuckTip = 79,
    DayLoginFormat = 80,
    LimitTimeFormat = 81, ///< %s hours, %s minutes, %s seconds
    PropRefreshTip = 82,
    PropClearTip = 83,
    PropChangeTip = 84,
    PropSkillTip = 85,
    PropRefreshDesc = 86,
    PropClearDesc = 87,
    PropSkillDesc = 88,
    PropChangeDesc = 89,
    VipZengTip = 90,
    ToastZuan = 91, ///< %d diamonds
};

inline constexpr int kTipCount = 28;
inline constexpr int kNamedLevelCount = 81;

/// The member name of a display text; empty for a number that names none.
std::string_view textKeyOf(ChineseKey key);
/// "tip3"
std::string tipKey(int number);
/// "lv3": the key of a level's name and of its prop frequencies.
std::string levelKey(int level);
/// Every member that the display-text table takes from its file: the tips, then the keys above.
std::vector<std::string> displayTextKeys();

} // namespace vork

/*
 * Describes the stored player values, one table row each, and answers questions about them: where
 * a value is kept, what it starts with, and whether a text will do as its amount. UserData looks
 * rows up by key, while findStorageKey starts from the name used in a document. The row methods
 * choose by traits, and mendedAmount leans on the free functions at the end for what counts as a
 * number. The table is built at the first call and does not change afterwards, so all of them
 * share it.
 */
#include "data/UserKeys.h"

#include <algorithm>
#include <charconv>

#include "shell/ResourceNames.h"

namespace vork {
namespace {

/// The customer-service telephone number, chosen when the game is built; without one the settings screen shows none.
constexpr const char* kServicePhone = VORK_SERVICE_PHONE;

/// A difficulty list that gives `levels` levels the same value.
std::string perLevel(int value, int levels) {
    // perLevel(5, 3) gives "5,5,5". The round brackets matter: in braces the two numbers would be
    // taken as the items, not as count and value. The count must not be negative, since the cast
    // would turn it into a huge size. FmissionW joins 15 zeros and 66 forties into 81 items, the
    // length that FmissionD, FmissionSkill and FmissionBullet get from one call.
    return joinNumbers(std::vector<int>(static_cast<std::size_t>(levels), value));
}

} // namespace

// NOLINTNEXTLINE(readability-function-size): a table, however long, holds one fact a line.
const std::vector<UserKey>& userKeys() {
    using enum UserDataKey;
    using enum UserKey::Trait;
    // key, storage key, fall-back, first run, traits
    static const std::vector<UserKey> table = {
        {Id, "id", "0", "0", kHostReads | kHostSets},
        {Diamond, "diamond", "0", "50", kCounter | kHostReads | kHostCounts},
        {Power, "power", "", "5", kCounter | kHostReads | kHostCounts},
        {FlagDay, "flagDay", "", "", kMayBeAbsent | kKeepsFallback | kHostSets},
        {IsNewDay, "isNewDay", "0", "0", kMayBeAbsent},
        {LinkLogin, "linkLogin", "0", "1", kMayBeAbsent},
        {LoginAwardFlag, "loginAwardFlag", "", "1"},
        {MaxPower, "max_power", "", "5", kCounter | kHostReads | kAtLeastOne},
        {PowerAdd, "power_add", "0", "0", kMayBeAbsent | kCounter},
        {PassLevel, "passLevel", "", "1", kCounter | kHostReads},
        {Xiancao, "xiancao", "", "0", kCounter | kHostReads | kHostCounts},
        {Xianguo, "xianguo", "", "0", kCounter | kHostReads | kHostCounts},
        {Key, "key", "0", "0", kCounter | kHostCounts},
        {RoleOne, "role_one", "1", "1", kKeepsFallback},
        {RoleOneSkillOne, "role_one_skill_one", "1", "1", kHostReads},
        {RoleOneSkillTwo, "role_one_skill_two", "0", "0", kHostReads},
        {RoleOneSkillThree, "role_one_skill_three", "0", "0", kHostReads},
        {RoleOneSkillOneDegree, "role_one_skill_one_degree", "", "1", kHostReads},
        {RoleOneSkillOnePower, "role_one_skill_one_power", "", "150"},
        {RoleOneSkillTwoDegree, "role_one_skill_two_degree", "", "1", kHostReads},
        {RoleOneSkillTwoPower, "role_one_skill_two_power", "", "120"},
        {RoleOneSkillThreeDegree, "role_one_skill_three_degree", "", "1", kHostReads},
        {RoleOneSkillThreePower, "role_one_skill_three_power", "", "300"},
        {RoleTwo, "role_two", "", "0"},
        {RoleTwoSkillOne, "role_two_skill_one", "0", "0", kHostReads},
        {RoleTwoSkillTwo, "role_two_skill_two", "0", "0", kHostReads},
        {RoleTwoSkillThree, "role_two_skill_three", "0", "0", kHostReads},
        {RoleTwoSkillOneDegree, "role_two_skill_one_degree", "", "1", kHostReads},
        {RoleTwoSkillOnePower, "role_two_skill_one_power", "", "90"},
        {RoleTwoSkillTwoDegree, "role_two_skill_two_degree", "", "1", kHostReads},
        {RoleTwoSkillTwoPower, "role_two_skill_two_power", "", "225"},
        {RoleTwoSkillThreeDegree, "role_two_skill_three_degree", "", "1", kHostReads},
        {RoleTwoSkillThreePower, "role_two_skill_three_power", "", "300"},
        {RoleThree, "role_three", "", "0"},
        {RoleThreeSkillOne, "role_three_skill_one", "0", "0", kHostReads},
        {RoleThreeSkillTwo, "role_three_skill_two", "0", "0", kHostReads},
        {RoleThreeSkillThree, "role_three_skill_three", "0", "0", kHostReads},
        {RoleThreeSkillOneDegree, "role_three_skill_one_degree", "", "1", kHostReads},
        {RoleThreeSkillOnePower, "role_three_skill_one_power", "", "150"},
        {RoleThreeSkillTwoDegree, "role_three_skill_two_degree", "", "1", kHostReads},
        {RoleThreeSkillTwoPower, "role_three_skill_two_power", "", "120"},
        {RoleThreeSkillThreeDegree, "role_three_skill_three_degree", "", "1", kHostReads},
        {RoleThreeSkillThreePower, "role_three_skill_three_power", "", "300"},
        {RoleFour, "role_four", "", "0"},
        {RoleFourSkillOne, "role_four_skill_one", "0", "0", kHostReads},
        {RoleFourSkillTwo, "role_four_skill_two", "0", "0", kHostReads},
        {RoleFourSkillThree, "role_four_skill_three", "0", "0", kHostReads},
        {RoleFourSkillOneDegree, "role_four_skill_one_degree", "", "1", kHostReads},
        {RoleFourSkillOnePower, "role_four_skill_one_power", "", "90"},
        {RoleFourSkillTwoDegree, "role_four_skill_two_degree", "", "1", kHostReads},
        {RoleFourSkillTwoPower, "role_four_skill_two_power", "", "225"},
        {RoleFourSkillThreeDegree, "role_four_skill_three_degree", "", "1", kHostReads},
        {RoleFourSkillThreePower, "role_four_skill_three_power", "", "300"},
        {RoleFive, "role_five", "", "0"},
        {RoleFiveSkillOne, "role_five_skill_one", "0", "0", kHostReads},
        {RoleFiveSkillTwo, "role_five_skill_two", "0", "0", kHostReads},
        {RoleFiveSkillThree, "role_five_skill_three", "0", "0", kHostReads},
        {RoleFiveSkillOneDegree, "role_five_skill_one_degree", "", "1", kHostReads},
        {RoleFiveSkillOnePower, "role_five_skill_one_power", "", "150"},
        {RoleFiveSkillTwoDegree, "role_five_skill_two_degree", "", "1", kHostReads},
        {RoleFiveSkillTwoPower, "role_five_skill_two_power", "", "225"},
        {RoleFiveSkillThreeDegree, "role_five_skill_three_degree", "", "1", kHostReads},
        {RoleFiveSkillThreePower, "role_five_skill_three_power", "", "150"},
        {KeyLevel, "key_level", "", "", kMayBeAbsent | kList},
        {PointUpgrade, "point_upgrade", "0", "0", kMayBeAbsent | kKeepsFallback},
        {SurpriseNeedStep, "surprise_need_step", "12", "15", kMayBeAbsent},
        {CurLotteryStep, "cur_lottery_step", "0", "0", kMayBeAbsent | kCounter},
        {SoundSwitcher, "sound_switcher", "", "1", kMayBeAbsent},
        {MusicSwitcher, "music_switcher", "", "1", kMayBeAbsent},
        {EnterInTime, "enter_in_time", "0", "0", kMayBeAbsent},
        {EnterOutTime, "enter_out_time", "0", "0", kMayBeAbsent},
        {ExitGameCheck, "exit_game_check", "1", "1", kMayBeAbsent},
        {LotteryTotalNum, "lottery_total_num", "0", "0", kMayBeAbsent | kCounter},
        {Level11Lock, "level_11_lock", "0", "0", kMayBeAbsent},
        {Level21Lock, "level_21_lock", "0", "0", kMayBeAbsent},
        {Level41Lock, "level_41_lock", "0", "0", kMayBeAbsent},
        {Level61Lock, "level_61_lock", "0", "0", kMayBeAbsent},
        {HistoryGreenRoleSkill, "history_green_role_skill", "1", "1", kMayBeAbsent},
        {HistoryBlueRoleSkill, "history_blue_role_skill", "1", "1", kMayBeAbsent},
        {HistoryRedRoleSkill, "history_red_role_skill", "1", "1", kMayBeAbsent},
        {HistoryYellowRoleSkill, "history_yellow_role_skill", "1", "1", kMayBeAbsent},
        {HistoryPurpleRoleSkill, "history_purple_role_skill", "1", "1", kMayBeAbsent},
        {UpgradeGuide, "upgrade_guide", "0", "0", kMayBeAbsent},
        {LimitShopId, "limit_shop_id", "0", "0", kMayBeAbsent},
        {LimitBeginTime, "limit_begin_time", "0", "", kMayBeAbsent},
        {LimitShopTotaltime, "limit_shop_totaltime", "0", "0", kMayBeAbsent},
        {LimitShown, "limit_shown", "0", "0", kMayBeAbsent},
        {DiffBlockLevel, "diff_block_level", "1", "1", kMayBeAbsent | kHostSets},
        {DiffNumLevel, "diff_num_level", "1", "1", kMayBeAbsent | kHostSets},
        {DiffLifeLevel, "diff_life_level", "1", "1", kMayBeAbsent | kHostSets},
        {DiffCusParam, "diff_cus_param", "0", "0", kMayBeAbsent | kHostSets},
        {BlockUser, "block_user", "0", "0", kMayBeAbsent | kHostSets},
        {ConfigVersion, "config_version", res::kConfigVersion, res::kConfigVersion, kMayBeAbsent},
        {GamePhone, "game_phone", kServicePhone, kServicePhone, kMayBeAbsent | kHostReads | kHostSets},
        {FirstCharge, "first_charge", "0", "0"},
        {Level81Lock, "level_81_lock", "0", "0"},
        {Level101Lock, "level_101_lock", "0", "0"},
        {Level131Lock, "level_131_lock", "0", "0"},
        {LuckGiftStep, "luck_gift_step", "0", "0", kCounter},
        {TimeFen, "time_fen", "", "0"},
        {TimeMiao, "time_miao", "", "0"},
        {LimitFreq, "limit_freq", "", "2,2,2,2,3", 0, "2,4,5,6"},
        {LimitFreqPointer, "limit_freq_pointer", "0", "0"},
        {SysTimePowerCheck, "sys_time_power_check", "0", "0", kHostSets},
        {LimitHaveTime, "limit_have_time", "0", "0", kMayBeAbsent},
        {GuideRoleSkill, "guide_role_skill", "0", "0"},
        {FmissionW, "fmission_w", "", perLevel(0, 15) + "," + perLevel(40, 66), kMayBeAbsent | kHostSets},
        {FmissionD, "fmission_d", "", perLevel(5, 81), kMayBeAbsent | kHostSets},
        {FirstLoad, "first_load", "", "0"},
        {FirstMap, "first_map", "", "0"},
        {FirstGame, "first_game", "", "0"},
        {PropRefreshNum, "prop_refresh_num", "0", "0", kCounter},
        {PropChangeNum, "prop_change_num", "0", "0", kCounter},
        {PropClearNum, "prop_clear_num", "0", "0", kCounter},
        {PropSkillNum, "prop_skill_num", "0", "0", kCounter},
        {VipFlag, "vip_flag", "", "0"},
        {VipBeginTime, "vip_beginTime", "", ""},
        {ExpFlag, "exp_flag", "", "0"},
        {FreePropRefresh, "free_prop_refresh", "", "0"},
        {FreePropChange, "free_prop_change", "", "0"},
        {FreePropClear, "free_prop_clear", "", "0"},
        {FreePropSkill, "free_prop_skill", "", "0"},
        {ExpBagShown, "exp_bag_shown", "", "0", kHostSets},
        {ShowRoleBag, "show_role_bag", "", "0"},
        {FirstLoginAward, "first_login_award", "", "0"},
        {FirstChargeOperate, "first_charge_operate", "", "0"},
        {FirstLevelOneReport, "first_level_one_report", "", "0"},
        {FirstLevelSevenReport, "first_level_seven_report", "", "0"},
        {GameSwitch, "game_switch", "", "", kList},
        {FmissionS, "fmission_s", "", "40", kHostSets},
        {FmissionSkill, "fmission_skill", "35", perLevel(35, 81), kHostSets},
        {FmissionBullet, "fmission_bullet", "36", perLevel(35, 81), kHostSets},
        {FirstLevelGuide, "first_level_guide", "0", "0"},
        {LimitHasRandom, "limit_has_random", "0", "0"},
        {GuideLottery, "guide_lottery", "0", "0"},
        {DayIncreaseEnergy, "day_increase_energy", "0", "0"},
        {PinLastLevel, "pin_last_level", "", "0"},
        {PinFailCount, "pin_fail_count", "", "0", kCounter},
        {LimitCountLevel, "limit_count_level", "", "0", kCounter},
        {NbaoFreeCount, "nbao_free_count", "", "0", kCounter},
    };
    // The rows must stand in the order of the UserDataKey enumerators, because findUserKey
    // searches by halves; a row out of place could make itself or others impossible to find. The
    // table is never resized, so the row pointers handed out stay valid.
    return table;
}

// Null stands for a key without a row. ClientBoardMode is one: UserData::read asks the host for it
// before looking here, and set and change ignore it.
const UserKey* findUserKey(UserDataKey key) {
    const auto& table = userKeys();
    const auto row = std::ranges::lower_bound(table, key, {}, &UserKey::key);
    // For a missing key, lower_bound stops at the next row or at the end, so only comparing the
    // keys tells a hit from a neighbour.
    return row != table.end() && row->key == key ? &*row : nullptr;
}

const UserKey* findStorageKey(std::string_view storageKey) {
    const auto& table = userKeys();
    // The table is ordered by key and not by storage name, so this goes through the rows one by
    // one. The match is exact, capitals included: "vip_beginTime" is found, "vip_begintime" is
    // not.
    const auto row = std::ranges::find(table, storageKey, &UserKey::storageKey);
    return row != table.end() ? &*row : nullptr;
}

// No result and an empty text differ: FlagDay may be absent and gives nothing, while VipBeginTime
// gives an empty default. The row's fall-back plays no part, so Diamond gives its first-run "50"
// and not the "0" that UserData::read returns for an empty text.
std::optional<std::string> UserKey::readerDefault() const {
    if (has(kMayBeAbsent))
        return std::nullopt;
    // LimitFreq is the one row with a value for older saves: it gives "2,4,5,6" here instead of
    // its first-run "2,2,2,2,3".
    return olderSaveValue.value_or(firstRun);
}

// Gives the text to put in place of the old one, or nothing when the old one can stay. A minus
// sign alone is no reason to mend: "-4" stays for Diamond but is replaced for MaxPower and
// PassLevel.
std::optional<std::string> UserKey::mendedAmount(std::string_view text) const {
    // An empty counter is left alone, because UserData::read answers it with the fall-back.
    if (!has(kCounter) || text.empty())
        return std::nullopt;
    // PassLevel is stricter than the other counters: a text with a readable start is not cut down
    // to it, so "12abc" becomes the first-run "1" and not "12".
    if (key == UserDataKey::PassLevel)
        return isReachedLevel(text) ? std::nullopt : std::optional(firstRun);
    // A text without a number reads as 0 and lands here too. For MaxPower, the one row with this
    // trait, "0", "-2" and "abc" all become "5", while "7x" goes on and becomes "7".
    if (has(kAtLeastOne) && toInt(text) < 1)
        return firstRun;
    // The namespace is needed: inside the class the bare name means this method, which would then
    // call itself without end.
    return vork::mendedAmount(text);
}

// Whether the text is a whole decimal number that an int can hold, with nothing before or after
// it. Blanks, a plus sign and a decimal point are refused; leading zeros pass, so "007" is an
// amount.
bool isAmount(std::string_view text) {
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    // all_of holds for no characters at all, so without the empty test "" and "-" would get
    // through this check.
    if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    int amount = 0;
    const char* end = text.data() + text.size();
    // toInt would hide an overflow by stopping at the end of the range, whereas from_chars reports
    // it: 2147483647 passes and 2147483648 does not. The number itself is not used.
    const auto [stop, failure] = std::from_chars(text.data(), end, amount);
    return failure == std::errc() && stop == end;
}

bool isReachedLevel(std::string_view text) {
    // Both tests are needed: toInt reads "3x" as 3, and "0" and "-1" are amounts but not levels.
    return isAmount(text) && toInt(text) >= 1;
}

// A mended text passes isAmount, so mending it again gives nothing.
std::optional<std::string> mendedAmount(std::string_view text) {
    if (text.empty() || isAmount(text))
        return std::nullopt;
    // What can be read is kept: "12abc" becomes "12", "abc" becomes "0", and "99999999999" becomes
    // "2147483647".
    return std::to_string(toInt(text));
}

} // namespace vork
